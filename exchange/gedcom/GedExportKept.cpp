// The lines the import kept with a person or marriage (GedKeptLines.h) go
// back below the line of the place they stood: the record, an event, its
// date or place, the change date.
#include "db/AhnenDB.h"
#include "db/PersonRows.h"
#include "db/Schema.h"
#include "db/Sqlite.h"
#include "exchange/gedcom/GedExport.h"
#include "exchange/gedcom/GedKeptLines.h"

void TGedExportRun::LoadKept(TKeptOwner owner, int id) {
  const auto& owners = owner == TKeptOwner::Person ? keptPersons_ : keptMarriages_;
  if (owners.count(id)) kept_ = KeptLinesOf(db_, owner, id);
  else kept_.clear();
}

bool TGedExportRun::HasKept(const std::string& place) const { return HasKeptLines(kept_, place); }

void TGedExportRun::Kept(const std::string& place, int level) {
  for (const TKeptPlace& p : kept_)
    if (p.place == place) KeptBlock(p.lines, 0, level);
}

void TGedExportRun::KeptBlock(const std::vector<TKeptLine>& lines, std::size_t from, int level) {
  int skipBelow = -1;  // the level of a line left out with what stands below it
  for (std::size_t i = from; i < lines.size(); ++i) {
    const int at = level + lines[i].level;
    if (skipBelow >= 0 && at > skipBelow) continue;
    skipBelow = -1;
    if (IsPointerValue(lines[i].value)) {
      // The record it named has another identifier here, if it is written at all.
      Say(lines[i].tag + " " + lines[i].value + " verweist auf einen Datensatz der gelesenen Datei; nicht geschrieben");
      skipBelow = at;
      continue;
    }
    Line(at, lines[i].tag.c_str(), lines[i].value);
  }
}

std::vector<std::string> TGedExportRun::KeptTagsWritten() {
  std::vector<std::string> tags;
  for (const TKeptTagUse& use : KeptExtensionTags(db_)) {
    bool written = false;
    if (use.owner == TKeptOwner::Person) {
      written = plan_.Written(use.id);
    } else {
      const auto row = db_.getMarriage(use.id);
      written = row->Id != 0 && plan_.MarriageWritten(row->Mann, row->Frau);
    }
    if (written) tags.push_back(use.tag);
  }
  // Those at the end of citations' notes, written as lines (Cite).
  TStatement st(db_.Connection(),
                "SELECT \"pid\", \"note\" FROM " + TableName(TableId::Fact) + " WHERE instr(\"note\", '_') > 0");
  while (st.Step()) {
    const int person = st.Int(0);
    if (person != 0 && !plan_.Written(person)) continue;
    for (const auto& line : SplitExtensionTail(st.Text(1)).lines) tags.push_back(line.first);
  }
  return tags;
}
