#include "exchange/gedcom/GedUnlinked.h"

#include <set>

#include "exchange/gedcom/GedImportRun.h"

bool GedRecordKeptWhole(const TGedEntry& record, const TGedPrePass& facts) {
  if (record.level != 0) return false;
  if (record.tag.size() > 1 && record.tag[0] == '_') return true;
  if (record.xref.empty()) return false;
  if (!record.Is("NOTE") && !record.Is("OBJE") && !record.Is("REPO")) return false;
  return !facts.pointedTo.Contains("@" + record.xref + "@");
}

TUnlinkedRecord ReadWholeRecord(TGedLineCursor& in) {
  TUnlinkedRecord record;
  const int top = in.Current().level;
  do {
    const TGedEntry& e = in.Current();
    TUnlinkedLine line{e.level, e.xref.empty() ? std::string() : "@" + e.xref + "@", e.tag, {}};
    // As every text of the import: CONC and CONT joined, blanks at the ends cut.
    line.value = ReadTextValue(in);
    record.push_back(std::move(line));
  } while (!in.Current().AtEnd() && in.Current().level > top);
  return record;
}

std::string UnlinkedRecordName(const TUnlinkedRecord& record) {
  const TUnlinkedLine& head = record.front();
  std::string kind = "Datensatz " + head.tag;
  if (head.tag == "NOTE" || head.tag == "SNOTE") kind = "Notiz";
  else if (head.tag == "OBJE") kind = "Medium";
  else if (head.tag == "REPO") kind = "Archiv";
  return head.xref.empty() ? kind : kind + " " + head.xref;
}

void TGedUnlinkedKeeper::Keep(TGedImportRun& run) {
  const TUnlinkedRecord record = ReadWholeRecord(run.in);
  StoreUnlinkedRecord(run.Db(), record);
  const std::string& tag = record.front().tag;
  if (tag.size() > 1 && tag[0] == '_') ++counted_[tag];
  else run.Message(UnlinkedRecordName(record) + " (ohne Verweis): unverändert gespeichert und beim Export wieder geschrieben");
}

void TGedUnlinkedKeeper::Report(TGedImportRun& run) const {
  for (const auto& [tag, n] : counted_)
    run.Message("Datensätze " + tag + " eines anderen Programms: " + std::to_string(n) +
                " unverändert gespeichert und beim Export wieder geschrieben");
}

std::vector<std::string> UnlinkedExtensionTags(TAhnenDB& db) {
  std::set<std::string> tags;
  for (const TUnlinkedRecord& record : UnlinkedRecords(db))
    for (const TUnlinkedLine& line : record)
      if (line.tag.size() > 1 && line.tag[0] == '_') tags.insert(line.tag);
  return {tags.begin(), tags.end()};
}
