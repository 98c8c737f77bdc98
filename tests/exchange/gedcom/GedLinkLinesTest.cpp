// What stands below a NAME or a child's CHIL line stays with it, and the
// identifiers REFN, UID and EXID stay one by one with their TYPE: tables of
// cases, each imported and exported again, the exported lines equal to the
// input where the database holds them; the import's choice "Kommentar" gives
// the same file back as the free-form entries do.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <tuple>

#include "db/Citations.h"
#include "exchange/gedcom/GedExport.h"
#include "exchange/gedcom/GedXref.h"
#include "tests/core/CaseName.h"
#include "tests/exchange/gedcom/ExchangeTestSupport.h"
#include "tests/exchange/gedcom/Ged7Grammar.h"
#include "tests/exchange/gedcom/GedImportTestSupport.h"

namespace {

// Report for RunGedExport that drops each message, so an export made inside a test adds nothing to
// the fixture's recorded `progress` messages that `Said` and `AllMessages` look at.
struct TQuietExport : IGedRunReport {
  void AddMessage(const std::string&) override {}
};

// Appended to most files so that `SOUR @S1@` and `NOTE @N1@` in the cases resolve; the title is
// what the citation checks expect in `Quelle` ("Kirchenbuch Pagan: 12"), and the note's text is
// what the export writes in place of a pointer.
const char* const kRecords =
    "0 @S1@ SOUR\n1 TITL Kirchenbuch Pagan\n"
    "0 @N1@ NOTE Aus dem Brief\n";

// Suffix of the parameterized test names; `Benutzerfelder` falls to the default "InEntries". The
// value goes straight into a test name at the `Choices` suites, so each branch returns one word
// without spaces.
const char* ChoiceName(TUserDefTags choice) {
  switch (choice) {
    case TUserDefTags::Kommentar: return "InTheComment";
    case TUserDefTags::Ignorieren: return "OwnTagsIgnored";
    default: return "InEntries";
  }
}

class GedLinkLinesTest : public GedImportTest {
 protected:
  // The export of the database, line ends as "\n".
  std::string Exported(bool seven = false) {
    TGedExportOptions o;
    o.Charset = TGedEncoding::Utf8;
    o.Gedcom7 = seven;
    TQuietExport quiet;
    RunGedExport(db(), dir.File(seven ? "seven.ged" : "export.ged"), o, quiet);
    std::string out;
    for (char c : dir.Read(seven ? "seven.ged" : "export.ged"))
      if (c != '\r') out += c;
    return out;
  }
  // Concatenates the person's free-form entries and then its comment lines, each ending in "\n",
  // so one check holds wherever the chosen `UserDefTags` put the kept lines; it is "" when neither
  // holds anything.
  std::string EntriesAndComment(int id) {
    std::string all;
    for (const std::string& d : DiversesOf(id)) all += d + "\n";
    const auto person = Person(id);
    for (const std::string& line : person->Kommentar) all += line + "\n";
    return all;
  }
  // Reads the person by id. The using-declaration below brings back the by-name overloads of
  // `GedImportTest`, which this overload would otherwise hide.
  std::unique_ptr<TPersonDetail> Person(int id) { return db().getPersonDetail(id); }
  using GedImportTest::Person;
};

// Lines below the first NAME "Anna /Muster/".
struct TNameCase {
  const char* name;
  const char* lines;
  const char* exported;  // below the exported NAME; null: as written
};

// In the first case, GIVN and SURN repeat the NAME's parts but come back beside NICK. The pointed
// note is written back with the note record's text, not as `@N1@`, so its `exported` differs from
// `lines`.
const TNameCase kNames[] = {
    {"nickname beside the repeated parts", "2 GIVN Anna\n2 SURN Muster\n2 NICK Anni\n", nullptr},
    {"note", "2 NOTE Rufname laut Taufbuch\n", nullptr},
    {"pointed note", "2 NOTE @N1@\n", "2 NOTE Aus dem Brief\n"},
    {"prefix and suffix", "2 NPFX Dr.\n2 NSFX jun.\n", nullptr},
    {"name type", "2 TYPE birth\n2 _AKA Anneli\n", nullptr},
};

// Each name case runs under each of the three import choices, nine tests in all.
class GedNameLines : public GedLinkLinesTest,
                     public ::testing::WithParamInterface<std::tuple<TNameCase, TUserDefTags>> {};

TEST_P(GedNameLines, StayWithTheNameAndComeBackBelowIt) {
  const auto& [c, choice] = GetParam();
  // `options` is read by `Import`, so the choice must be set before it.
  options.UserDefTags = choice;
  Import(Ged("0 @I1@ INDI\n1 NAME Anna /Muster/\n" + std::string(c.lines) + "1 SEX F\n" + kRecords));
  const auto anna = Person("Anna");
  EXPECT_EQ(anna->Nachname, "Muster");
  const std::string kept = EntriesAndComment(anna->Id);
  // `rfind(prefix, 0) == 0` is a starts-with test: the kept text must begin with the name as
  // written, followed by its lines.
  EXPECT_EQ(kept.rfind("Name: Anna /Muster/; ", 0), 0u) << kept;
  // The only newline being the last character means exactly one entry or one comment line holds
  // all of the name's lines.
  EXPECT_EQ(kept.find('\n'), kept.size() - 1) << "one entry for all lines of the name\n" << kept;
  const std::string exported = Exported();
  // The kept lines must stand directly between the exported NAME and SEX, in their order, not
  // merely somewhere in the file.
  const std::string expected = "1 NAME Anna /Muster/\n" + std::string(c.exported ? c.exported : c.lines) + "1 SEX F\n";
  EXPECT_NE(exported.find(expected), std::string::npos) << expected << "---\n" << exported;
  // Neither a note made from the entry nor a `_DIVERSES` line may appear, so the lines are not
  // written a second time.
  EXPECT_EQ(exported.find("1 NOTE Name:"), std::string::npos) << exported;
  EXPECT_EQ(exported.find("_DIVERSES"), std::string::npos) << exported;
}

// A name's note is no tag of a program's own: with the choice "ignorieren"
// it goes into the comment.
INSTANTIATE_TEST_SUITE_P(Names, GedNameLines,
                         ::testing::Combine(::testing::ValuesIn(kNames),
                                            ::testing::Values(TUserDefTags::Benutzerfelder, TUserDefTags::Kommentar,
                                                              TUserDefTags::Ignorieren)),
                         NameCases([](const auto& p) {
                           return std::string(std::get<0>(p).name) + " " + ChoiceName(std::get<1>(p));
                         }));

// Whatever the choice, a citation of the name is the person's, placed below
// the name, and goes back there.
class GedNameCitation : public GedLinkLinesTest, public ::testing::WithParamInterface<TUserDefTags> {};

// The citation below NAME ends up in the person's `Quelle` for every choice, never in entries or
// the comment.
TEST_P(GedNameCitation, IsThePersonsPlacedBelowTheName) {
  options.UserDefTags = GetParam();
  Import(Ged("0 @I1@ INDI\n1 NAME Anna /Muster/\n2 SOUR @S1@\n3 PAGE 12\n1 SEX F\n" + std::string(kRecords)));
  const auto anna = Person("Anna");
  EXPECT_EQ(anna->Quelle, "Kirchenbuch Pagan: 12");
  // The stored placement "NAME" is what lets the export write the citation below the name instead
  // of at level 1.
  const auto cited = ReadCitations(db(), PersonSource(anna->Id, TSourceField::Quelle));
  ASSERT_EQ(cited.size(), 1u);
  EXPECT_EQ(cited[0].placement, "NAME");
  EXPECT_EQ(EntriesAndComment(anna->Id), "");
  const std::string exported = Exported();
  // The export gives the source its own pointer, `@Q1@` here rather than the file's `@S1@`.
  EXPECT_NE(exported.find("1 NAME Anna /Muster/\n2 SOUR @Q1@\n3 PAGE 12\n1 SEX F\n"), std::string::npos) << exported;
}

INSTANTIATE_TEST_SUITE_P(Choices, GedNameCitation,
                         ::testing::Values(TUserDefTags::Benutzerfelder, TUserDefTags::Kommentar,
                                           TUserDefTags::Ignorieren),
                         [](const auto& info) { return ChoiceName(info.param); });

// GIVN and SURN that only repeat the NAME's parts leave no entry and are not written back; the
// NAME is followed directly by SEX.
TEST_F(GedLinkLinesTest, PartsThatOnlyRepeatTheNameMakeNoEntry) {
  Import(Ged("0 @I1@ INDI\n1 NAME Anna /Muster/\n2 GIVN Anna\n2 SURN Muster\n1 SEX F\n"));
  EXPECT_EQ(DiversesOf(Person("Anna")->Id), std::vector<std::string>{});
  EXPECT_NE(Exported().find("1 NAME Anna /Muster/\n1 SEX F\n"), std::string::npos);
}

// A second NAME becomes an entry "Weiterer Name", with its TYPE shown as "Art" and its citation
// stored as the entry's `Quelle`; the export rebuilds the NAME with both lines below it.
TEST_F(GedLinkLinesTest, AFurtherNameKeepsItsLines) {
  Import(Ged("0 @I1@ INDI\n1 NAME Anna /Muster/\n1 NAME Anni /Hill/\n2 TYPE aka\n2 SOUR @S1@\n1 SEX F\n" +
             std::string(kRecords)));
  const auto anna = Person("Anna");
  EXPECT_EQ(DiversesOf(anna->Id), std::vector<std::string>{"Weiterer Name: Anni /Hill/; Art: aka"});
  // The name's citation is its entry's.
  EXPECT_EQ((*db().getDiverse(*anna))[0].Quelle, "Kirchenbuch Pagan");
  const std::string exported = Exported();
  EXPECT_NE(exported.find("1 NAME Anni /Hill/\n2 TYPE aka\n2 SOUR @Q1@\n"), std::string::npos) << exported;
}

// A family whose CHIL line has lines below it; unmarried, the parents of
// the child only, named as the export names such a family.
std::string Family(const std::string& childLines, bool married) {
  // The married case also gets a MARR; otherwise the two family texts differ only in the family's
  // pointer.
  const std::string f = married ? "@F1@" : "@F1_2@";
  return "0 @I1@ INDI\n1 NAME Otto /Muster/\n1 SEX M\n1 FAMS " + f +
         "\n"
         "0 @I2@ INDI\n1 NAME Berta /Muster/\n1 SEX F\n1 FAMS " +
         f +
         "\n"
         "0 @I3@ INDI\n1 NAME Kind /Muster/\n1 SEX F\n1 FAMC " +
         f + "\n0 " + f + " FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 CHIL @I3@\n" + childLines +
         (married ? "1 MARR\n2 DATE 1900\n" : "") + kRecords;
}

struct TChildCase {
  const char* name;
  const char* lines;
  const char* exported;  // null: as written
  bool married;
};

// For the note and citation case, the export writes the citation below CHIL as text, "title,
// page", in place of the pointer and its PAGE line.
const TChildCase kChildren[] = {
    {"relation to father and mother", "2 _FREL Natural\n2 _MREL Adopted\n", nullptr, true},
    {"note and citation", "2 NOTE Laut Taufbuch\n2 SOUR @S1@\n3 PAGE 4\n",
     "2 NOTE Laut Taufbuch\n2 SOUR Kirchenbuch Pagan, 4\n", true},
    {"pedigree and preference", "2 PEDI adopted\n2 _PREF Y\n", nullptr, true},
    // Parents without a marriage are written as a family of their own.
    {"parents without marriage", "2 _FREL Natural\n", nullptr, false},
};

class GedChildLines : public GedLinkLinesTest, public ::testing::WithParamInterface<TChildCase> {};

TEST_P(GedChildLines, StayWithTheChildAndComeBackBelowItsChil) {
  const TChildCase& c = GetParam();
  Import(Ged(Family(c.lines, c.married)));
  // Child lines never land in the family's comment; without a marriage no family record is stored
  // at all, yet the child still gets Otto as father.
  for (const TEheRec& m : AllMarriages()) EXPECT_EQ(m.Kommentar, std::vector<std::string>{});
  EXPECT_EQ(AllMarriages().size(), c.married ? 1u : 0u);
  const auto kind = Person("Kind");
  EXPECT_EQ(kind->Vater, Person("Otto")->Id);
  const std::vector<std::string> entries = DiversesOf(kind->Id);
  // All the CHIL lines make one entry, and that entry is marked as belonging to the family of
  // origin.
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].rfind("Herkunftsfamilie: ", 0), 0u) << entries[0];
  const std::string exported = Exported();
  // `IndividualXref` gives the pointer the export writes for the child, so the expected text is
  // its CHIL line followed by the kept lines.
  const std::string expected =
      "1 CHIL " + IndividualXref(kind->Id) + "\n" + std::string(c.exported ? c.exported : c.lines);
  EXPECT_NE(exported.find(expected), std::string::npos) << expected << "---\n" << exported;
  // The entry's label must not reach the file: the lines come back only below CHIL.
  EXPECT_EQ(exported.find("Herkunftsfamilie"), std::string::npos) << exported;
}

