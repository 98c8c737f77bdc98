#include "exchange/foko/FokoTable.h"

#include "core/TextHelpers.h"
#include "core/Utf8.h"
#include "db/Person.h"

namespace {

void UpdateFromDates(TSurnameRow& row, const TPersonDetail& p, void (*update)(TSurnameRow&, const std::string&)) {
  for (const std::string* d : {&p.Geburt, &p.Taufe, &p.Tod, &p.Bestattung}) update(row, *d);
}

}  // namespace

std::vector<std::string> TFokoTable::Headers() const {
  return {"Name", "Ort", "von", "bis", "Anz", "Bek", "Staat", "PLZ-KZ", "Ter", "MK", "MKZ"};
}

std::string TFokoTable::ValueListFile(int column) {
  switch (column) {
    case Bek: return "foko-bek.lst";
    case Staat: return "foko-staat.lst";
    case Ter: return "foko-ter.lst";
    case MK: return "foko-mk.lst";
    case MKZ: return "foko-mkz.lst";
    default: return {};
  }
}

bool TFokoTable::AddPerson(const TPersonDetail& p) {
  if (TrimBlanksTabsAndLineBreaks(p.Nachname).empty()) return false;
  auto years = [](TSurnameRow& row, const std::string& d) { UpdateYears(row, Von, Bis, d); };
  const std::string religion = utf8::Truncate(p.Religion, 2);
  bool matched = false;
  for (TSurnameRow& row : rows_) {
    if (row[Name] != p.Nachname || (separatePlaces_ && row[Ort] != p.Ort)) continue;
    matched = true;
    UpdateFromDates(row, p, years);
    if (TrimBlanksTabsAndLineBreaks(row[Bek]).empty()) row[Bek] = religion;
    Count(row[Anz]);
  }
  if (matched) return false;
  TSurnameRow row(kColumns);
  row[Name] = p.Nachname;
  row[Ort] = p.Ort;
  UpdateFromDates(row, p, years);
  row[Bek] = religion;
  row[Anz] = "1";
  rows_.push_back(std::move(row));
  return true;
}
