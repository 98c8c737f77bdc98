#include "exchange/gedcom/GedOtherFacts.h"

#include "core/Dates.h"
#include "core/TextHelpers.h"
#include "exchange/gedcom/GedCitation.h"
#include "exchange/gedcom/GedImportRun.h"
#include "exchange/gedcom/GedImportDate.h"
#include "exchange/gedcom/GedNestedText.h"

namespace {

// A date the entry's date field holds as written: the export writes it the same.
bool AsDateField(const std::string& value, std::string& date, int& qualifier) {
  if (GedDateHeld(value, date, qualifier) && DateGiven(date)) return true;
  date.clear();
  qualifier = 0;
  return false;
}

}  // namespace

TGedFact ReadOtherFact(TGedImportRun& run, bool typed, bool dateApart) {
  const TGedEntry first = run.Cur();
  TGedFact fact;
  const std::string own = ReadTextValue(run.in);
  const bool even = typed;
  std::string type;  // the TYPE right below
  if (!even) fact.title = run.Translate(first.tag, own);
  fact.text = own;
  while (!run.Cur().AtEnd() && run.Cur().level > first.level) {
    const std::string tag = run.Cur().tag;
    const int level = run.Cur().level;
    if (tag == "SOUR" && level == first.level + 1) {
      TCitation c;
      if (ReadCitation(run, c)) fact.citations.push_back(std::move(c));
      continue;
    }
    // Each line with what stands below it: pointers give the text they point to.
    const std::string value = tag == "TYPE" || tag == "DATE" ? ReadTextValue(run.in) : ReadNestedText(run);
    if (tag == "TYPE") {
      if (level == first.level + 1) type = value;
      if (!value.empty()) fact.title = JoinComma(fact.title, run.Translate(value, ""));
    } else if (tag == "DATE" && dateApart && fact.date.empty() && level == first.level + 1 &&
               AsDateField(value, fact.date, fact.qualifier)) {
      continue;
    } else if (tag == "DATE") fact.text = JoinComma(fact.text, "Datum " + value);
    else if (tag == "PLAC") fact.text = JoinComma(fact.text, "Ort " + value);
    else fact.text = JoinComma(fact.text, JoinBlank(run.Translate(tag, value), value));
  }
  if (even && fact.title.empty()) fact.title = first.tag == "FACT" ? "Merkmal" : "Ereignis";
  // An event that names its type as its value (7.0 wants a value) says no more.
  if (even && !own.empty() && own == type && fact.text.rfind(own, 0) == 0) {
    fact.text.erase(0, own.size());
    if (fact.text.rfind(", ", 0) == 0) fact.text.erase(0, 2);
  }
  return fact;
}