// 7.0 allows only PHRASE and extensions below CHIL: anything else goes into a
// note of the family, so the file keeps to the grammar and loses no value.
TEST_P(GedChildLines, SevenKeepsEveryValueWithinTheGrammar) {
  const TChildCase& c = GetParam();
  Import(Ged(Family(c.lines, c.married)));
  const std::string seven = Exported(true);
  std::istringstream lines(c.exported ? c.exported : c.lines);
  for (std::string line; std::getline(lines, line);) {
    // The value is the text after the level and the tag, e.g. "2 NOTE Laut Taufbuch": the first
    // space from index 2 is at 6, giving "Laut Taufbuch". Each value must appear somewhere in the
    // 7.0 file, wherever the grammar put it.
    const std::string value = line.substr(line.find(' ', 2) + 1);
    EXPECT_NE(seven.find(value), std::string::npos) << value << "---\n" << seven;
  }
  const std::string grammar = Gedcom7Dir() + "/standard/grammar.gedstruct";
  // Without the grammar file the value checks above still count, and only the grammar check is
  // skipped.
  if (!std::filesystem::exists(grammar)) GTEST_SKIP() << "no GEDCOM 7 grammar at " << grammar;
  TProblems problems;
  std::string faults;
  // `ReadAll` parses the exported text, and each fault `Check` returns becomes one line, so ""
  // means the file keeps to the grammar.
  for (const std::string& f : TGed7Grammar(grammar).Check(ReadAll(seven, problems))) faults += f + "\n";
  EXPECT_EQ(faults, "") << seven;
}

