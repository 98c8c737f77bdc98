// The records the import kept whole (GedUnlinked.h) go back at the end, each
// under an identifier of its own; a pointer between two of them follows.
#include <unordered_map>

#include "db/UnlinkedRecords.h"
#include "exchange/gedcom/GedExport.h"
#include "exchange/gedcom/GedXref.h"

namespace {

bool IsPointer(const std::string& v) {
  return v.size() > 2 && v.front() == '@' && v.back() == '@' && v[1] != '#' && v.find(' ') == std::string::npos;
}

}  // namespace

void TGedExportRun::WriteUnlinked() {
  // They belong to no person: a selection leaves them out.
  if (options_.SelectedOnly) return;
  const std::vector<TUnlinkedRecord> records = UnlinkedRecords(db_);
  std::unordered_map<std::string, std::string> renamed;  // the file's identifier -> ours
  for (std::size_t i = 0; i < records.size(); ++i)
    if (!records[i].front().xref.empty()) renamed[records[i].front().xref] = UnlinkedXref(i + 1);
  for (std::size_t i = 0; i < records.size(); ++i) {
    const TUnlinkedRecord& record = records[i];
    const TUnlinkedLine& head = record.front();
    const std::string xref = head.xref.empty() ? std::string() : UnlinkedXref(i + 1);
    Entry("Datensatz: " + head.tag, "Datensatz " + head.tag + (xref.empty() ? "" : " (" + xref + ")"));
    int skipBelow = -1;  // the level of a line left out with what stands below it
    for (const TUnlinkedLine& line : record) {
      if (skipBelow >= 0 && line.level > skipBelow) continue;
      skipBelow = -1;
      if (line.level == 0) {
        Line(0, head.tag.c_str(), line.value, xref);
      } else if (IsPointer(line.value)) {
        const auto to = renamed.find(line.value);
        if (to == renamed.end()) {
          Say(line.tag + " " + line.value + " verweist auf keinen geschriebenen Datensatz; nicht geschrieben");
          skipBelow = line.level;
          continue;
        }
        Pointer(line.level, line.tag.c_str(), to->second);
      } else {
        Line(line.level, line.tag.c_str(), line.value);
      }
    }
    Step();
  }
}
