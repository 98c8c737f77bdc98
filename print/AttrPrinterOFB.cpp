/*
 * Prints one family-book entry. PrintPerson turns bold on, prints the entry number and the name,
 * then hands over to the shared phrases and relations, which call CrossReference for each
 * relative.
 */
#include "print/AttrPrinterOFB.h"

#include "core/DateFormat.h"
#include "db/Person.h"
#include "print/PrintArea.h"
#include "print/PrintHost.h"
#include "print/PrintTextFile.h"

std::string TAttrPrinterOFB::CrossReference(int id) const {
  if (!numbers_) return "";
  const auto at = numbers_->find(id);
  // Empty without a map or for a person not in it; entry 5 yields the marker followed by "5)".
  return at == numbers_->end() ? "" : " \xC2\xBB" + std::to_string(at->second) + ")";
}

int TAttrPrinterOFB::PrintPerson(TPersonDetail& person, const std::string& heading, IPrintHost& host, TPrintArea& area,
                                 const TAttributeList& list) {
  Attach(host, area);
  person_ = &person;
  set_ = AttributeSetOf(list);
  // The bold state before the entry, which PrintPhrases returns to after the life dates.
  const bool wasBold = host.FontBold();
  if (area.ToTextFile()) {
    area.textFile->WriteLineBreak();
    area.textFile->WriteLineBreak();
  }
  host.SetFontBold(true);
  const std::string name = surnameFirst_ ? person.sortName() : person.fullName();
  // An empty heading leaves the name without a number.
  PrintFragment(heading.empty() ? name : heading + ") " + name);
  PrintPhrases(wasBold);
  // Cross-references after the relatives, no bold heads, the marriage line alone.
  PrintRelations({[this](const TPerson& r) { return CrossReference(r.Id); }, false, false});
  return area.y + lineHeight_;
}
