// "ovtool export", run as the built program: what it prints, the file it
// writes with each option, and its status when it cannot.
#include <gtest/gtest.h>
#include <filesystem>

#include "core/Configuration.h"
#include "tests/exchange/gedcom/GedExportTestSupport.h"

namespace {

// Fixture for the command-line export. Each test fills the database through the base fixture's
// helpers, runs ovtool on the project through Run, and then checks the exit status, standard
// output, standard error and the file that was written.
class GedExportOvtoolTest : public GedExportTest {
 protected:
  using TRun = TOvtoolResult;

  // The database is closed first: ovtool opens it itself.
  TRun Run(const std::string& args) {
    // After the first Run, Config is empty, so later Runs in the same test skip the close and go
    // straight to RunOvtool.
    if (Config) {
      Config->CloseDatabase();
      Config.reset();
    }
    return RunOvtool(dir, args);
  }
};

TEST_F(GedExportOvtoolTest, ExportsAndPrintsTheMessages) {
  const int hans = AddPerson("Hans", "Müller", 0);
  const int anna = AddPerson("Anna", "Meier", 1);
  AddMarriage(hans, anna);
  AddPerson("Jan", "Łódź", 0, hans, anna);

  // ANSI is chosen so that the letters of "Łódź" that ANSI lacks produce a report line ahead of
  // the summary lines.
  const TRun ansi = Run("export '" + project + "' '" + dir.File("alle.ged") + "' --charset ANSI");
  ASSERT_EQ(ansi.status, 0) << ansi.err;
  // Each '\n' of the printed output is widened to "\r\n" before FileLines splits it. These are the
  // same line ends that FileLines gets from the written files.
  const std::vector<std::string> out = FileLines([&] {
    std::string s;
    for (char c : ansi.out) s += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return s;
  }());
  // There are four lines: the report for Jan, the success line, the counts, and the number of
  // replaced characters. The report goes on with a line number and details, so only its start is
  // compared.
  ASSERT_EQ(out.size(), 4u) << ansi.out;
  EXPECT_EQ(out[0].rfind("Person: Jan /Łódź/ (@I3@), Zeile ", 0), 0u) << out[0];
  EXPECT_EQ(out[1], "GEDCOM-Datei geschrieben.");
  EXPECT_EQ(out[2], "Personen: 3, Familien: 1, Elternpaare ohne Ehe: 0");
  EXPECT_EQ(out[3], "Im Zeichensatz ANSI nicht darstellbare Zeichen, durch ähnliche ersetzt: 2");
  const std::vector<std::string> lines = FileLines(dir.Read("alle.ged"));
  // lines[5] and lines[6] are the header's CHAR and FILE lines. FILE holds the target's file name
  // in capitals, so "alle.ged" becomes ALLE.GED.
  EXPECT_EQ(lines[5], "1 CHAR ANSI");
  EXPECT_EQ(lines[6], "1 FILE ALLE.GED");

  const TRun utf8 = Run("export '" + project + "' '" + dir.File("utf8.ged") + "' --charset UTF-8");
  ASSERT_EQ(utf8.status, 0) << utf8.err;
  // UTF-8 holds every letter, so nothing is reported ahead of the two summary lines.
  EXPECT_EQ(utf8.out, "GEDCOM-Datei geschrieben.\nPersonen: 3, Familien: 1, Elternpaare ohne Ehe: 0\n");
  const std::vector<TGedRecord> records = ReadRecords(dir.Read("utf8.ged"));
  // There are seven records: header, submitter, three persons, one family and the trailer.
  // records[4] is the third person, Jan.
  ASSERT_EQ(records.size(), 7u);
  EXPECT_EQ(records[0].ChildValue("CHAR"), "UTF-8");
  EXPECT_EQ(records[4].ChildValue("NAME"), "Jan /Łódź/");
}

TEST_F(GedExportOvtoolTest, SelectedPersonsComeFromTheSelectionFile) {
  AddPerson("Hans", "Müller", 0);
  AddPerson("Anna", "Meier", 1);
  // The selection file holds person ids, one per line with CR LF. Here it names only Anna, id 2.
  dir.Write("selpers.lst", "2\r\n");
  // The character set is given in lower case ("ansel") and is still accepted; the header spells it
  // "ANSEL".
  const TRun r = Run("export '" + project + "' '" + dir.File("auswahl.ged") + "' --selected --charset ansel");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "GEDCOM-Datei geschrieben.\nPersonen: 1, Familien: 0, Elternpaare ohne Ehe: 0\n");
  const std::vector<TGedRecord> records = ReadRecords(dir.Read("auswahl.ged"));
  // There are four records: header, submitter, Anna and the trailer. Anna keeps her database id in
  // the pointer @I2@ even though she is the only person exported.
  ASSERT_EQ(records.size(), 4u);
  EXPECT_EQ(records[0].ChildValue("CHAR"), "ANSEL");
  EXPECT_EQ(records[2].xref, "@I2@");
}

