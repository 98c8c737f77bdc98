// "ovtool import", run as the built program: what it prints, its options, the
// message list it saves, and its status and German message when it cannot.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include "core/TextFile.h"
#include "tests/core/TestSupport.h"
#include "tests/db/DbTestSupport.h"

namespace {

// Each test starts from a database made by "ovtool new" in dir/db and from f.ged, which holds two
// persons without SEX lines, one family, one birth date that cannot fit the date field and one
// _UID line. Every expectation below rests on that content.
class GedImportOvtoolTest : public CoreTest {
 protected:
  using TRun = TOvtoolResult;

  // RunOvtool runs the built program in this test's directory. The result carries the exit status
  // and the standard output and error texts that the tests inspect.
  TRun Run(const std::string& args) { return RunOvtool(dir, args); }
  // The fixture's ASSERT makes a failed "new" a fatal failure in SetUp, so gtest skips the test
  // body instead of running it against a missing database.
  void SetUp() override {
    CoreTest::SetUp();
    ASSERT_EQ(Run("new '" + dir.File("db") + "'").status, 0);
    // Counted from HEAD, the DATE line of Eva's birth is the tenth line of f.ged and TRLR the
    // fourteenth. That is where "Zeile 10" and "Gelesene Zeilen: 14" in the expectations come
    // from.
    dir.Write("f.ged",
              "0 HEAD\n1 SOUR Test\n1 CHAR UTF-8\n0 @I1@ INDI\n1 NAME Hans /Müller/\n1 _UID 17\n"
              "0 @I2@ INDI\n1 NAME Eva /Roth/\n1 BIRT\n2 DATE 31 FEB 19x0\n"
              "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n0 TRLR\n");
  }
  // The extra options are appended as they are, so each one must begin with a space, as in "
  // --ergaenzen".
  std::string Args(const std::string& more = {}) const {
    return "import '" + project_ + "' '" + dir.File("f.ged") + "'" + more;
  }
  static bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

  // dir belongs to the base class and is therefore built before this member is initialized. The
  // project file lies in the db folder that SetUp creates.
  const std::string project_ = dir.File("db/Orvelin.ov");
};

// On a terminal the progress line is cleared before every printed line, so
// that no line starts after a percent.
TEST_F(GedImportOvtoolTest, ProgressLineGivesWayToPrintedLines) {
  const std::string out = RunOvtoolOnTerminal(Args());
  // This is a carriage return followed by the ANSI sequence that erases to the end of the line.
  const std::string clear = "\r\x1b[K";
  EXPECT_TRUE(Has(out, "Verweise werden gelesen..." + clear)) << out;
  // On the terminal, each printed line ends in "\r\n".
  EXPECT_TRUE(Has(out, clear + "Zeile 10: Das Datum \"31 FEB 19x0\" von Eva Roth (@I2@) passt nicht ganz ins "
                               "Datumsfeld; es steht wie geschrieben im Eintrag \"Geburtsdatum\"\r\n"))
      << out;
  EXPECT_TRUE(Has(out, " 100 %")) << out;
  // After the final percent, the line is cleared, an empty line follows, and then the counts are
  // printed.
  EXPECT_TRUE(Has(out, clear + "\r\nNeue Personen: 2\r\n")) << out;
  // A percent is never ended by a line break; each progress line is only ever cleared.
  EXPECT_FALSE(Has(out, "%\r\n")) << out;
}

TEST_F(GedImportOvtoolTest, ImportsAndPrintsWhatTheWindowShows) {
  const TRun r = Run(Args(" --meldungsliste '" + dir.File("GedImport.txt") + "'"));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out.rfind("Datei: \n   Quelle: Test\n   Zeichensatz: UTF-8\n", 0), 0u) << r.out;
  EXPECT_TRUE(Has(r.out,
                  "\nZeile 10: Das Datum \"31 FEB 19x0\" von Eva Roth (@I2@) passt nicht ganz ins Datumsfeld; es steht "
                  "wie geschrieben im Eintrag \"Geburtsdatum\"\n"))
      << r.out;
  EXPECT_TRUE(Has(r.out, "\nGEDCOM-Datei ist eingelesen!\n"));
  // With --ignorieren, the second test's count of entries drops to 1, and the birth date as
  // written is what remains.
  EXPECT_TRUE(Has(r.out,
                  "\nNeue Personen: 2\nNeue Ehen: 1\nNeue weitere Verbindungen: 0\nNeue Multimediaeinträge: 0\n"
                  "Neue Einträge Diverses: 2\nGelesene Zeilen: 14\n"))
      << r.out;
  const std::vector<std::string> list = ReadTextLines(dir.File("GedImport.txt"));
  // The list holds four notices followed by the four lines of the closing notice. The last of
  // those closing lines therefore lands at index 7.
  ASSERT_EQ(list.size(), 8u);
  // Neither record has a SEX line: the sex its family gives is said.
  EXPECT_EQ(list[0],
            "Person Hans Müller (@I1@): ohne Geschlecht; männlich angenommen, da eine Familie ihn als Ehemann (HUSB) "
            "nennt");
  // The notices appear in the order of the file: Hans's sex comes from his HUSB line, then the
  // date on the tenth line, then Eva's sex from her WIFE line.
  EXPECT_EQ(list[1],
            "Zeile 10: Das Datum \"31 FEB 19x0\" von Eva Roth (@I2@) passt nicht ganz ins Datumsfeld; es steht wie "
            "geschrieben im Eintrag \"Geburtsdatum\"");
  EXPECT_EQ(list[2],
            "Person Eva Roth (@I2@): ohne Geschlecht; weiblich angenommen, da eine Familie sie als Ehefrau (WIFE) nennt");
  EXPECT_EQ(list[3], "Kennung _UID eines anderen Programms: 1 Zeile, nicht einzeln aufgeführt");
  EXPECT_EQ(list[7], "im Personen-Kommentar gespeichert.");
  EXPECT_TRUE(Has(Run("info '" + project_ + "'").out, "Anzahl Personen: 2\n"));
}

