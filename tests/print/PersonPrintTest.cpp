// The person text renderer over a small family in a real database: the
// phrases of a person in their order and style, headings, the short and the
// long life dates, marriages, single attributes and the text-file mirror.
// Every expected text is worked out from the rules, not taken from a run.
#include <gtest/gtest.h>

#include "core/DisplaySettings.h"
#include "db/Person.h"
#include "tests/core/CaseName.h"
#include "tests/db/DbTestSupport.h"
#include "tests/db/FullPerson.h"
#include "tests/print/PrintAreaFixture.h"

namespace {

// Inserts persons and relations into the real test database and keeps their ids for the
// expectations.
class PersonPrint : public DbTest {
 protected:
  // Takes the person by value and returns the id that the insert leaves in that copy, so the
  // caller's object is never touched.
  int Insert(TPersonDetail p) {
    db().insert(p);
    return p.Id;
  }
  // The defaults, kNoDate and parent ids of 0, store a person with no birth date and no parents.
  int Insert(const std::string& vorname, const std::string& nachname, int sex, const std::string& geburt = kNoDate,
             int vater = 0, int mutter = 0) {
    TPersonDetail p;
    p.Vorname = vorname;
    p.Nachname = nachname;
    p.Geschlecht = sex;
    p.Geburt = geburt;
    p.Vater = vater;
    p.Mutter = mutter;
    return Insert(p);
  }

  // Hans Muster with every printed field, his parents Karl and Anna, his
  // wife Eva, their son Peter, and his godfather Otto.
  void MakeFamily() {
    // Karl and Anna are inserted first because Hans's record needs their ids.
    karl = Insert("Karl", "Muster", 0, "1870.03.02");
    anna = Insert("Anna", "Meier", 1);
    TPersonDetail h;
    h.Vorname = "Hans";
    h.Nachname = "Muster";
    h.Geschlecht = sexMale;
    h.Vater = karl;
    h.Mutter = anna;
    h.Famname = "Muster-Huber";
    h.Ort = "Bern";
    h.Buergerort = "Thun";
    h.Ausbildung = "Lehre";
    h.Beruf = "Schreiner";
    h.Geburt = "1900.01.05";
    h.GeburtOrt = "Bern";
    h.GeburtQuelle = "KB Bern";
    h.Tod = "1970.12.24";
    // Death qualifier 3 prints as "um" before the date, as in "gest. um 24.12.1970".
    h.TodZusatz = 3;
    h.Taufe = "1900.01.20";
    h.TaufeOrt = "Bern";
    h.KarteiNr = "K7";
    h.Quelle = "Familienbuch";
    h.Religion = "ref.";
    h.Todesursache = "Alter";
    h.Strasse = "Hauptgasse 1";
    h.PLZ = "3000";
    h.AdressOrt = "Bern";
    h.Land = "CH";
    h.Telefon = "031 123";
    // Each comment line is printed on its own line.
    h.Kommentar = {"Erste Zeile", "Zweite Zeile"};
    hans = Insert(h);
    eva = Insert("Eva", "Huber", 1);
    TEheRec m;
    m.Mann = hans;
    m.Frau = eva;
    m.Heirat = "1925.05.01";
    m.HeiratOrt = "Basel";
    m.Verheiratet = true;
    // The marriage is stored and also kept as a member, so a test can change a copy of it (see the
    // test without a husband).
    db().insertMarriage(m);
    marriage = m;
    // Peter is inserted after the marriage with Hans and Eva as parents, so he is listed as the
    // marriage's only child.
    peter = Insert("Peter", "Muster", 0, "1926.02.03", hans, eva);
    otto = Insert("Otto", "Graf", 0);
    TLink l;
    l.Id1 = hans;
    l.Id2 = otto;
    l.Text = "Pate";
    // The link text becomes the label of the relation: "Pate: Otto Graf".
    db().insertLink(l);
    // Inserted as Hobby then Verein; the full print shows "Verein: Turnen, Hobby: Schach", so the
    // output does not follow the insertion order.
    for (auto [title, text] : {std::pair{"Hobby", "Schach"}, std::pair{"Verein", "Turnen"}}) {
      TDiverses d;
      d.Id = hans;
      d.Title = title;
      d.Text = text;
      db().insertDiverses(d);
    }
  }

