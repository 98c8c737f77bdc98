// Each genealogical list of the small family into the text file, compared
// with its expected text (tests/data/print/), in the program and through
// "ovtool print"; ovtool's PDF, its usage and its errors.
#include <gtest/gtest.h>

#include "core/Paths.h"
#include "core/Configuration.h"
#include "core/RunProgress.h"
#include "core/TextFile.h"
#include "db/TopAncestorSearch.h"
#include "print/ListPrinters.h"
#include "tests/core/CaseName.h"
#include "tests/print/ListFixture.h"
#include "tests/print/SmallFamily.h"

namespace {

// The raw bytes of tests/data/print/<list>.txt. They are compared unchanged with the printer's
// text and with ovtool's file converted by WrittenText.
std::string Expected(const std::string& list) {
  return ReadFileBytes(std::string(ORVELIN_TEST_DATA) + "/print/" + list + ".txt");
}

// The text of a file ovtool wrote (code page 1252, CR LF) as UTF-8 with LF.
std::string WrittenText(const std::string& path) {
  // The lines "a" and "b" become "a\nb\n", and popping the last newline gives "a\nb". An empty
  // file stays empty.
  std::string text;
  for (const std::string& line : SplitLines(ReadTextFile(path))) text += line + "\n";
  if (!text.empty()) text.pop_back();
  return text;
}

// Points at the TSmallFamily field that holds the proband's id once the family is built. A null
// pointer means the probands are the top ancestors found at run time.
struct TGolden {
  const char* list;
  int TSmallFamily::*proband;  // none for the top ancestors
};

class ListGolden : public ListTest, public ::testing::WithParamInterface<TGolden> {
 protected:
  void SetUp() override {
    ListTest::SetUp();
    family = BuildSmallFamily(db());
  }
  std::vector<int> Probands() const {
    // The search takes its criteria from the person-list print options, as the list itself would.
    if (!GetParam().proband) {
      const TTopAncestorResult found =
          FindTopAncestors(*AhnenDB, TTopAncestorCriteria::FromOptions(Config->DruckPersonList), UnwatchedRun());
      return found.ids;
    }
    return {family.*GetParam().proband};
  }
  TSmallFamily family{};
};

TEST_P(ListGolden, TextFileIsTheExpectedOne) {
  EXPECT_EQ(PrintText(GetParam().list, Probands()), Expected(GetParam().list));
}

TEST_P(ListGolden, OvtoolWritesTheSameTextFile) {
  const std::string list = GetParam().list;
  std::string args = "print '" + project + "' " + list;
  if (GetParam().proband) args += " --person " + std::to_string(family.*GetParam().proband);
  // Closes the fixture's database and drops its configuration before ovtool opens the same
  // project.
  Config->CloseDatabase();
  Config.reset();
  const TOvtoolResult r = RunOvtool(dir, args + " --text '" + dir.File("liste.txt") + "'");
  ASSERT_EQ(r.status, 0) << r.err;
  // Only the top-ancestor list reports its search on standard output; lists given a person print
  // nothing there.
  EXPECT_EQ(r.out, GetParam().proband ? "" : "1 Spitzenahnen gefunden.\n");
  EXPECT_EQ(WrittenText(dir.File("liste.txt")), Expected(list));
  // Written as the program writes text files: CR LF, umlauts in 1252.
  const std::string bytes = ReadFileBytes(dir.File("liste.txt"));
  EXPECT_NE(bytes.find("\r\n"), std::string::npos);
  EXPECT_NE(bytes.find("M\xFCller"), std::string::npos);
}

// Each instance is named after its list, for example
// ListGolden.TextFileIsTheExpectedOne/vaterlinie.
INSTANTIATE_TEST_SUITE_P(Lists, ListGolden,
                         ::testing::Values(TGolden{"vorfahrenliste", &TSmallFamily::paul},
                                           TGolden{"vaterlinie", &TSmallFamily::paul},
                                           TGolden{"nachkommenliste", &TSmallFamily::jakob},
                                           TGolden{"spitzenahnen", nullptr}),
                         [](const auto& info) { return std::string(info.param.list); });

// Builds the small family, then closes the database and drops the configuration, so each test
// works with the project only through ovtool.
class OvtoolPrint : public ListTest {
 protected:
  void SetUp() override {
    ListTest::SetUp();
    family = BuildSmallFamily(db());
    Config->CloseDatabase();
    Config.reset();
  }
  TOvtoolResult Run(const std::string& args) { return RunOvtool(dir, "print '" + project + "' " + args); }
  TSmallFamily family{};
};

TEST_F(OvtoolPrint, WritesAPdfOfEveryPage) {
  // Person 7 is Paul Müller, as the expected text of the selection test shows. With one proband
  // the PDF reports a page count of 1.
  const TOvtoolResult r = Run("vorfahrenliste --person 7 --pdf '" + dir.File("a.pdf") + "'");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");  // nothing from Qt about the missing display
  const std::string pdf = ReadFileBytes(dir.File("a.pdf"));
  EXPECT_EQ(pdf.rfind("%PDF-", 0), 0u);
  EXPECT_NE(pdf.find("/Count 1"), std::string::npos);
  // Two probands: a page each.
  ASSERT_EQ(Run("vorfahrenliste --person 7 --person 6 --pdf '" + dir.File("b.pdf") + "'").status, 0);
  EXPECT_NE(ReadFileBytes(dir.File("b.pdf")).find("/Count 2"), std::string::npos);
}

TEST_F(OvtoolPrint, PrintsTheSelectedPersonsAndTakesAGenerationLimit) {
  // Selects person 7 for --selected. One generation leaves the ancestor list with the proband
  // alone.
  dir.Write("selpers.lst", "7\r\n");
  TOvtoolResult r = Run("vorfahrenliste --selected --generations 1 --text '" + dir.File("s.txt") + "'");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(WrittenText(dir.File("s.txt")),
            "Vorfahrenliste Paul Müller (03.02.1910-) [7]\n\n\n\n1) Paul Müller [7]  (03.02.1910-)");
  // The limit was for that run only.
  r = Run("vaterlinie --selected --text '" + dir.File("s.txt") + "'");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(WrittenText(dir.File("s.txt")), Expected("vaterlinie"));
}

// Across these cases, status 2 marks an unknown list, a missing or doubled output, an option of
// another list, a list that takes no persons and a list without a text file. Status 1 marks bad
// values, an unknown person and nothing to print.
struct TBadArgs {
  const char* args;
  int status;
  const char* err;  // the start of standard error
};

class OvtoolPrintArgs : public OvtoolPrint, public ::testing::WithParamInterface<TBadArgs> {};

TEST_P(OvtoolPrintArgs, AreRefused) {
  const TOvtoolResult r = Run(GetParam().args);
  EXPECT_EQ(r.status, GetParam().status);
  // Compares only the beginning of standard error, since usage text may follow the message.
  EXPECT_EQ(r.err.rfind(GetParam().err, 0), 0u) << r.err;
  EXPECT_TRUE(r.out.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Errors, OvtoolPrintArgs,
    ::testing::Values(
        TBadArgs{"ahnentafel --person 1 --text x.txt", 2, "Unbekannte Liste \"ahnentafel\".\n"},
        TBadArgs{"vorfahrenliste --person 1", 2, "Es fehlt --pdf DATEI oder --text DATEI.\nAufruf:"},
        TBadArgs{"vorfahrenliste --person 1 --text a --pdf b", 2,
                 "Unbekannte, doppelte oder unvollständige Angabe \"--pdf\" für die Liste \"vorfahrenliste\"."},
        TBadArgs{"spitzenahnen --person 1 --text x.txt", 2,
                 "Die Liste \"spitzenahnen\" nimmt keine Personen (--person, --selected)."},
        TBadArgs{"vorfahrenliste --person x --text x.txt", 1, "Ungültige Personen-Id \"x\"."},
        TBadArgs{"vorfahrenliste --person 99 --text x.txt", 1,
                 "Person konnte in der Datenbank nicht gefunden werden! (Id 99)"},
        TBadArgs{"vorfahrenliste --text x.txt", 1, "Es gibt nichts zu drucken."},
        TBadArgs{"vorfahrenliste --person 1 --generations -1 --text x.txt", 1, "Ungültige Anzahl Generationen"},
        // the calendar and the empty card have no text file
        TBadArgs{"kalender --text x.txt", 2, "Die Liste \"kalender\" kann nicht als Textdatei geschrieben werden."},
        TBadArgs{"karteikarte-leer --text x.txt", 2,
                 "Die Liste \"karteikarte-leer\" kann nicht als Textdatei geschrieben werden."},
        // lists that take no drops, options of another list
        TBadArgs{"heiratsregister --person 1 --text x.txt", 2,
                 "Die Liste \"heiratsregister\" nimmt keine Personen (--person, --selected)."},
        TBadArgs{"ortsliste --suchtext a --text x.txt", 2,
                 "Unbekannte, doppelte oder unvollständige Angabe \"--suchtext\" für die Liste \"ortsliste\"."},
        TBadArgs{"geburtsregister --vergleichen exakt --text x.txt", 1, "Ungültiger Wert \"exakt\" für --vergleichen."},
        TBadArgs{"ofb --geburt-nach 1900 --text x.txt", 1, "Ungültiger Wert \"1900\" für --geburt-nach."},
        TBadArgs{"kalender --jahr 20000 --pdf x.pdf", 1, "Ungültiger Wert \"20000\" für --jahr."}),
    NameCases(&TBadArgs::args));

TEST(OvtoolPrintUsage, NamesEveryList) {
  TTempDir dir;
  const TOvtoolResult r = RunOvtool(dir, "print");
  EXPECT_EQ(r.status, 2);
  // Every name the program knows must appear in the usage message, so a new list cannot be left
  // out of it.
  for (const std::string& name : ListPrinterNames()) EXPECT_NE(r.err.find(name), std::string::npos) << name;
}

}  // namespace

// No top ancestor found is nothing to print, as for the other lists.
TEST(OvtoolPrintEmpty, NoTopAncestorIsNothingToPrint) {
  TTempDir dir;
  // A newly created project has no persons, so the top-ancestor search finds none. The run then
  // fails with status 1 and writes no PDF.
  ASSERT_EQ(RunOvtool(dir, "new '" + dir.File("db") + "'").status, 0);
  const TOvtoolResult r =
      RunOvtool(dir, "print '" + dir.File("db/Orvelin.ov") + "' spitzenahnen --pdf '" + dir.File("a.pdf") + "'");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "0 Spitzenahnen gefunden.\n");
  EXPECT_EQ(r.err, "Es gibt nichts zu drucken.\n");
  EXPECT_FALSE(FileExists(dir.File("a.pdf")));
}