TEST_F(GedImportOvtoolTest, AddsToDataOnlyWhenAsked) {
  ASSERT_EQ(Run(Args()).status, 0);
  // A second plain import into a database that already holds persons is refused with status 1, and
  // nothing is added.
  const TRun refused = Run(Args());
  EXPECT_EQ(refused.status, 1);
  EXPECT_TRUE(Has(refused.err, "Die GEDCOM-Datei wurde nicht eingelesen.")) << refused.err;
  EXPECT_TRUE(Has(Run("info '" + project_ + "'").out, "Anzahl Personen: 2\n"));
  // --ergaenzen adds the file's persons again beside the old ones rather than matching them, which
  // takes the count from 2 to 4.
  const TRun merged = Run(Args(" --ergaenzen --ignorieren"));
  ASSERT_EQ(merged.status, 0) << merged.err;
  EXPECT_TRUE(Has(merged.out, "\nKennung _UID eines anderen Programms: 1 Zeile, nicht einzeln aufgeführt\n"));
  // The birth date as written is no unknown tag: it is kept.
  EXPECT_TRUE(Has(merged.out, "\nNeue Einträge Diverses: 1\n")) << merged.out;
  EXPECT_TRUE(Has(Run("info '" + project_ + "'").out, "Anzahl Personen: 4\n"));
}

TEST_F(GedImportOvtoolTest, FailuresGiveAGermanMessageAndAStatus) {
  const TRun missing = Run("import '" + project_ + "' '" + dir.File("fehlt.ged") + "'");
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.err, "Die GEDCOM-Datei \"" + dir.File("fehlt.ged") + "\" kann nicht geöffnet werden.\n");
  // Status 2 means the arguments were wrong: here an unknown option, and below a call without the
  // file argument.
  EXPECT_EQ(Run(Args(" --unbekannt")).status, 2);
  EXPECT_EQ(Run("import '" + project_ + "'").status, 2);
}

// A disk that fills while the import writes (here a limit on file sizes,
// inherited by ovtool): the reason is printed once, on standard error, and
// the database is as it was.
TEST_F(GedImportOvtoolTest, AFullDiskIsReportedOnce) {
  // The file has 20000 persons, each with a 200-character note, which is enough for the database
  // to grow past the 3000 KiB limit set below.
  std::string big = "0 HEAD\n1 CHAR UTF-8\n";
  for (int i = 1; i <= 20000; ++i)
    big += "0 @I" + std::to_string(i) + "@ INDI\n1 NAME Vorname" + std::to_string(i) + " /Name" + std::to_string(i) +
           "/\n1 NOTE " + std::string(200, 'x') + "\n";
  big += "0 TRLR\n";
  dir.Write("gross.ged", big);
  rlimit before{};
  ::getrlimit(RLIMIT_FSIZE, &before);
  // While SIGXFSZ is ignored, a write past the limit fails instead of killing the process. An
  // ignored disposition also stays ignored across exec, so ovtool inherits it.
  const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = before;
  small.rlim_cur = 3000 * 1024;
  ::setrlimit(RLIMIT_FSIZE, &small);
  // The old limit and the old handler are restored right after the run, so that the later info
  // call and other tests are not limited.
  const TRun r = Run("import '" + project_ + "' '" + dir.File("gross.ged") + "'");
  ::setrlimit(RLIMIT_FSIZE, &before);
  std::signal(SIGXFSZ, oldSignal);
  EXPECT_EQ(r.status, 1);
  const std::string unchanged = "Die GEDCOM-Datei wurde nicht eingelesen; die Datenbank ist unverändert.";
  const std::string both = r.out + r.err;
  ASSERT_NE(r.err.find(unchanged), std::string::npos) << r.err;
  // The first and last places of the message in out and err together are the same, so the message
  // was printed exactly once.
  EXPECT_EQ(both.find(unchanged), both.rfind(unchanged)) << "out:\n" << r.out << "err:\n" << r.err;
  EXPECT_NE(Run("info '" + project_ + "'").out.find("\nAnzahl Personen: 0\n"), std::string::npos);
}

}  // namespace