INSTANTIATE_TEST_SUITE_P(Children, GedChildLines, ::testing::ValuesIn(kChildren), NameCases(&TChildCase::name));

class GedChildLinesWithoutEntries : public GedLinkLinesTest, public ::testing::WithParamInterface<TUserDefTags> {};

// With these choices the child's lines go to the child's comment as one line, with `_FREL` shown
// as "Beziehung zum Vater"; the marriage's comment and the child's entries stay empty.
TEST_P(GedChildLinesWithoutEntries, GoToTheChildsComment) {
  options.UserDefTags = GetParam();
  Import(Ged(Family("2 _FREL Natural\n", true)));
  EXPECT_EQ(AllMarriages().at(0).Kommentar, std::vector<std::string>{});
  EXPECT_EQ(Person("Kind")->Kommentar, std::vector<std::string>{"Herkunftsfamilie: Beziehung zum Vater: Natural"});
  EXPECT_EQ(DiversesOf(Person("Kind")->Id), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Choices, GedChildLinesWithoutEntries,
                         ::testing::Values(TUserDefTags::Kommentar, TUserDefTags::Ignorieren),
                         [](const auto& info) { return std::string(ChoiceName(info.param)); });

// The first FAMC's family gives the plain "Herkunftsfamilie" entry, and the second is labelled
// "(weitere)" with its pointer. The entries come in that order.
TEST_F(GedLinkLinesTest, TheChildLinesOfASecondFamilyAreKeptUnderTheirFamily) {
  Import(Ged("0 @I3@ INDI\n1 NAME Kind /Muster/\n1 FAMC @F1@\n2 PEDI birth\n1 FAMC @F2@\n2 PEDI adopted\n"
             "0 @I1@ INDI\n1 NAME Otto /Muster/\n1 SEX M\n0 @I4@ INDI\n1 NAME Paul /Pflege/\n1 SEX M\n"
             "0 @F1@ FAM\n1 HUSB @I1@\n1 CHIL @I3@\n2 _FREL Natural\n"
             "0 @F2@ FAM\n1 HUSB @I4@\n1 CHIL @I3@\n2 _FREL Adopted\n"));
  EXPECT_EQ(DiversesOf(Person("Kind")->Id),
            (std::vector<std::string>{"Herkunftsfamilie: Beziehung zum Vater: Natural",
                                      "Herkunftsfamilie (weitere) F2: Beziehung zum Vater: Adopted"}));
}

// Identifiers of the person, each with its TYPE.
struct TIdCase {
  const char* name;
  const char* lines;
  std::vector<std::string> five;   // in the 5.5 export
  std::vector<std::string> seven;  // in the 7.0 export
  // A REFN without TYPE becomes the card number; of two, the first is taken, and one with a TYPE
  // leaves the card number "".
  const char* karteiNr;
};

// Whichever version the file was, 5.5 writes UID and EXID as `_UID` and `_EXID`, and 7.0 writes
// them without the underscore; TYPE stays below its own identifier.
const TIdCase kIds[] = {
    {"refn with type", "1 REFN 12\n2 TYPE Kirchenbuch\n", {"1 REFN 12\n2 TYPE Kirchenbuch\n"},
     {"1 REFN 12\n2 TYPE Kirchenbuch\n"}, ""},
    {"plain refn is the card number", "1 REFN 12\n", {"1 REFN 12\n"}, {"1 REFN 12\n"}, "12"},
    {"two refn", "1 REFN 12\n1 REFN A7\n", {"1 REFN 12\n", "1 REFN A7\n"}, {"1 REFN 12\n", "1 REFN A7\n"}, "12"},
    {"uid of a 5.5 file", "1 _UID 8A3F0C\n", {"1 _UID 8A3F0C\n"}, {"1 UID 8A3F0C\n"}, ""},
    {"uid of a 7.0 file", "1 UID 8A3F0C\n", {"1 _UID 8A3F0C\n"}, {"1 UID 8A3F0C\n"}, ""},
    {"exid with type", "1 EXID 123\n2 TYPE http://example.com/ids\n", {"1 _EXID 123\n2 TYPE http://example.com/ids\n"},
     {"1 EXID 123\n2 TYPE http://example.com/ids\n"}, ""},
    {"two exid", "1 EXID 1\n2 TYPE http://a.example\n1 EXID 2\n2 TYPE http://b.example\n",
     {"1 _EXID 1\n2 TYPE http://a.example\n1 _EXID 2\n2 TYPE http://b.example\n"},
     {"1 EXID 1\n2 TYPE http://a.example\n1 EXID 2\n2 TYPE http://b.example\n"}, ""},
};

class GedIdentifiers : public GedLinkLinesTest,
                       public ::testing::WithParamInterface<std::tuple<TIdCase, TUserDefTags>> {};

TEST_P(GedIdentifiers, AreKeptOneByOneAndComeBack) {
  const auto& [c, choice] = GetParam();
  options.UserDefTags = choice;
  Import(Ged("0 @I1@ INDI\n1 NAME Anna /Muster/\n1 SEX F\n" + std::string(c.lines)));
  EXPECT_EQ(Person("Anna")->KarteiNr, c.karteiNr);
  const std::string five = Exported(false), seven = Exported(true);
  for (const std::string& part : c.five) EXPECT_NE(five.find(part), std::string::npos) << part << "---\n" << five;
  for (const std::string& part : c.seven) EXPECT_NE(seven.find(part), std::string::npos) << part << "---\n" << seven;
  // The labels of the entries that hold the identifiers must not be written as text.
  EXPECT_EQ(five.find("Kennung"), std::string::npos) << five;
  EXPECT_EQ(five.find("Referenznummer"), std::string::npos) << five;
  const std::string grammar = Gedcom7Dir() + "/standard/grammar.gedstruct";
  // Unlike the child lines test, a missing grammar file only leaves this check out, and the test
  // is not skipped.
  if (std::filesystem::exists(grammar)) {
    std::string faults;
    TProblems problems;
    for (const std::string& f : TGed7Grammar(grammar).Check(ReadAll(seven, problems))) faults += f + "\n";
    EXPECT_EQ(faults, "");
  }
}

// Only `Benutzerfelder` and `Kommentar` are combined here.
INSTANTIATE_TEST_SUITE_P(Identifiers, GedIdentifiers,
                         ::testing::Combine(::testing::ValuesIn(kIds),
                                            ::testing::Values(TUserDefTags::Benutzerfelder, TUserDefTags::Kommentar)),
                         NameCases([](const auto& p) {
                           return std::string(std::get<0>(p).name) + " " + ChoiceName(std::get<1>(p));
                         }));

// A 7.0 file's identifiers, read and written as 7.0 again.
TEST_F(GedLinkLinesTest, SevenIdentifiersComeBackInSeven) {
  const std::string lines =
      "1 REFN K-12\n2 TYPE Kartei\n1 UID 0F7A33C1-2B4D-4E1F-9A6B-1C2D3E4F5A6B\n"
      "1 EXID 123\n2 TYPE https://example.com/ids\n";
  // A header of its own instead of `Ged`, so that the file is read as 7.0 and a plain `UID` and
  // `EXID` are its standard tags.
  Import("0 HEAD\n1 GEDC\n2 VERS 7.0\n0 @I1@ INDI\n1 NAME Anna /Muster/\n1 SEX F\n" + lines + "0 TRLR\n");
  // Three entries, in the file's order, each labelled with its tag and showing its TYPE as "Art".
  EXPECT_EQ(DiversesOf(Person("Anna")->Id),
            (std::vector<std::string>{"Referenznummer (REFN): K-12; Art: Kartei",
                                      "Kennung (UID): 0F7A33C1-2B4D-4E1F-9A6B-1C2D3E4F5A6B",
                                      "Kennung (EXID): 123; Art: https://example.com/ids"}));
  const std::string seven = Exported(true);
  // The three identifiers come back as one block, in order and with their TYPE lines, exactly as
  // read.
  EXPECT_NE(seven.find(lines), std::string::npos) << seven;
}

}  // namespace
