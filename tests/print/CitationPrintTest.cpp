// The person text prints a source field's citations whole — title, page and
// where given quality, date and transcribed text — read from the database
// the printer is handed; without one, or for a text changed but not yet
// stored, it prints the field's text as it stands. Every expected text is
// worked out from the rules.
#include <gtest/gtest.h>

#include <algorithm>

#include "db/Citations.h"
#include "db/Person.h"
#include "tests/core/CaseName.h"
#include "tests/db/DbTestSupport.h"
#include "tests/print/PrintAreaFixture.h"

namespace {

TCitation Cite(const std::string& title, const std::string& page, int quality = kNoQuality,
               const std::string& date = {}, const std::string& text = {}) {
  TCitation c;
  c.title = title;
  c.page = page;
  c.quality = quality;
  c.date = date;
  c.text = text;
  return c;
}

// Anna Muster, born 10.01.1750, her birth cited with a quality, her own
// sources once in full and once by title; married to Hans in Bern, the
// marriage cited with a quality.
class CitationPrint : public DbTest {
 protected:
  void SetUp() override {
    DbTest::SetUp();
    TPersonDetail a;
    a.Vorname = "Anna";
    a.Nachname = "Muster";
    a.Geschlecht = 1;
    a.Geburt = "1750.01.10";
    a.Citations.push_back({TSourceField::GeburtQuelle, {Cite("Taufbuch Bern", "S. 4", 1)}});
    a.Citations.push_back(
        {TSourceField::Quelle,
         {Cite("Kirchenbuch Bern", "Taufen 1750", 3, "12.1.1750", "Anna, Tochter\r\ndes Peter"), Cite("Zivilstand Thun", "")}});
    db().insert(a);
    anna = a.Id;
    TPersonDetail h;
    h.Vorname = "Hans";
    h.Nachname = "Meier";
    h.Geschlecht = 0;
    db().insert(h);
    TEheRec m;
    m.Mann = h.Id;
    m.Frau = anna;
    m.HeiratOrt = "Bern";
    m.Citations.push_back({TSourceField::HeiratQuelle, {Cite("Ehebuch", "S. 9", 2)}});
    db().insertMarriage(m);
  }
  int anna = 0;
};

struct PrintCase {
  const char* name;
  bool withDatabase;
  const char* quelle;  // the person's Quelle as printed; nullptr: as stored
  std::string expected;
};

const PrintCase kPrintCases[] = {
    {"WholeFromTheDatabase", true, nullptr,
     "\n\nAnna Muster, geb. 10.01.1750 [Q:Taufbuch Bern: S. 4 (Qualität 1)], Q: Kirchenbuch Bern: Taufen 1750 "
     "(Qualität 3; 12.1.1750: „Anna, Tochter des Peter“); Zivilstand Thun"},
    {"OtherSpacingIsTheSameText", true, "Kirchenbuch Bern:Taufen 1750 ;Zivilstand Thun",
     "\n\nAnna Muster, geb. 10.01.1750 [Q:Taufbuch Bern: S. 4 (Qualität 1)], Q: Kirchenbuch Bern: Taufen 1750 "
     "(Qualität 3; 12.1.1750: „Anna, Tochter des Peter“); Zivilstand Thun"},
    {"AChangedTextAsItStands", true, "Zivilstand Thun; Adressbuch",
     "\n\nAnna Muster, geb. 10.01.1750 [Q:Taufbuch Bern: S. 4 (Qualität 1)], Q: Zivilstand Thun; Adressbuch"},
    {"WithoutDatabaseTheTexts", false, nullptr,
     "\n\nAnna Muster, geb. 10.01.1750 [Q:Taufbuch Bern: S. 4], Q: Kirchenbuch Bern: Taufen 1750; Zivilstand Thun"},
};

class CitationPrintCases : public CitationPrint, public ::testing::WithParamInterface<PrintCase> {};

TEST_P(CitationPrintCases, TheSourcesOfThePersonText) {
  const PrintCase& c = GetParam();
  auto p = db().getPersonDetail(anna);
  if (c.quelle) p->Quelle = c.quelle;
  TPrintAreaFixture f;
  if (c.withDatabase) f.printer.SetDatabase(&db());
  f.printer.PrintPerson(*p, "", f.host, f.area, {attrQuelle});
  EXPECT_EQ(f.file.text, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, CitationPrintCases, ::testing::ValuesIn(kPrintCases), NameCases(&PrintCase::name));

TEST_F(CitationPrint, SingleAttributesAndTheMarriageTooAndNarrowColumnsWrap) {
  auto p = db().getPersonDetail(anna);
  TPrintAreaFixture f;
  f.printer.SetDatabase(&db());
  f.printer.SetPerson(p.get());
  EXPECT_EQ(f.printer.AttributeText(84), "Taufbuch Bern: S. 4 (Qualität 1)");
  EXPECT_EQ(f.printer.AttributeText(9), "geb. 10.01.1750 [Q:Taufbuch Bern: S. 4 (Qualität 1)]");
  EXPECT_EQ(f.printer.AttributeText(attrQuelle),
            "Kirchenbuch Bern: Taufen 1750 (Qualität 3; 12.1.1750: „Anna, Tochter des Peter“); Zivilstand Thun");

  f.printer.PrintPerson(*p, "", f.host, f.area, {attrEhen});
  EXPECT_NE(f.file.text.find("\nHeirat-Ort: Bern Heirat-Quelle: Ehebuch: S. 9 (Qualität 2)"), std::string::npos)
      << f.file.text;

  // 40 characters a line: broken at blanks, nothing lost, no line wider.
  TPrintAreaFixture wide, narrow(400);
  for (TPrintAreaFixture* a : {&wide, &narrow}) {
    a->printer.SetDatabase(&db());
    a->printer.PrintPerson(*p, "", a->host, a->area, {attrQuelle});
  }
  std::string joined;
  for (std::size_t from = 2, at; from <= narrow.file.text.size(); from = at + 1) {
    at = std::min(narrow.file.text.find('\n', from), narrow.file.text.size());
    const std::string line = narrow.file.text.substr(from, at - from);
    std::size_t chars = 0;
    for (unsigned char ch : line) chars += (ch & 0xC0) != 0x80;
    EXPECT_LE(chars, 40u) << line;
    joined += line;
  }
  EXPECT_EQ("\n\n" + joined, wide.file.text);
  EXPECT_NE(narrow.file.text, wide.file.text);  // it did break
}

// The marriage's further events follow its place and source, each dated,
// its citations whole; one without date or citation is its title and text.
TEST_F(CitationPrint, TheMarriagesEventsWithTheirCitations) {
  const int marriage = db().getPartners(*db().getPerson(anna))->begin()->get()->Id;
  TDiverses engagement;
  engagement.Ehe = marriage;
  engagement.Title = "Verlobung";
  engagement.Text = "Thun";
  engagement.Datum = "1749.03.05";
  engagement.Citations.push_back({TSourceField::EntryQuelle, {Cite("Kirchenbuch Bern", "S. 3", 2)}});
  db().insertDiverses(engagement);
  TDiverses contract;
  contract.Ehe = marriage;
  contract.Title = "Ehevertrag";
  contract.Text = "vor dem Notar";
  db().insertDiverses(contract);
  auto p = db().getPersonDetail(anna);
  TPrintAreaFixture f;
  f.printer.SetDatabase(&db());
  f.printer.PrintPerson(*p, "", f.host, f.area, {attrEhen});
  EXPECT_NE(f.file.text.find("\nHeirat-Ort: Bern Heirat-Quelle: Ehebuch: S. 9 (Qualität 2)\nVerlobung: 05.03.1749 "
                             "Thun, Q: Kirchenbuch Bern: S. 3 (Qualität 2)\nEhevertrag: vor dem Notar"),
            std::string::npos)
      << f.file.text;
}

}  // namespace
