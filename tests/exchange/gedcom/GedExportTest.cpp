// The export of the whole database: header and submitter, every line of an
// individual and of a family, the families of parent pairs, user-defined
// fields, line breaks, the character sets, progress and the file itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>

#include "core/DateFormat.h"
#include "core/Errors.h"
#include "core/Host.h"
#include "core/Utf8.h"
#include "tests/exchange/gedcom/GedExportTestSupport.h"

namespace {

using Lines = std::vector<std::string>;

// These are the expected header lines up to the submitter pointer of a default export: GEDCOM 5.5,
// UTF-8, and the file name in capitals. Index 6 is the FILE line, which tests replace for other
// file names.
const Lines kHeadToSubmitter = {"0 HEAD ",     "1 SOUR Orvelin",       "2 VERS 2000",       "1 DATE 11 DEC 2026",
                                "1 SUBM @S1@", "1 CHAR UTF-8",         "1 FILE EXPORT.GED", "1 GEDC ",
                                "2 VERS 5.5",  "2 FORM LINEAGE-LINKED"};

// a is taken by value, so the caller's list is left unchanged.
Lines Concat(Lines a, const Lines& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// result.Lines is 14: ten header lines, three submitter lines (SUBM, an empty NAME and an empty
// PHON) and the trailer. The two summary messages come even when nothing is exported.
TEST_F(GedExportTest, AnEmptyDatabaseGivesHeaderSubmitterAndTrailerOnly) {
  const std::string bytes = Export({}, "leer.ged");
  Lines expected = kHeadToSubmitter;
  expected[6] = "1 FILE LEER.GED";
  expected = Concat(expected, {"0 @S1@ SUBM ", "1 NAME ", "1 PHON ", "0 TRLR "});
  EXPECT_EQ(FileLines(bytes), expected);
  EXPECT_EQ(result.Individuals + result.Families + result.ParentPairFamilies, 0);
  EXPECT_EQ(result.Lines, 14);
  EXPECT_EQ(progress.messages,
            (Lines{"GEDCOM-Datei geschrieben.", "Personen: 0, Familien: 0, Elternpaare ohne Ehe: 0"}));
}

// Multi-line fields start on their own tag and carry on as "2 CONT" lines. The empty second
// comment line becomes "2 CONT " with no text.
TEST_F(GedExportTest, TheSubmitterTakesItsLinesAsContinuations) {
  TGedExportOptions options;
  options.Submitter.Name = "Hans Muster";
  options.Submitter.Adresse = {"Hauptstrasse 1", "8000 Zürich"};
  options.Submitter.Telefon = "044 123 45 67";
  options.Submitter.Kommentar = {"Erste Zeile", "", "Dritte Zeile"};
  const Lines lines = FileLines(Export(options));
  EXPECT_EQ(Body(lines, "@S1@"),
            (Lines{"0 @S1@ SUBM ", "1 NAME Hans Muster", "1 ADDR Hauptstrasse 1", "2 CONT 8000 Zürich",
                   "1 PHON 044 123 45 67", "1 NOTE Erste Zeile", "2 CONT ", "2 CONT Dritte Zeile"}));
}

// Hans with every field, his wife Anna (linked to him) and their son Fritz.
class GedExportFullPersonTest : public GedExportTest {
 protected:
  // Hans is inserted first, so he is id 1, then Anna id 2, then Fritz id 3 after the marriage. In
  // the expected lines, GeburtZusatz 3 gives ABT and TodZusatz 1 gives BEF. A month or day of 00
  // is left out, so "1970.00.00" is written as 1970 and "1970.12.00" as DEC 1970.
  void SetUp() override {
    GedExportTest::SetUp();
    TPersonDetail anna;
    anna.Vorname = "Anna";
    anna.Nachname = "Meier";
    anna.Famname = "Müller";
    anna.Geschlecht = sexFemale;
    TPersonDetail hans;
    hans.Vorname = "Hans";
    hans.Nachname = "Müller";
    hans.Geschlecht = sexMale;
    hans.Geburt = "1900.03.05";
    hans.GeburtZusatz = 3;
    hans.GeburtOrt = "Bern";
    hans.GeburtQuelle = "KB Bern";
    hans.Taufe = "1900.03.07";
    hans.TaufeOrt = "Bern";
    hans.Tod = "1970.00.00";
    hans.TodZusatz = 1;
    hans.TodOrt = "Basel";
    hans.TodQuelle = "Sterberegister";
    hans.Todesursache = "Herzschlag";
    hans.Bestattung = "1970.12.00";
    hans.BestattungQuelle = "Friedhof";
    hans.Religion = "ev";
    hans.Ausbildung = "Lehre";
    hans.Beruf = "Schreiner";
    hans.KarteiNr = "K12";
    hans.Strasse = "Hauptstrasse 1";
    hans.AdressOrt = "Zürich";
    hans.PLZ = "8000";
    hans.Land = "CH";
    hans.Korrespondenz = true;
    hans.Telefon = "044 123";
    hans.Quelle = "Familienbuch\nSeite 4";
    hans.Ort = "Zürich";
    hans.Buergerort = "Glarus";
    hans.Kommentar = {"Erste", "", "Dritte"};
    hansId = AddPerson(hans);
    annaId = AddPerson(anna);
    TLink link;
    link.Id1 = hansId;
    link.Id2 = annaId;
    link.Text = "Pate";
    db().insertLink(link);
    TMedia media;
    media.Id = hansId;
    media.Title = "Portrait";
    media.File = "C:\\Bilder\\Hans.JPEG";
    db().insertMedia(media);
    TDiverses entry;
    entry.Id = hansId;
    entry.Title = "Militär";
    entry.Text = "Füsilier";
    entry.Datum = "1920.00.00";
    entry.Quelle = "Dienstbuch";
    db().insertDiverses(entry);
    TEheRec marriage;
    marriage.Mann = hansId;
    marriage.Frau = annaId;
    marriage.Verheiratet = true;
    marriage.Heirat = "1925.05.02";
    marriage.HeiratOrt = "Bern";
    marriage.Kommentar = {"Trauung", "", "im Münster"};
    marriageId = AddMarriage(marriage);
    fritzId = AddPerson("Fritz", "Müller", 0, hansId, annaId);
  }

  // These are set by SetUp. Tests read them instead of assuming the ids.
  int hansId = 0, annaId = 0, fritzId = 0, marriageId = 0;
};

// The five sources are numbered by title in alphabetical order: Dienstbuch Q1, Familienbuch Q2,
// Friedhof Q3, KB Bern Q4, Sterberegister Q5. The person's own Quelle comes last as "1 SOUR @Q2@",
// after FAMS. The media file's "JPEG" gives "FORM jpe".
TEST_F(GedExportFullPersonTest, EveryFieldHasItsLineInOrder) {
  const Lines lines = FileLines(Export());
  ASSERT_EQ(hansId, 1);
  EXPECT_EQ(RecordLines(lines, "@I1@"), (Lines{"0 @I1@ INDI ",
                                               "1 NAME Hans /Müller/",
                                               "1 SEX M",
                                               "1 BIRT ",
                                               "2 DATE ABT 5 MAR 1900",
                                               "2 PLAC Bern",
                                               "2 SOUR @Q4@",
                                               "1 CHR ",
                                               "2 DATE 7 MAR 1900",
                                               "2 PLAC Bern",
                                               "1 DEAT ",
                                               "2 DATE BEF 1970",
                                               "2 PLAC Basel",
                                               "2 CAUS Herzschlag",
                                               "2 SOUR @Q5@",
                                               "1 BURI ",
                                               "2 DATE DEC 1970",
                                               "2 SOUR @Q3@",
                                               "1 RELI ev",
                                               "1 EDUC Lehre",
                                               "1 OCCU Schreiner",
                                               "1 REFN K12",
                                               "1 ADDR ",
                                               "2 CONT Korrespondenz: Ja",
                                               "2 ADR1 Hauptstrasse 1",
                                               "2 CITY Zürich",
                                               "2 POST 8000",
                                               "2 CTRY CH",
                                               "1 PHON 044 123",
                                               "1 ASSO @I2@",
                                               "2 RELA Pate",
                                               "1 OBJE ",
                                               "2 FORM jpe",
                                               "2 TITL Portrait",
                                               "2 FILE C:\\Bilder\\Hans.JPEG",
                                               "1 _LEBENSORT Zürich",
                                               "1 _BUERGERORT Glarus",
                                               "1 EVEN Füsilier",
                                               "2 TYPE Militär",
                                               "2 DATE 1920",
                                               "2 SOUR @Q1@",
                                               "1 NOTE Erste",
                                               "2 CONT ",
                                               "2 CONT Dritte",
                                               "1 FAMS @F1@",
                                               "1 SOUR @Q2@",
                                               "1 CHAN ",
                                               "2 DATE 11 DEC 2026"}));
  // Anna's Famname is written as _HEIRATNAME. The Pate link is held on Hans's side, so Anna's
  // record has no ASSO.
  EXPECT_EQ(Body(lines, "@I2@"),
            (Lines{"0 @I2@ INDI ", "1 NAME Anna /Meier/", "1 SEX F", "1 _HEIRATNAME Müller", "1 FAMS @F1@"}));
  EXPECT_EQ(Body(lines, "@I3@"), (Lines{"0 @I3@ INDI ", "1 NAME Fritz /Müller/", "1 SEX M", "1 FAMC @F1@"}));
  // In the family record, the comment NOTE comes before MARR, and CHAN comes last.
  EXPECT_EQ(RecordLines(lines, "@F1@"), (Lines{"0 @F1@ FAM ", "1 HUSB @I1@", "1 WIFE @I2@", "1 CHIL @I3@",
                                               "1 NOTE Trauung", "2 CONT ", "2 CONT im Münster", "1 MARR ",
                                               "2 DATE 2 MAY 1925", "2 PLAC Bern", "1 CHAN ", "2 DATE 11 DEC 2026"}));
  // The sources of the register by title, each once however often cited.
  EXPECT_EQ(Body(lines, "@Q2@"), (Lines{"0 @Q2@ SOUR ", "1 TITL Familienbuch", "2 CONT Seite 4"}));
  // Records in their order: header, submitter, persons by id, families, sources, trailer.
  Lines heads;
  // Collects each record's level-0 line to check the order of records across the whole file.
  for (const std::string& l : lines)
    if (l.rfind("0 ", 0) == 0) heads.push_back(l);
  EXPECT_EQ(heads, (Lines{"0 HEAD ", "0 @S1@ SUBM ", "0 @I1@ INDI ", "0 @I2@ INDI ", "0 @I3@ INDI ", "0 @F1@ FAM ",
                          "0 @Q1@ SOUR ", "0 @Q2@ SOUR ", "0 @Q3@ SOUR ", "0 @Q4@ SOUR ", "0 @Q5@ SOUR ", "0 TRLR "}));
  EXPECT_EQ(result.Individuals, 3);
  EXPECT_EQ(result.Families, 1);
  EXPECT_EQ(result.ParentPairFamilies, 0);
}

// With UserDefinedTags off, the program's own tags (_LEBENSORT, _BUERGERORT, _HEIRATNAME) become
// NOTE lines with a German label. The last loop checks that no line anywhere holds " _".
TEST_F(GedExportFullPersonTest, UserDefinedFieldsAsNotes) {
  TGedExportOptions options;
  options.UserDefinedTags = false;
  const Lines lines = FileLines(Export(options));
  const Lines hans = Body(lines, "@I1@");
  const auto from = std::find(hans.begin(), hans.end(), "2 FILE C:\\Bilder\\Hans.JPEG");
  ASSERT_NE(from, hans.end());
  // The entry is an event of its type, standard GEDCOM, with its citation.
  EXPECT_EQ(
      Lines(from + 1, hans.end()),
      (Lines{"1 NOTE Lebensort: Zürich", "1 NOTE Bürgerort: Glarus", "1 EVEN Füsilier", "2 TYPE Militär", "2 DATE 1920",
             "2 SOUR @Q1@", "1 NOTE Erste", "2 CONT ", "2 CONT Dritte", "1 FAMS @F1@", "1 SOUR @Q2@"}));
  EXPECT_EQ(Body(lines, "@I2@"), (Lines{"0 @I2@ INDI ", "1 NAME Anna /Meier/", "1 SEX F",
                                        "1 NOTE Name durch Heirat (Familienname): Müller", "1 FAMS @F1@"}));
  for (const std::string& l : lines) EXPECT_EQ(l.find(" _"), std::string::npos) << l;
}

// There are twelve records: header, submitter, three persons, one family, five sources and the
// trailer. Sources start after @F1@ at index 5, so @Q2@ is records[7].
TEST_F(GedExportFullPersonTest, TheFileReadsBackWithItsValues) {
  TGedExportOptions options;
  options.Charset = TGedEncoding::Utf8;
  const std::vector<TGedRecord> records = ReadRecords(Export(options));
  ASSERT_EQ(records.size(), 12u);
  EXPECT_EQ(records[0].ChildValue("CHAR"), "UTF-8");
  const TGedRecord& hans = records[2];
  EXPECT_EQ(hans.xref, "@I1@");
  EXPECT_EQ(hans.ChildValue("NAME"), "Hans /Müller/");
  ASSERT_NE(hans.Child("BIRT"), nullptr);
  EXPECT_EQ(hans.Child("BIRT")->ChildValue("DATE"), "ABT 5 MAR 1900");
  EXPECT_EQ(hans.Child("DEAT")->ChildValue("CAUS"), "Herzschlag");
  EXPECT_EQ(hans.ChildValue("SOUR"), "@Q2@");
  EXPECT_EQ(records[7].xref, "@Q2@");
  EXPECT_EQ(records[7].ChildValue("TITL"), "Familienbuch\nSeite 4");
  // Multi-line values come back with CONT joined by '\n', and the empty middle line stays as
  // "\n\n".
  EXPECT_EQ(hans.ChildValue("NOTE"), "Erste\n\nDritte");
  // ADDR's first CONT carries the correspondence flag into the address text.
  EXPECT_EQ(hans.Child("ADDR")->value, "\nKorrespondenz: Ja");
  EXPECT_EQ(hans.Child("ADDR")->ChildValue("CITY"), "Zürich");
  EXPECT_EQ(hans.Child("OBJE")->ChildValue("FILE"), "C:\\Bilder\\Hans.JPEG");
  EXPECT_EQ(records[5].xref, "@F1@");
  EXPECT_EQ(records[5].ChildValue("NOTE"), "Trauung\n\nim Münster");
  EXPECT_EQ(records[11].tag, "TRLR");
  EXPECT_TRUE(PointerFaults(records).empty());
}

// The unknown mother is 0 in the family name @F1_0@. The progress entries name each person, then
// the family, and end with "" once the export is done.
TEST_F(GedExportTest, AChildWithUnknownMotherGetsTheFamilyOfItsFatherAlone) {
  const int father = AddPerson("Karl", "Huber", 0);
  const int child = AddPerson("Sepp", "Huber", 0, father, 0);
  const Lines lines = FileLines(Export());
  EXPECT_EQ(Body(lines, "@I2@"), (Lines{"0 @I2@ INDI ", "1 NAME Sepp /Huber/", "1 SEX M", "1 FAMC @F1_0@"}));
  EXPECT_EQ(Body(lines, "@I1@"), (Lines{"0 @I1@ INDI ", "1 NAME Karl /Huber/", "1 SEX M", "1 FAMS @F1_0@"}));
  EXPECT_EQ(Body(lines, "@F1_0@"), (Lines{"0 @F1_0@ FAM ", "1 HUSB @I1@", "1 CHIL @I2@"}));
  EXPECT_EQ(child, 2);
  EXPECT_EQ(result.ParentPairFamilies, 1);
  EXPECT_EQ(progress.entries, (Lines{"Person: Karl /Huber/", "Person: Sepp /Huber/", "Familie: @F1_0@", ""}));
}

// The pair family takes the father's and mother's ids, @F1_2@. Its CHIL lines follow the
// children's ids 3, 4 and 5, not their birth years.
TEST_F(GedExportTest, ThreeChildrenOfOnePairWithoutMarriageMakeOneFamily) {
  const int father = AddPerson("Karl", "Huber", 0);
  const int mother = AddPerson("Vreni", "Keller", 1);
  // Born in an order other than their ids: the family lists them by id.
  TPersonDetail a, b, c;
  for (TPersonDetail* p : {&a, &b, &c}) {
    p->Nachname = "Huber";
    p->Vater = father;
    p->Mutter = mother;
  }
  a.Vorname = "Anna", a.Geburt = "1905.00.00";
  b.Vorname = "Berta", b.Geburt = "1901.00.00";
  c.Vorname = "Clara", c.Geburt = "1903.00.00";
  AddPerson(a), AddPerson(b), AddPerson(c);
  const Lines lines = FileLines(Export());
  EXPECT_EQ(Body(lines, "@I1@"), (Lines{"0 @I1@ INDI ", "1 NAME Karl /Huber/", "1 SEX M", "1 FAMS @F1_2@"}));
  EXPECT_EQ(Body(lines, "@I2@"), (Lines{"0 @I2@ INDI ", "1 NAME Vreni /Keller/", "1 SEX F", "1 FAMS @F1_2@"}));
  for (const char* child : {"@I3@", "@I4@", "@I5@"}) EXPECT_EQ(Body(lines, child).back(), "1 FAMC @F1_2@");
  EXPECT_EQ(Body(lines, "@F1_2@"),
            (Lines{"0 @F1_2@ FAM ", "1 HUSB @I1@", "1 WIFE @I2@", "1 CHIL @I3@", "1 CHIL @I4@", "1 CHIL @I5@"}));
}

// Max (id 5, by Rosa, id 3) was born before Moritz (id 4, by Vreni, id 2). So Karl's FAMS lists
// @F1_3@ first, but the family records follow the lower child id, @F1_2@ first. The sum karl +
// vreni == 3 confirms that they are ids 1 and 2.
TEST_F(GedExportTest, PairsAreListedAsTheyFirstOccurAmongTheChildren) {
  // Karl has children by two women and none of them is married to him; the
  // FAMS lines follow the children by birth, the families the children by id.
  const int karl = AddPerson("Karl", "Huber", 0);
  const int vreni = AddPerson("Vreni", "Keller", 1);
  const int rosa = AddPerson("Rosa", "Frei", 1);
  TPersonDetail older, younger;
  older.Vorname = "Max", older.Vater = karl, older.Mutter = rosa, older.Geburt = "1900.00.00";
  younger.Vorname = "Moritz", younger.Vater = karl, younger.Mutter = vreni, younger.Geburt = "1910.00.00";
  AddPerson(younger), AddPerson(older);
  const Lines lines = FileLines(Export());
  const Lines karlLines = Body(lines, "@I1@");
  EXPECT_EQ(Lines(karlLines.end() - 2, karlLines.end()), (Lines{"1 FAMS @F1_3@", "1 FAMS @F1_2@"}));
  Lines heads;
  for (const std::string& l : lines)
    if (l.rfind("0 @F", 0) == 0) heads.push_back(l);
  EXPECT_EQ(heads, (Lines{"0 @F1_2@ FAM ", "0 @F1_3@ FAM "}));
  EXPECT_EQ(karl + vreni, 3);
}

// One marriage row's flags and dates, with the family lines expected after HUSB and WIFE. Dates
// use the database form "YYYY.MM.DD", where 0000.00.00 means no date.
struct TMarriageCase {
  const char* name;
  bool verheiratet;
  const char* heirat;
  const char* ort;
  bool geschieden;
  const char* scheidung;
  Lines expected;  // after HUSB and WIFE
};

class GedExportMarriageTest : public GedExportTest, public ::testing::WithParamInterface<TMarriageCase> {};

// Every row has HeiratZusatz 2. It shows only where a marriage date exists, as AFT in "AFT JUN
// 1920".
TEST_P(GedExportMarriageTest, WritesMarriageAndDivorceAsTheRowSays) {
  const TMarriageCase& c = GetParam();
  const int mann = AddPerson("Karl", "Huber", 0);
  const int frau = AddPerson("Vreni", "Keller", 1);
  TEheRec rec;
  rec.Mann = mann;
  rec.Frau = frau;
  rec.Verheiratet = c.verheiratet;
  rec.Heirat = c.heirat;
  rec.HeiratOrt = c.ort;
  rec.HeiratZusatz = 2;
  rec.Geschieden = c.geschieden;
  rec.Scheidung = c.scheidung;
  AddMarriage(rec);
  const Lines family = Body(FileLines(Export()), "@F1@");
  // The first three lines are FAM, HUSB and WIFE. Everything after them comes from the case.
  ASSERT_GE(family.size(), 3u);
  EXPECT_EQ(Lines(family.begin() + 3, family.end()), c.expected);
}

// A partnership with neither date nor place writes no MARR. A partnership with a place writes MARR
// with "_STAT PARTNER". A divorce date alone writes DIV even when Geschieden is false.
INSTANTIATE_TEST_SUITE_P(
    Marriages, GedExportMarriageTest,
    ::testing::Values(TMarriageCase{"PartnershipWithoutDate", false, "0000.00.00", "", false, "0000.00.00", {}},
                      TMarriageCase{"PartnershipWithPlace",
                                    false,
                                    "0000.00.00",
                                    "Bern",
                                    false,
                                    "0000.00.00",
                                    {"1 MARR ", "2 PLAC Bern", "1 _STAT PARTNER"}},
                      TMarriageCase{"MarriedWithoutDate", true, "0000.00.00", "", false, "0000.00.00", {"1 MARR "}},
                      TMarriageCase{"MarriedAndDivorced",
                                    true,
                                    "1920.06.00",
                                    "",
                                    true,
                                    "1930.00.00",
                                    {"1 MARR ", "2 DATE AFT JUN 1920", "1 DIV ", "2 DATE 1930"}},
                      TMarriageCase{"DivorceDateWithoutFlag",
                                    true,
                                    "0000.00.00",
                                    "",
                                    false,
                                    "1930.02.03",
                                    {"1 MARR ", "1 DIV ", "2 DATE 3 FEB 1930"}}),
    [](const ::testing::TestParamInfo<TMarriageCase>& info) { return std::string(info.param.name); });

TEST_F(GedExportTest, EventsWriteOnlyWhatIsKnown) {
  TPersonDetail p;
  p.Vorname = "";
  p.Nachname = "Huber";
  p.Geschlecht = sexUnknown;
  p.GeburtOrt = "Chur";    // place only: no DATE line
  p.Taufe = "1900.00.05";  // day and year
  p.Tod = "0000.00.05";    // day alone: a DATE line with empty value
  p.TodZusatz = 0;
  p.BestattungQuelle = "Grabbuch";
  p.Korrespondenz = true;  // without an address: no ADDR
  AddPerson(p);
  const Lines file = FileLines(Export());
  // The empty given name leaves two blanks before "/Huber/". Birth gets a PLAC but no DATE. A day
  // with no month is written as "5 1900".
  EXPECT_EQ(Body(file, "@I1@"), (Lines{"0 @I1@ INDI ", "1 NAME  /Huber/", "1 SEX U", "1 BIRT ", "2 PLAC Chur", "1 CHR ",
                                       "2 DATE 5 1900", "1 DEAT ", "2 DATE ", "1 BURI ", "2 SOUR @Q1@"}));
  // The source field's text is a citation of the register's record.
  EXPECT_EQ(Body(file, "@Q1@"), (Lines{"0 @Q1@ SOUR ", "1 TITL Grabbuch"}));
}

// A qualifier without a date is written as "Y" on DEAT and BURI. Dates default to empty, so only
// those two events appear.
TEST_F(GedExportTest, ADeathOrBurialKnownWithoutADateIsWrittenAsHappened) {
  TPersonDetail p;
  p.Nachname = "Huber";
  p.Geschlecht = sexUnknown;
  p.GeburtZusatz = dqAbout;  // a birth qualifier alone says nothing
  p.TodZusatz = kQualifierWithoutDate;
  p.BestattungZusatz = kQualifierWithoutDate;
  AddPerson(p);
  EXPECT_EQ(Body(FileLines(Export()), "@I1@"),
            (Lines{"0 @I1@ INDI ", "1 NAME  /Huber/", "1 SEX U", "1 DEAT Y", "1 BURI Y"}));
}

TEST_F(GedExportTest, LineBreaksInAnyValueBecomeContinuationLines) {
  TPersonDetail p;
  p.Vorname = "Hans";
  p.Nachname = "Huber";
  p.Geschlecht = sexMale;
  p.Beruf = "Schreiner\nZimmermann";
  p.GeburtOrt = "Chur\r\nGR";
  p.Todesursache = "Unfall\rim Wald";
  p.Strasse = "Postfach\n12";
  const int id = AddPerson(p);
  TDiverses entry;
  entry.Id = id;
  entry.Title = "Notiz";
  entry.Text = "eins\nzwei";
  db().insertDiverses(entry);
  TMedia media;
  media.Id = id;
  media.Title = "Bild\nvorne";
  media.File = "a.png";
  db().insertMedia(media);
  // Both tag modes are run, because the entry and the address could go out through different tags
  // in each.
  for (bool tags : {true, false}) {
    TGedExportOptions options;
    options.UserDefinedTags = tags;
    options.Submitter.Name = "Hans\nMuster";
    const std::string bytes = Export(options);
    // Each line must be a level, an optional pointer, a tag and an optional value. A raw CR or LF
    // left inside a value would break a line out of this form.
    const std::regex form("^[0-9]+ (@[^@ ]+@ )?[A-Z_0-9]+( .*)?$");
    for (const std::string& line : FileLines(bytes)) EXPECT_TRUE(std::regex_match(line, form)) << line;
    const std::vector<TGedRecord> records = ReadRecords(bytes);
    // There are four records: header, submitter, Hans and the trailer. No source field is set, so
    // no SOUR record is written.
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records[1].ChildValue("NAME"), "Hans\nMuster");
    const TGedRecord& hans = records[2];
    EXPECT_EQ(hans.ChildValue("OCCU"), "Schreiner\nZimmermann");
    EXPECT_EQ(hans.Child("BIRT")->ChildValue("PLAC"), "Chur\nGR");
    // A lone "\r" and "\r\n" are treated as line breaks, as '\n' is, and all come back as '\n'.
    EXPECT_EQ(hans.Child("DEAT")->ChildValue("CAUS"), "Unfall\nim Wald");
    EXPECT_EQ(hans.Child("ADDR")->ChildValue("ADR1"), "Postfach\n12");
    EXPECT_EQ(hans.Child("OBJE")->ChildValue("TITL"), "Bild\nvorne");
    // A free-form entry is a fact of its type, whether or not tags of the program's own are written.
    ASSERT_NE(hans.Child("FACT"), nullptr);
    EXPECT_EQ(hans.ChildValue("FACT"), "eins\nzwei");
    EXPECT_EQ(hans.Child("FACT")->ChildValue("TYPE"), "Notiz");
  }
}

// The five FORM lines below follow the media rows in the order they were inserted.
TEST_F(GedExportTest, MediaFormIsTheShortLowerCaseExtension) {
  const int id = AddPerson("Hans", "Huber", 0);
  for (const char* file : {"Bilder/a.jpg", "b.JPEG", "\\\\server\\c.Tiff", "ohne", "d.x"}) {
    TMedia m;
    m.Id = id;
    m.File = file;
    db().insertMedia(m);
  }
  Lines forms;
  for (const std::string& l : Body(FileLines(Export()), "@I1@"))
    if (l.rfind("2 FORM", 0) == 0) forms.push_back(l);
  // FORM is the extension after the last dot, in lower case and cut to three letters: "JPEG" gives
  // jpe and "Tiff" gives tif. A file without a dot gives an empty FORM.
  EXPECT_EQ(forms, (Lines{"2 FORM jpg", "2 FORM jpe", "2 FORM tif", "2 FORM ", "2 FORM x"}));
}

// One character set: the header's CHAR value, the expected NAME bytes of the two surnames, the
// transliteration count, and how Jan's NAME reads back.
struct TCharsetCase {
  const char* name;
  TGedEncoding charset;
  const char* charLine;
  std::string mueller, lodz;  // the bytes of the NAME values
  long transliterated;
  const char* lodzReadBack;
};

class GedExportCharsetTest : public GedExportTest, public ::testing::WithParamInterface<TCharsetCase> {};

TEST_P(GedExportCharsetTest, WritesTheBytesOfTheChosenSet) {
  const TCharsetCase& c = GetParam();
  AddPerson("Hans", "Müller", 0);
  AddPerson("Jan", "Łódź", 0);
  TGedExportOptions options;
  options.Charset = c.charset;
  const std::string bytes = Export(options);
  const Lines lines = FileLines(bytes);
  EXPECT_EQ(lines[5], std::string("1 CHAR ") + c.charLine);
  EXPECT_EQ(Body(lines, "@I1@")[1], "1 NAME Hans /" + c.mueller + "/");
  EXPECT_EQ(Body(lines, "@I2@")[1], "1 NAME Jan /" + c.lodz + "/");
  // No character is dropped in any set. Only ANSI replaces characters, and the report test below
  // names those two replacements.
  EXPECT_EQ(result.Unencodable, 0);
  EXPECT_EQ(result.Transliterated, c.transliterated);

  // What can be held reads back as it was; ANSI the nearest letters it has.
  const std::vector<TGedRecord> records = ReadRecords(bytes);
  // There are five records: header, submitter, two persons and the trailer.
  ASSERT_EQ(records.size(), 5u);
  EXPECT_EQ(records[2].ChildValue("NAME"), "Hans /Müller/");
  EXPECT_EQ(records[3].ChildValue("NAME"), c.lodzReadBack);
}

INSTANTIATE_TEST_SUITE_P(
    Charsets, GedExportCharsetTest,
    ::testing::Values(TCharsetCase{"Ansi", TGedEncoding::Ansi, "ANSI", "M\xFCller",
                                   "L\xF3"
                                   "dz",
                                   2, "Jan /Lódz/"},
                      // ANSEL: the mark before its letter (0xE8 diaeresis, 0xE2 acute), 0xA1 L with stroke
                      TCharsetCase{"Ansel", TGedEncoding::Ansel, "ANSEL", "M\xE8uller", "\xA1\xE2od\xE2z", 0,
                                   "Jan /Łódź/"},
                      TCharsetCase{"Utf8", TGedEncoding::Utf8, "UTF-8", "M\xC3\xBCller",
                                   "\xC5\x81\xC3\xB3"
                                   "d\xC5\xBA",
                                   0, "Jan /Łódź/"}),
    [](const ::testing::TestParamInfo<TCharsetCase>& info) { return std::string(info.param.name); });

// A date field may hold a day its month does not have (31.02.1900, typed
// and kept): it goes out as the phrase of the date as typed, in 5.5 and
// 7.0, and the report names it with its person.
TEST_F(GedExportTest, AnImpossibleDateIsWrittenAsAPhraseAndNamed) {
  // Born 1900.02.31 is a day February lacks. Died 1960.02.29 is a real leap day and must go out as
  // a normal date.
  TPersonDetail p;
  p.Vorname = "Hans";
  p.Nachname = "Muster";
  p.Geburt = "1900.02.31";
  p.Tod = "1960.02.29";
  AddPerson(p);
  for (bool seven : {false, true}) {
    TGedExportOptions options;
    options.Gedcom7 = seven;
    // Messages are cleared each round, so messages[0] is this round's report.
    progress.messages.clear();
    const Lines lines = FileLines(Export(options));
    const Lines born =
        seven ? Lines{"1 BIRT", "2 DATE", "3 PHRASE 31.02.1900"} : Lines{"1 BIRT ", "2 DATE (31.02.1900)"};
    EXPECT_NE(std::search(lines.begin(), lines.end(), born.begin(), born.end()), lines.end()) << seven;
    EXPECT_NE(std::find(lines.begin(), lines.end(), "2 DATE 29 FEB 1960"), lines.end()) << seven;
    ASSERT_FALSE(progress.messages.empty());
    EXPECT_EQ(progress.messages[0],
              "Person: Hans /Muster/ (@I1@), unmögliches Datum 31.02.1900 als Datumstext geschrieben");
  }
}

// There are four messages: the report naming Jan, his record and line, the success line, the
// counts, and the total of replaced characters.
TEST_F(GedExportTest, CharactersAnsiCannotHoldAreReportedWithTheirPerson) {
  AddPerson("Hans", "Müller", 0);
  AddPerson("Jan", "Łódź", 0);
  TGedExportOptions ansi;
  ansi.Charset = TGedEncoding::Ansi;
  Export(ansi);
  ASSERT_EQ(progress.messages.size(), 4u);
  const std::string& m = progress.messages[0];
  EXPECT_EQ(m.rfind("Person: Jan /Łódź/ (@I2@), Zeile ", 0), 0u) << m;
  EXPECT_NE(m.find("nicht darstellbar, umschrieben: \"Ł\" als \"L\", \"ź\" als \"z\" in NAME \"Jan /Łódź/\""),
            std::string::npos)
      << m;
  EXPECT_EQ(progress.messages[1], "GEDCOM-Datei geschrieben.");
  EXPECT_EQ(progress.messages[3], "Im Zeichensatz ANSI nicht darstellbare Zeichen, durch ähnliche ersetzt: 2");
}

// Progress positions run 1 to 100 for the first hundred persons and then start again at 0 for the
// 101st. The one family is at position 1, and 0 at the end leaves the bar at rest.
TEST_F(GedExportTest, ProgressStepsPerRecordAndStartsAgainAfterHundred) {
  {
    auto tx = db().Transaction();
    for (int i = 0; i < 101; ++i) AddPerson("P", std::to_string(i), 0);
    tx->Commit();
  }
  // Persons 1 and 2 are both men. The row is still exported as family F1.
  AddMarriage(1, 2);  // a husband with a husband: the row is written as it is
  Export();
  std::vector<int> expected;
  for (int i = 1; i <= 100; ++i) expected.push_back(i);
  expected.push_back(0);  // the 101st person
  expected.push_back(1);  // the family
  expected.push_back(0);  // at rest
  EXPECT_EQ(progress.positions, expected);
  // The family's progress entry names it "F1", without the @ signs of its pointer.
  EXPECT_EQ(progress.entries.end()[-2], "Familie: F1");
  EXPECT_EQ(progress.entries.back(), "");
  EXPECT_EQ(result.Individuals, 101);
  EXPECT_EQ(result.Families, 1);
}

// cancelAfterAsking 2 lets two questions pass and stops at the third. Questions fall every 32
// records, at records 1, 33 and 65, so 65 persons are counted before the cancel. The old file
// keeps its content, and no file with ".tmp" in its name remains.
TEST_F(GedExportTest, PendingEventsRunAndCancellingLeavesTheOldFile) {
  {
    auto tx = db().Transaction();
    for (int i = 0; i < 100; ++i) AddPerson("P", std::to_string(i), 0);
    tx->Commit();
  }
  dir.Write("export.ged", "alt");
  progress.cancelAfterAsking = 2;  // the third question stops it
  Export();
  EXPECT_TRUE(result.Cancelled);
  // Pending events run before each of the three questions.
  EXPECT_EQ(progress.eventRuns, 3) << "events run before each question";
  EXPECT_EQ(progress.asked, 3);
  // Asked at the 1st, 33rd and 65th record.
  EXPECT_EQ(result.Individuals, 65);
  EXPECT_EQ(dir.Read("export.ged"), "alt");
  EXPECT_EQ(progress.messages, (Lines{"Export abgebrochen, die Datei wurde nicht geschrieben."}));
  EXPECT_EQ(progress.entries.back(), "");
  EXPECT_EQ(progress.positions.back(), 0);
  for (const auto& e : std::filesystem::directory_iterator(dir.Path()))
    EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << e.path();
}

// RunGedExport is called directly, with default options, so the EInOutError itself reaches the
// test.
TEST_F(GedExportTest, AFileThatCannotBeWrittenIsAnInputOutputError) {
  AddPerson("Hans", "Huber", 0);
  try {
    RunGedExport(db(), dir.File("fehlt/export.ged"), {}, progress);
    FAIL() << "no error";
  } catch (const EInOutError& e) {
    EXPECT_EQ(std::string(e.what()).rfind(
                  "Die Datei \"" + dir.File("fehlt/export.ged") + "\" kann nicht geschrieben werden. ", 0),
              0u)
        << e.what();
  }
  EXPECT_TRUE(progress.messages.empty());
  // A missing directory is not created, and the failure leaves no progress messages.
  EXPECT_FALSE(std::filesystem::exists(dir.File("fehlt")));
}

// The old file is 100000 bytes, larger than the new export. The new content must not keep any of
// its 'x' tail.
TEST_F(GedExportTest, ASuccessfulExportReplacesTheOldFileWholly) {
  dir.Write("export.ged", std::string(100000, 'x'));
  AddPerson("Hans", "Huber", 0);
  const std::string bytes = Export();
  // The file starts with the header and ends with the trailer, each followed by CR LF.
  EXPECT_EQ(bytes.rfind("0 HEAD \r\n", 0), 0u);
  EXPECT_EQ(bytes.substr(bytes.size() - 9), "0 TRLR \r\n");
  EXPECT_EQ(bytes.find('x'), std::string::npos);
  int files = 0;
  for (const auto& e : std::filesystem::directory_iterator(dir.Path()))
    files += e.path().extension() == ".ged" || e.path().string().find(".tmp") != std::string::npos;
  EXPECT_EQ(files, 1);
}

}  // namespace

