#include "print/AttrPrinterOFB.h"

#include "core/DateFormat.h"
#include "db/Person.h"
#include "print/PrintArea.h"
#include "print/PrintHost.h"
#include "print/PrintTextFile.h"

std::string TAttrPrinterOFB::CrossReference(int id) const {
  if (!numbers_) return "";
  const auto at = numbers_->find(id);
  return at == numbers_->end() ? "" : " \xC2\xBB" + std::to_string(at->second) + ")";
}

int TAttrPrinterOFB::PrintPerson(TPersonDetail& person, const std::string& heading, IPrintHost& host,
                                 TPrintArea& area, const TAttributeList& list) {
  Attach(host, area);
  person_ = &person;
  set_ = AttributeSetOf(list);
  const bool wasBold = host.FontBold();
  if (area.ToTextFile()) {
    area.textFile->WriteLineBreak();
    area.textFile->WriteLineBreak();
  }
  host.SetFontBold(true);
  const std::string name = surnameFirst_ ? person.sortName() : person.fullName();
  PrintFragment(heading.empty() ? name : heading + ") " + name);
  PrintPhrases(wasBold);
  PrintRelatives();
  return area.y + lineHeight_;
}

void TAttrPrinterOFB::PrintRelatives() {
  TPersonDetail& p = *person_;
  auto relative = [&](const TPerson& r) { return RelativeName(r) + CrossReference(r.Id); };
  if (set_.test(26) && p.Vater > 0) {
    BreakLine();
    PrintWrapped("Vater: " + relative(p.father()));
  }
  if (set_.test(27) && p.Mutter > 0) {
    BreakLine();
    PrintWrapped("Mutter: " + relative(p.mother()));
  }
  if (set_.test(25) && !p.partners().Empty()) {
    BreakLine();
    PrintWrapped("Ehen/Partnerschaften: ");
    int n = 0;
    for (const auto& m : p.partners()) {
      BreakLine();
      PrintWrapped(std::to_string(++n) + ": " + FormatQualifiedDate(m->HeiratZusatz, m->Heirat) + " " +
                   (m->Partner ? relative(*m->Partner) : ""));
    }
  }
  if (set_.test(28) && !p.children().Empty()) {
    BreakLine();
    PrintWrapped("Kinder: ");
    int n = 0;
    for (const auto& child : p.children()) {
      BreakLine();
      PrintWrapped(std::to_string(++n) + ": " + relative(*child));
    }
  }
  if (set_.test(24) && !p.links().Empty()) {
    BreakLine();
    PrintWrapped("Weitere Beziehungen: ");
    for (const auto& link : p.links()) {
      BreakLine();
      PrintWrapped(link->Text + ": " + (link->Person ? relative(*link->Person) : ""));
    }
  }
}