TEST_F(GedExportOvtoolTest, TheSubmitterComesFromTheUserSettings) {
  // The database is closed before the project file is rewritten, because ovtool takes the
  // submitter from the project's [Benutzer] section when it opens the project.
  Config->CloseDatabase();
  Config.reset();
  WriteProject(
      "[Allgemein]\nTitel=Test\n[Benutzer]\nName=Hans Muster\nTelefon=044 1\nAdresse1=Gasse 2\n"
      "Adresse2=\nAdresse3=8000 Zürich\n");
  const TRun r = Run("export '" + project + "' '" + dir.File("a.ged") + "' --charset UTF-8");
  ASSERT_EQ(r.status, 0) << r.err;
  // The empty Adresse2 still becomes an empty "2 CONT " line, so the third address line keeps its
  // place.
  EXPECT_EQ(RecordLines(FileLines(dir.Read("a.ged")), "@S1@"),
            (std::vector<std::string>{"0 @S1@ SUBM ", "1 NAME Hans Muster", "1 ADDR Gasse 2", "2 CONT ",
                                      "2 CONT 8000 Zürich", "1 PHON 044 1"}));
}

TEST_F(GedExportOvtoolTest, FailuresGiveAGermanMessageAndAStatus) {
  const TRun missing = Run("export '" + project + "' '" + dir.File("fehlt/a.ged") + "'");
  // Status 1 stands for a file or project that cannot be used. The later cases show status 2 for a
  // wrong command line. Nothing goes to standard output on failure.
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.err, "Die Datei \"" + dir.File("fehlt/a.ged") +
                             "\" kann nicht geschrieben werden. Die Datei oder das Verzeichnis existiert nicht.\n");
  EXPECT_EQ(missing.out, "");

  const TRun charset = Run("export '" + project + "' '" + dir.File("a.ged") + "' --charset EBCDIC");
  EXPECT_EQ(charset.status, 2);
  EXPECT_EQ(charset.err, "Unbekannter Zeichensatz \"EBCDIC\": möglich sind ANSI, ANSEL und UTF-8.\n");

  // A word of another command, and a known option without its value: named, then the usage.
  for (const char* slip : {"--zeichensatz utf-8", "--charset"}) {
    const TRun wrong = Run("export '" + project + "' '" + dir.File("a.ged") + "' " + slip);
    // word is slip up to its first blank, the option as the message names it: "--zeichensatz" for
    // the first slip and "--charset" for the second.
    const std::string word = std::string(slip).substr(0, std::string(slip).find(' '));
    EXPECT_EQ(wrong.status, 2) << slip;
    EXPECT_EQ(wrong.err.rfind("Unbekannte oder unvollständige Angabe \"" + word + "\".\n", 0), 0u) << wrong.err;
    EXPECT_NE(wrong.err.find("ovtool export PROJEKTDATEI DATEI.ged"), std::string::npos) << wrong.err;
    // A refused command line writes no file at all.
    EXPECT_FALSE(std::filesystem::exists(dir.File("a.ged"))) << slip;
  }

  // With the target file missing, the command line is incomplete, so only the usage is expected,
  // with status 2.
  const TRun usage = Run("export '" + project + "'");
  EXPECT_EQ(usage.status, 2);
  EXPECT_NE(usage.err.find("ovtool export PROJEKTDATEI DATEI.ged"), std::string::npos) << usage.err;

  // A project file that does not exist is a failure to open, status 1, with a message whose
  // wording is not fixed here.
  const TRun noProject = Run("export '" + dir.File("nichts.ov") + "' '" + dir.File("a.ged") + "'");
  EXPECT_EQ(noProject.status, 1);
  EXPECT_FALSE(noProject.err.empty());
}

}  // namespace