namespace {

// A slash inside a given name or surname would make the NAME value ambiguous. So such a name also
// gets GIVN and SURN lines with the parts as stored.
TEST_F(GedExportTest, NamesWithASlashAreWrittenWithTheirParts) {
  AddPerson("Anna/Maria", "Müller", 1);
  AddPerson("Hans", "Muster/Meier", 0);
  AddPerson("Eva", "Roth", 1);
  TGedExportOptions options;
  options.Charset = TGedEncoding::Utf8;
  const Lines lines = FileLines(Export(options));
  EXPECT_EQ(RecordLines(lines, "@I1@"), (Lines{"0 @I1@ INDI ", "1 NAME Anna/Maria /Müller/", "2 GIVN Anna/Maria",
                                               "2 SURN Müller", "1 SEX F", "1 CHAN ", "2 DATE 11 DEC 2026"}));
  // In each RecordLines list, index 0 is INDI, 1 is NAME, and 2 and 3 are the parts, where there
  // are any.
  EXPECT_EQ(RecordLines(lines, "@I2@")[2], "2 GIVN Hans");
  EXPECT_EQ(RecordLines(lines, "@I2@")[3], "2 SURN Muster/Meier");
  EXPECT_EQ(RecordLines(lines, "@I3@")[2], "1 SEX F") << "a name without slash needs no parts";
}

// GEDCOM allows 255 characters a line, CR LF included; a longer value goes on
// CONC lines, cut neither inside a character nor before a combining mark.
TEST_F(GedExportTest, NoLineIsLongerThanTheStandardAllows) {
  // The long comment repeats "Grü" followed by an e with a combining accent and a blank, 120
  // times. The last blank is then removed. This gives a line far over the limit with many
  // characters that cannot be cut apart.
  TPersonDetail p;
  p.Vorname = "Anna";
  std::string longLine;
  for (int i = 0; i < 120; ++i)
    longLine +=
        "Gr\xC3\xBC"
        "e\xCC\x81 ";  // "Grü" and e with a loose accent
  longLine.pop_back();
  // A line without blanks is cut at the limit.
  p.Kommentar = {longLine, "kurz", std::string(300, 'x')};
  AddPerson(p);
  for (TGedEncoding charset : {TGedEncoding::Utf8, TGedEncoding::Ansi}) {
    TGedExportOptions options;
    options.Charset = charset;
    const std::string bytes = Export(options);
    for (const std::string& line : FileLines(bytes)) {
      // ANSI lines are turned back into UTF-8 before their characters are counted. Each line plus
      // its CR LF must stay within 255.
      const std::string text = charset == TGedEncoding::Ansi ? FromAnsi(line) : line;
      EXPECT_LE(utf8::Length(text) + 2, 255u) << text;
      EXPECT_TRUE(utf8::IsValid(text)) << text;
    }
    const std::vector<TGedRecord> records = ReadRecords(bytes);
    ASSERT_EQ(records.size(), 4u);
    // Only the UTF-8 export is compared with the original text after reading it back.
    if (charset == TGedEncoding::Utf8) {
      EXPECT_EQ(records[2].ChildValue("NOTE"), longLine + "\nkurz\n" + std::string(300, 'x'));
    }
  }
}

// The change dates are set after insertion, through their own update calls. A day of 00 drops from
// the CHAN date, so "1999.12.00" becomes "DEC 1999". CHAN is the last entry of both records.
TEST_F(GedExportTest, ChangeDatesOfPersonsAndMarriagesAreWritten) {
  TPersonDetail hans;
  hans.Vorname = "Hans";
  const int mann = AddPerson(hans);
  hans.Geaendert = "2001.02.03";
  db().updateChangeDate(hans);
  const int frau = AddPerson("Eva", "Roth", 1);
  TEheRec rec;
  rec.Mann = mann;
  rec.Frau = frau;
  AddMarriage(rec);
  rec.Geaendert = "1999.12.00";
  db().updateMarriageChangeDate(rec);
  const Lines lines = FileLines(Export());
  const Lines person = RecordLines(lines, "@I1@");
  EXPECT_EQ(Lines(person.end() - 2, person.end()), (Lines{"1 CHAN ", "2 DATE 3 FEB 2001"}));
  const Lines family = RecordLines(lines, "@F1@");
  EXPECT_EQ(Lines(family.end() - 2, family.end()), (Lines{"1 CHAN ", "2 DATE DEC 1999"}));
}

// Inside values, each @ is doubled: "@@" is written as "@@@@". Pointers such as @F1@ and @I2@ keep
// single signs.
TEST_F(GedExportTest, AtSignsInTextsAreDoubledAndPointersAreNot) {
  TPersonDetail p;
  p.Vorname = "Anna";
  p.Geschlecht = sexFemale;
  p.Kommentar = {"Post an anna@example.ch"};
  p.Beruf = "@@";
  const int anna = AddPerson(p);
  const int hans = AddPerson("Hans", "Huber", 0);
  AddMarriage(hans, anna);
  const Lines lines = FileLines(Export());
  const Lines person = RecordLines(lines, "@I1@");
  EXPECT_NE(std::find(person.begin(), person.end(), "1 OCCU @@@@"), person.end());
  EXPECT_NE(std::find(person.begin(), person.end(), "1 NOTE Post an anna@@example.ch"), person.end());
  EXPECT_NE(std::find(person.begin(), person.end(), "1 FAMS @F1@"), person.end());
  EXPECT_EQ(RecordLines(lines, "@F1@")[1], "1 HUSB @I2@");
}

}  // namespace
