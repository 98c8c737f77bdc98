#include "exchange/foko/TinyTafelTable.h"

#include "core/TextHelpers.h"
#include "core/Transliteration.h"
#include "db/Person.h"
#include "exchange/foko/Soundex.h"

namespace {

void UpdateFromEvents(TSurnameRow& row, const TPersonDetail& p,
                      void (*update)(TSurnameRow&, const std::string&, const std::string&)) {
  update(row, p.Geburt, p.GeburtOrt);
  update(row, p.Taufe, p.TaufeOrt);
}

}  // namespace

std::vector<std::string> TTinyTafelTable::Headers() const {
  return {"Name", "Soundex", "von", "bis", "Ort (von)", "Ort (bis)", "Anzahl"};
}

bool TTinyTafelTable::AddPerson(const TPersonDetail& p) {
  if (TrimBlanksTabsAndLineBreaks(p.Nachname).empty()) return false;
  auto years = [](TSurnameRow& row, const std::string& d, const std::string& place) {
    UpdateYears(row, Von, Bis, d, OrtVon, OrtBis, place);
  };
  bool matched = false;
  for (TSurnameRow& row : rows_) {
    if (row[Name] != p.Nachname) continue;
    matched = true;
    UpdateFromEvents(row, p, years);
    Count(row[Anzahl]);
  }
  if (matched) return false;
  TSurnameRow row(kColumns);
  row[Name] = p.Nachname;
  // From the name as the file spells it: a letter of another script has no code.
  row[SoundexCode] = Soundex(TransliterateFor1252(p.Nachname).text);
  UpdateFromEvents(row, p, years);
  row[Anzahl] = "1";
  rows_.push_back(std::move(row));
  return true;
}