  // Formats an id as the bracketed form the printer appends, e.g. 7 gives "[7]".
  static std::string Id(int id) { return "[" + std::to_string(id) + "]"; }

  int karl = 0, anna = 0, hans = 0, eva = 0, peter = 0, otto = 0;
  TEheRec marriage;
};

TEST_F(PersonPrint, OnlyTheIdGivesBoldNameIdAndShortLifeDates) {
  const int id = Insert("Hans", "Muster", 0, "1900.01.05");
  auto p = db().getPersonDetail(id);
  TPrintAreaFixture f(2000, 1000);
  const int below = f.printer.PrintPerson(*p, "", f.host, f.area, {0});
  // The short form: a blank, then " (" birth "-" death ")".
  EXPECT_EQ(f.file.text, "\n\nHans Muster " + Id(id) + "  (05.01.1900-)");
  const std::string idPhrase = " " + Id(id);
  // The fixture measures 10 units per character: "Hans Muster" is 11 characters, so the id starts
  // at 110. With id 1, " [1]" is 4 characters and the dates start at 110 + 40 = 150.
  const int datesAt = 110 + 10 * static_cast<int>(idPhrase.size());
  const std::vector<std::string> expected = {
      "text 0,0 bold Hans Muster clip 0,0-2000,1000", "text 110,0 bold " + idPhrase + " clip 0,0-2000,1000",
      "text " + std::to_string(datesAt) + ",0 bold   (05.01.1900-) clip 0,0-2000,1000"};
  EXPECT_EQ(f.canvas.ops, expected);
  EXPECT_FALSE(f.canvas.Font().bold);  // the style is given back
  // One printed line below the start, the fixture's line height of 42.
  EXPECT_EQ(below, 42);
}

TEST_F(PersonPrint, ShortLifeDatesKeepDashAndBracketsWhenEmpty) {
  TPersonDetail p;
  p.Vorname = "Eva";
  p.Nachname = "Huber";
  // A date with month and day 00 prints as the year alone, and qualifier 1 prints as "vor".
  p.Tod = "1950.00.00";
  p.TodZusatz = 1;
  const int id = Insert(p);
  auto read = db().getPersonDetail(id);
  TPrintAreaFixture f;
  f.printer.PrintPerson(*read, "", f.host, f.area, {});
  EXPECT_EQ(f.file.text, "\n\nEva Huber  (-vor 1950)");
  TPrintAreaFixture g;
  // Even with no death date at all, the short form keeps "(-)".
  read->Tod = kNoDate;
  g.printer.PrintPerson(*read, "", g.host, g.area, {});
  EXPECT_EQ(g.file.text, "\n\nEva Huber  (-)");
}

TEST_F(PersonPrint, SortOnlyBirthWithPlacePrintsOnlyThePlace) {
  TPersonDetail p;
  p.Vorname = "Hans";
  p.Nachname = "Muster";
  p.Geburt = "1900.01.05";
  p.GeburtZusatz = 5;  // "Sortieren&Ignorieren"
  p.GeburtOrt = "Bern";
  const int id = Insert(p);
  auto read = db().getPersonDetail(id);
  TPrintAreaFixture f;
  // Attribute 100 selects the long life dates.
  f.printer.PrintPerson(*read, "", f.host, f.area, {100});
  // No death at all: no ", gest. ".
  EXPECT_EQ(f.file.text, "\n\nHans Muster, geb.  in Bern");
}

TEST_F(PersonPrint, LongLifeDatesFollowTheDateSettingAndSources) {
  TPersonDetail p;
  p.Vorname = "Hans";
  p.Nachname = "Muster";
  p.Geburt = "1900.01.05";
  p.GeburtZusatz = 4;
  p.GeburtQuelle = "KB";
  p.Tod = "1970.12.24";
  const int id = Insert(p);
  auto read = db().getPersonDetail(id);
  TPrintAreaFixture f;
  f.printer.PrintPerson(*read, "", f.host, f.area, {100});
  EXPECT_EQ(f.file.text, "\n\nHans Muster, geb. geschätzt 05.01.1900, gest. 24.12.1970");
  // With year-only dates the days and months drop out. Using list {19} here instead of {100} still
  // prints the long dates and also appends the birth source "[Q:KB]".
  DisplaySettings().datumJahr = true;
  TPrintAreaFixture g;
  g.printer.PrintPerson(*read, "", g.host, g.area, {19});
  EXPECT_EQ(g.file.text, "\n\nHans Muster, geb. geschätzt 1900 [Q:KB], gest. 1970");
}

struct THeadingCase {
  std::string heading;
  std::string line;
};

class PersonHeading : public PersonPrint, public ::testing::WithParamInterface<THeadingCase> {};

// Only the first drawn operation is checked: heading and name in one bold text, clipped to the
// fixture's default 10000 by 100000 area.
TEST_P(PersonHeading, StandsBeforeTheName) {
  const int id = Insert("Hans", "Muster", 0);
  auto p = db().getPersonDetail(id);
  TPrintAreaFixture f;
  f.printer.PrintPerson(*p, GetParam().heading, f.host, f.area, {});
  ASSERT_FALSE(f.canvas.ops.empty());
  EXPECT_EQ(f.canvas.ops[0], "text 0,0 bold " + GetParam().line + " clip 0,0-10000,100000");
}

// A purely numeric heading gains ") "; any other heading is joined to the name as given, including
// its own blank or none.
INSTANTIATE_TEST_SUITE_P(PersonPrint, PersonHeading,
                         ::testing::Values(THeadingCase{"12", "12) Hans Muster"},
                                           THeadingCase{"Nr.:", "Nr.:Hans Muster"},
                                           THeadingCase{"Nr.: ", "Nr.: Hans Muster"}, THeadingCase{"", "Hans Muster"}),
                         NameCases([](const THeadingCase& c) { return "heading_" + c.heading; }));

TEST_F(PersonPrint, FullPersonPrintsEveryPhraseInOrder) {
  MakeFamily();
  auto p = db().getPersonDetail(hans);
  TPrintAreaFixture f;
  // The output follows a fixed phrase order, not this list: 0, the id, comes first here but prints
  // after "von Thun".
  const TAttributeList all = {0, 3, 5, 6, 15, 18, 19, 20, 21, 22, 24, 25, 26, 27, 28, 100, 101, 102, 103};
  const int below = f.printer.PrintPerson(*p, "", f.host, f.area, all);
  const std::string expected =
      "\n\nHans Muster, verh. Muster-Huber, Bern, von Thun " + Id(hans) +
      ", Lehre, Schreiner, geb. 05.01.1900 in Bern [Q:KB Bern], gest. um 24.12.1970, get. 20.01.1900 in Bern"
      ", Kartei-Nr.: K7, Q: Familienbuch, Religion: ref., Todesursache: Alter, Verein: Turnen, Hobby: Schach\n"
      "Adresse: Hauptgasse 1, 3000 Bern, CH, Tel. 031 123\n"
      "Erste Zeile\n"
      "Zweite Zeile\n"
      "Vater: Karl Muster (02.03.1870-) " +
      Id(karl) +
      "\n"
      "Mutter: Anna Meier (-) " +
      Id(anna) +
      "\n"
      "Ehen/Partnerschaften: \n"
      "1: 01.05.1925 Eva Huber (-) " +
      Id(eva) +
      "\n"
      "Heirat-Ort: Basel \n"
      "Kinder: \n"
      "1: Peter Muster (03.02.1926-) " +
      Id(peter) +
      "\n"
      "Weitere Beziehungen: \n"
      "Pate: Otto Graf (-) " +
      Id(otto);
  EXPECT_EQ(f.file.text, expected);
  EXPECT_EQ(below, 13 * 42);  // twelve line breaks, then one line more

  // Bold are the first line's phrases up to the life dates and the three
  // captions of relatives.
  auto style = [&](const std::string& fragment) {
    for (const std::string& op : f.canvas.ops)
      if (op.find(" " + fragment + " clip") != std::string::npos) return op.find(" bold ") != std::string::npos;
    ADD_FAILURE() << "nicht gezeichnet: " << fragment;
    return false;
  };
  EXPECT_TRUE(style(", get. 20.01.1900 in Bern"));
  EXPECT_FALSE(style(", Kartei-Nr.: K7"));
  EXPECT_TRUE(style("Ehen/Partnerschaften: "));
  EXPECT_FALSE(style("1: 01.05.1925 Eva Huber (-) " + Id(eva)));
  EXPECT_TRUE(style("Kinder: "));
  EXPECT_TRUE(style("Weitere Beziehungen: "));
}

struct TRelativeFormCase {
  TAttributeList list;
  std::string father;  // with "{id}" for Karl's id
};

class RelativeForm : public PersonPrint, public ::testing::WithParamInterface<TRelativeFormCase> {};

// Karl has a birth date and a place; Hans gets only a father, so the father line is the last line
// printed.
TEST_P(RelativeForm, DependsOnIdAndPlace) {
  TPersonDetail k;
  k.Vorname = "Karl";
  k.Nachname = "Muster";
  k.Geburt = "1870.03.02";
  k.Ort = "Basel";
  karl = Insert(k);
  hans = Insert("Hans", "Muster", 0, kNoDate, karl);
  auto p = db().getPersonDetail(hans);
  TPrintAreaFixture f;
  f.printer.PrintPerson(*p, "", f.host, f.area, GetParam().list);
  std::string line = GetParam().father;
  if (auto at = line.find("{id}"); at != std::string::npos) line.replace(at, 4, std::to_string(karl));
  // Only the text after the last line break, the father line, is compared.
  const auto start = f.file.text.rfind('\n');
  EXPECT_EQ(f.file.text.substr(start + 1), line);
}

// 26 alone gives name and short dates; 15 appends ", Basel" from Karl's place; 0 appends the id,
// and where both are given the place comes before the id.
INSTANTIATE_TEST_SUITE_P(PersonPrint, RelativeForm,
                         ::testing::Values(TRelativeFormCase{{26}, "Vater: Karl Muster (02.03.1870-)"},
                                           TRelativeFormCase{{26, 15}, "Vater: Karl Muster (02.03.1870-), Basel"},
                                           TRelativeFormCase{{26, 0, 15},
                                                             "Vater: Karl Muster (02.03.1870-), Basel [{id}]"},
                                           TRelativeFormCase{{26, 0}, "Vater: Karl Muster (02.03.1870-) [{id}]"}),
                         NameCases([](const TRelativeFormCase& c) {
                           // Names such as "attributes_26_0_15" keep cases that differ only in
                           // list order apart.
                           std::string name = "attributes";
                           for (int a : c.list) name += "_" + std::to_string(a);
                           return name;
                         }));

TEST_F(PersonPrint, LongTextWrapsInsideTheColumn) {
  MakeFamily();
  auto p = db().getPersonDetail(hans);
  // At 10 units per character, 200 units hold 20 characters.
  TPrintAreaFixture f(200);  // 20 characters a line
  // 6 and 18 add the Kartei-Nr. and religion phrases.
  f.printer.PrintPerson(*p, "", f.host, f.area, {6, 18});
  // "Hans Muster" (11), "  (05.01.1900-um" does not fit after it: the
  // blanks stay, the rest moves on; sentences break at their blanks.
  EXPECT_EQ(f.file.text, "\n\nHans Muster  \n(05.01.1900-um \n24.12.1970), \nKartei-Nr.: K7, \nReligion: ref.");
}

struct TAddressCase {
  const char* name;
  std::string strasse, plz, ort, land, telefon;
  std::string line;  // the last line printed, "" for none
};

class AddressLine : public PersonPrint, public ::testing::WithParamInterface<TAddressCase> {};

TEST_P(AddressLine, JoinsTheSetParts) {
  const TAddressCase& c = GetParam();
  TPersonDetail p;
  p.Vorname = "Hans";
  p.Nachname = "Muster";
  p.Strasse = c.strasse;
  p.PLZ = c.plz;
  p.AdressOrt = c.ort;
  p.Land = c.land;
  p.Telefon = c.telefon;
  const int id = Insert(p);
  auto read = db().getPersonDetail(id);
  TPrintAreaFixture f;
  f.printer.PrintPerson(*read, "", f.host, f.area, {103});
  const std::string first = "\n\nHans Muster  (-)";
  EXPECT_EQ(f.file.text, c.line.empty() ? first : first + "\n" + c.line);
}

// A street of blanks alone counts as unset, so no "Adresse:" line is printed at all.
INSTANTIATE_TEST_SUITE_P(
    PersonPrint, AddressLine,
    ::testing::Values(TAddressCase{"all_parts", "Gasse 1", "3000", "Bern", "CH", "031",
                                   "Adresse: Gasse 1, 3000 Bern, CH, Tel. 031"},
                      TAddressCase{"street_and_place", "Gasse 1", "", "Bern", "", "", "Adresse: Gasse 1, Bern"},
                      TAddressCase{"postcode_and_place", "", "3000", "Bern", "", "", "Adresse: 3000 Bern"},
                      TAddressCase{"phone_only", "", "", "", "", "031", "Adresse: Tel. 031"},
                      TAddressCase{"blank_street_only", "  ", "", "", "", "", ""}),
    NameCases(&TAddressCase::name));

TEST_F(PersonPrint, TrainingAndOccupationAreCutAt72Characters) {
  TPersonDetail p;
  p.Vorname = "Hans";
  p.Nachname = "Muster";
  const int id = Insert(p);
  auto read = db().getPersonDetail(id);
  // The table holds 70; a person built in memory (an import) may hold more.
  read->Ausbildung = std::string(70, 'a') + "äöü";  // 73 characters
  read->Beruf = "Schreiner";
  TPrintAreaFixture f;
  f.printer.PrintPerson(*read, "", f.host, f.area, {101});
  // The cut counts characters, not bytes: 70 'a' plus "äö" makes 72 and "ü" is dropped.
  EXPECT_EQ(f.file.text, "\n\nHans Muster, " + std::string(70, 'a') + "äö, Schreiner  (-)");
}

TEST_F(PersonPrint, MarriageWithoutHusbandPrintsNoHusbandAndNoChildren) {
  MakeFamily();
  // Works on a copy, so the member marriage keeps its husband for other uses.
  TEheRec m = marriage;
  m.Mann = 0;
  TPrintAreaFixture f;
  // Without a husband, neither his attributes (21 comment, 26 father) nor the children (28) are
  // printed; only the heading and the wife remain.
  const int below = f.printer.PrintMarriage(*AhnenDB, m, "", f.host, f.area, {21, 26, 28});
  EXPECT_EQ(f.file.text, "01.05.1925 in Basel:\nEhefrau: Eva Huber " + Id(eva) + "\n");
  // Two line breaks plus the line the text ends on, each 42 units high.
  EXPECT_EQ(below, 2 * 42 + 42);
}

TEST_F(PersonPrint, MarriageWithHusbandPrintsHisAttributesAndChildren) {
  MakeFamily();
  TPrintAreaFixture f;
  f.printer.PrintMarriage(*AhnenDB, marriage, "", f.host, f.area, {26, 28, 21});
  EXPECT_EQ(f.file.text,
            "01.05.1925 in Basel:\n"
            "Ehemann: Hans Muster " +
                Id(hans) +
                "\n"
                "Vater: Karl Muster (02.03.1870-) " +
                Id(karl) +
                "\n"
                "Kommentar: Erste Zeile\n"
                "Zweite Zeile\n"
                "Ehefrau: Eva Huber " +
                Id(eva) +
                "\n"
                "Kinder: \n"
                "1: Peter Muster (03.02.1926-) " +
                Id(peter));
  // The husband's name is bold, his attributes are not.
  EXPECT_NE(f.canvas.ops[1].find(" bold Ehemann: Hans Muster"), std::string::npos);
  // ops[2] is the father line, an attribute of the husband, drawn without bold.
  EXPECT_EQ(f.canvas.ops[2].find(" bold "), std::string::npos);
}

struct TTextCase {
  int number;
  std::string text;
};

class AttributeTexts : public PersonPrint, public ::testing::WithParamInterface<TTextCase> {};

// AttributeText is asked without any print area or text file; only SetPerson is needed first.
TEST_P(AttributeTexts, OfTheCurrentPerson) {
  MakeFamily();
  auto p = db().getPersonDetail(hans);
  TAttrPrinter printer;
  printer.SetPerson(p.get());
  std::string expected = GetParam().text;
  if (auto at = expected.find("{id}"); at != std::string::npos) expected.replace(at, 4, std::to_string(hans));
  EXPECT_EQ(printer.AttributeText(GetParam().number), expected);
}

// 3 wraps the married name in parentheses, 6 brackets the Kartei-Nr., and 12 is empty because Hans
// has no burial. 82 to 91 give single parts of events without the leading word, and 99 and 111
// both give "unbekannt".
INSTANTIATE_TEST_SUITE_P(
    PersonPrint, AttributeTexts,
    ::testing::Values(TTextCase{0, "[{id}]"}, TTextCase{1, "Muster"}, TTextCase{2, "Hans"},
                      TTextCase{3, "(Muster-Huber)"}, TTextCase{4, "M"}, TTextCase{5, "von Thun"}, TTextCase{6, "[K7]"},
                      TTextCase{8, "Schreiner"}, TTextCase{9, "geb. 05.01.1900 in Bern [Q:KB Bern]"},
                      TTextCase{10, "get. 20.01.1900 in Bern"}, TTextCase{11, "gest. um 24.12.1970"}, TTextCase{12, ""},
                      TTextCase{14, "3000"}, TTextCase{17, "031 123"}, TTextCase{19, "Familienbuch"},
                      TTextCase{21, "Kommentar"}, TTextCase{28, "Kinder"}, TTextCase{82, "05.01.1900"},
                      TTextCase{83, "Bern"}, TTextCase{84, "KB Bern"}, TTextCase{88, "um 24.12.1970"},
                      TTextCase{91, ""}, TTextCase{94, ":"}, TTextCase{97, ","}, TTextCase{98, "Zeilenumbruch"},
                      TTextCase{99, "unbekannt"}, TTextCase{111, "unbekannt"}),
    NameCases([](const TTextCase& c) { return "attribute_" + std::to_string(c.number); }));

// Every event of a person whose events differ in each field: a part of one
// event never shows another's.
class EventAttributeTexts : public PersonPrint, public ::testing::WithParamInterface<TTextCase> {};

// The person is built in memory and never inserted, so each event keeps the distinct values
// FullPerson gives it.
TEST_P(EventAttributeTexts, ShowTheirOwnEvent) {
  TPersonDetail p = FullPerson();
  TAttrPrinter printer;
  printer.SetPerson(&p);
  EXPECT_EQ(printer.AttributeText(GetParam().number), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    PersonPrint, EventAttributeTexts,
    ::testing::Values(TTextCase{9, "geb. vor 01.05.1900 in Zürich [Q:KB Zürich]"},
                      TTextCase{10, "get. um 06.05.1900 in Großmünster [Q:Taufbuch]"},
                      TTextCase{11, "gest. nach 1970 in Bern [Q:Sterberegister]"},
                      TTextCase{12, "best. geschätzt 03.02.1970 in Friedhof Bümpliz [Q:Grabregister]"},
                      TTextCase{82, "vor 01.05.1900"}, TTextCase{83, "Zürich"}, TTextCase{84, "KB Zürich"},
                      TTextCase{85, "um 06.05.1900"}, TTextCase{86, "Großmünster"}, TTextCase{87, "Taufbuch"},
                      TTextCase{88, "nach 1970"}, TTextCase{89, "Bern"}, TTextCase{90, "Sterberegister"},
                      TTextCase{91, "geschätzt 03.02.1970"}, TTextCase{92, "Friedhof Bümpliz"},
                      TTextCase{93, "Grabregister"}),
    NameCases([](const TTextCase& c) { return "attribute_" + std::to_string(c.number); }));

TEST_F(PersonPrint, LongLifeDatesGiveBirthAndDeathBeforeBaptismAndBurial) {
  TPersonDetail p = FullPerson();
  p.Vater = p.Mutter = 0;
  const int id = Insert(p);
  auto read = db().getPersonDetail(id);
  TPrintAreaFixture f;
  // 102 adds baptism and burial after birth and death, in that order.
  f.printer.PrintPerson(*read, "", f.host, f.area, {100, 102});
  EXPECT_EQ(f.file.text,
            "\n\nAnna Lüise Müller, geb. vor 01.05.1900 in Zürich, gest. nach 1970 in Bern"
            ", get. um 06.05.1900 in Großmünster, best. geschätzt 03.02.1970 in Friedhof Bümpliz");
  // Without 102 baptism and burial stay out.
  TPrintAreaFixture g;
  g.printer.PrintPerson(*read, "", g.host, g.area, {100});
  EXPECT_EQ(g.file.text, "\n\nAnna Lüise Müller, geb. vor 01.05.1900 in Zürich, gest. nach 1970 in Bern");
}

TEST_F(PersonPrint, AttributeTextsFollowTheNameAndDateSettings) {
  MakeFamily();
  auto p = db().getPersonDetail(hans);
  TAttrPrinter printer;
  printer.SetPerson(p.get());
  // Settings take effect on the next call; the printer is not set up again.
  DisplaySettings().nachnameGross = true;
  DisplaySettings().datumJahr = true;
  EXPECT_EQ(printer.AttributeText(1), "MUSTER");
  EXPECT_EQ(printer.AttributeText(82), "1900");
  EXPECT_EQ(printer.AttributeText(88), "um 1970");
  // Attribute 8 has a lone blank as its label, while 96 has none.
  EXPECT_EQ(printer.AttributeLabel(8), " ");
  EXPECT_EQ(printer.AttributeLabel(96), "");
}

TEST_F(PersonPrint, OtherAttributesPrintLabelAndText) {
  MakeFamily();
  auto p = db().getPersonDetail(hans);
  TPrintAreaFixture f;
  f.printer.SetPerson(p.get());
  f.Attach();
  // PrintAttribute works on the person given to SetPerson and appends to the attached text file.
  // Here 97 prints ",", 96 prints "." and 98 starts a new line; 22 then prints both extra entries.
  for (int n : {2, 1, 97, 8, 96, 98, 22}) f.printer.PrintAttribute(n, f.area, f.host);
  // The first label is a lone blank at the line start and is dropped.
  EXPECT_EQ(f.file.text, "Hans Muster, Schreiner.\nVerein: Turnen\nHobby: Schach");
}

TEST_F(PersonPrint, WithoutTextFileNothingIsMirroredButAllIsDrawn) {
  const int id = Insert("Hans", "Muster", 0);
  auto p = db().getPersonDetail(id);
  // The third argument turns the text-file mirror off.
  TPrintAreaFixture f(10000, 100000, false);
  f.printer.PrintPerson(*p, "", f.host, f.area, {0});
  EXPECT_EQ(f.file.text, "");
  // The same three drawn parts as with a file: the name, the id and the short dates.
  EXPECT_EQ(f.canvas.ops.size(), 3u);
}

}  // namespace
