// The first reading, started on a thread when the file is chosen: handed
// over when it fits, read again when the file changed or the DOS option
// changes its texts; the same reading makes the pre-scan, with the
// pre-scan's counts and problems.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "core/Errors.h"
#include "exchange/gedcom/GedFirstReading.h"
#include "exchange/gedcom/GedcomReader.h"
#include "tests/core/TestSupport.h"
#include "tests/exchange/gedcom/ExchangeTestSupport.h"

namespace {

void Write(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// A child of one family and a note; the note's byte 0x84 is "„" in ANSI
// and "ä" in the DOS code page.
std::string File(const std::string& child) {
  return "0 HEAD\r\n1 CHAR ANSI\r\n0 " + child + " INDI\r\n1 FAMC @F1@\r\n0 @F1@ FAM\r\n1 HUSB @I2@\r\n1 CHIL " +
         child + "\r\n0 @N1@ NOTE B\x84r\r\n0 TRLR\r\n";
}

// A file of count notes, @N1@ to @Ncount@, in dir.
std::string NotesFile(TTempDir& dir, int count) {
  const std::string path = dir.File("n.ged");
  std::string bytes = "0 HEAD\r\n";
  for (int i = 1; i <= count; ++i) bytes += "0 @N" + std::to_string(i) + "@ NOTE t\r\n";
  Write(path, bytes + "0 TRLR\r\n");
  return path;
}

}  // namespace

TEST(GedFirstReading, HandsOverTheReadingMadeAheadOrReadsAgainWhenItWouldDiffer) {
  TTempDir dir;
  const std::string path = dir.File("a.ged");
  Write(path, File("@I1@"));
  {
    TGedFirstReading ahead(path);
    const TGedPrePass facts = ahead.Take(false);
    ASSERT_NE(facts.parents.Find("@I1@"), nullptr);
    EXPECT_EQ(facts.parents.Find("@I1@")->husband, "@I2@");
    ASSERT_TRUE(facts.notes.Contains("@N1@"));
    EXPECT_EQ(*facts.notes.Find("@N1@"), "B\u201Er");
    EXPECT_TRUE(facts.readAsAnsi);
  }
  {
    // The option read as DOS bytes: the texts differ, so they are read again.
    TGedFirstReading ahead(path);
    const TGedPrePass dos = ahead.Take(true);
    ASSERT_TRUE(dos.notes.Contains("@N1@"));
    EXPECT_EQ(*dos.notes.Find("@N1@"), "B\u00E4r");
  }
  {
    // The file changed after it was chosen: what the run reads is the file now.
    TGedFirstReading ahead(path);
    ahead.Wait();
    std::filesystem::last_write_time(path, std::filesystem::last_write_time(path) - std::chrono::hours(1));
    Write(path, File("@I7@"));
    const TGedPrePass facts = ahead.Take(false);
    EXPECT_EQ(facts.parents.Find("@I1@"), nullptr);
    EXPECT_NE(facts.parents.Find("@I7@"), nullptr);
  }
}

TEST(GedFirstReading, AMissingFileThrowsWhenChosen) {
  TTempDir dir;
  EXPECT_THROW(TGedFirstReading(dir.File("nicht-da.ged")), EInOutError);
}

// Problems of every kind the pre-scan reports, each where the cursor of the
// first reading counts lines otherwise (empty lines, unreadable ones): the
// pre-scan names the file's own line numbers.
TEST(GedFirstReading, MakesThePreScanOfItsReadingWithTheSameCountsAndProblems) {
  TTempDir dir;
  const std::string path = dir.File("p.ged");
  Write(path,
        "1 NOTE vor dem Kopf\r\n0 HEAD\r\n1 SOUR Prog\r\n2 VERS 3\r\n1 CHAR UTF-8\r\n\r\n"
        "0 @S1@ SUBM\r\n1 NAME Anna\r\n0 @I1@ INDI\r\nx kaputt\r\n1 BIRT\r\n3 DATE 1900\r\n"
        "0 @F1@ FAM\r\n1 CHIL @I1@\r\n2\r\n0 TRLR\r\n0 @I2@ INDI\r\n1 NAME B \xFF/C/");
  TGedFirstReading ahead(path);
  ahead.Wait();
  EXPECT_TRUE(ahead.Done());
  EXPECT_EQ(ahead.Percent(), 100);
  const TGedDateiInfo& info = ahead.Info();
  const TGedDateiInfo scanned = ScanGedcomFile(path);
  EXPECT_EQ(info.Datensaetze, scanned.Datensaetze);
  EXPECT_EQ(info.Personen, 2);
  EXPECT_EQ(info.Familien, 1);
  EXPECT_EQ(info.Zeilen, 18);
  EXPECT_EQ(info.Quelle, "Prog");
  EXPECT_EQ(info.QuelleVersion, "3");
  EXPECT_TRUE(info.HatErsteller);
  EXPECT_EQ(info.Ersteller.ChildValue("NAME"), "Anna");
  EXPECT_EQ(info.ZeichensatzAngegeben, scanned.ZeichensatzAngegeben);
  EXPECT_EQ(info.ZeichensatzGelesen, scanned.ZeichensatzGelesen);
  EXPECT_EQ(info.ProblemTexte, scanned.ProblemTexte);
  EXPECT_EQ(info.Probleme, static_cast<long>(info.ProblemTexte.size()));
  const std::vector<std::string> lines = {
      "Zeile 1: Zeile der Stufe 1 (NOTE) außerhalb eines Datensatzes übersprungen",
      "Zeile 10 beginnnt nicht mit einer Zahl: \"x kaputt\"",
      "Zeile 12: Stufe 3 folgt auf Stufe 1; die Zeile wird BIRT (Zeile 11) untergeordnet",
      "Zeile 15: Zeile ohne Tag übersprungen: \"2\"",
      "Zeile 18: Die letzte Zeile hat kein Zeilenende; die Datei ist vielleicht abgeschnitten",
  };
  for (const std::string& line : lines)
    EXPECT_NE(std::find(info.ProblemTexte.begin(), info.ProblemTexte.end(), line), info.ProblemTexte.end()) << line;
  // Said when the record after the trailer ends, at the end of the file.
  EXPECT_EQ(info.ProblemTexte.back(),
            "Zeile 17: Nach der Schlusszeile TRLR folgen weitere Datensätze; sie werden auch gelesen");
}

// On the corpus: the first reading's pre-scan is the record reader's, to
// the last problem text.
TEST(GedFirstReading, MakesTheRecordReadersPreScanOnEveryCorpusFile) {
  if (!std::filesystem::is_directory(CorpusDir())) GTEST_SKIP() << "no GEDCOM corpus at " << CorpusDir();
  for (const std::string& file : CorpusFiles()) {
    SCOPED_TRACE(file);
    const std::string path = CorpusDir() + "/" + file;
    std::vector<std::string> problems;
    TGedReader reader(path, [&problems](const TGedProblem& p) { problems.push_back(p.text); });
    long records = 0, persons = 0;
    TGedRecord record;
    while (reader.Next(record)) {
      ++records;
      if (record.Is("INDI")) ++persons;
    }
    TGedFirstReading ahead(path);
    ahead.Wait();
    const TGedDateiInfo& info = ahead.Info();
    EXPECT_EQ(info.Datensaetze, records);
    EXPECT_EQ(info.Personen, persons);
    EXPECT_EQ(info.Zeilen, reader.Lines());
    EXPECT_EQ(info.Probleme, static_cast<long>(problems.size()));
    if (problems.size() > kMaxProblemTexte) problems.resize(kMaxProblemTexte);
    EXPECT_EQ(info.ProblemTexte, problems);
    EXPECT_EQ(info.ZeichensatzGelesen, reader.Decoder().Used());
  }
}

// Asked to stop (the window closed before it read), a reading reads
// nothing; else it reads to the end and says so.
TEST(GedFirstReading, AReadingAskedToStopEndsEarly) {
  TTempDir dir;
  const std::string path = NotesFile(dir, 5000);
  TGedReadingState state;
  state.stop = true;
  const TGedPrePass facts = ReadPrePass(path, false, nullptr, &state);
  EXPECT_FALSE(facts.notes.Contains("@N1@"));
  EXPECT_EQ(state.percent, 0);
  TGedReadingState whole;
  EXPECT_TRUE(ReadPrePass(path, false, nullptr, &whole).notes.Contains("@N5000@"));
  EXPECT_EQ(whole.percent, 100);
}

// A file that opens but cannot be read fails when the reading is waited
// for, and says so again to every later question.
TEST(GedFirstReading, AFailedReadingThrowsWhenWaitedFor) {
  TTempDir dir;
  const std::string path = dir.File("ordner.ged");
  std::filesystem::create_directory(path);
  TGedFirstReading ahead(path);
  EXPECT_THROW(ahead.Wait(), EInOutError);
  EXPECT_TRUE(ahead.Done());
  EXPECT_THROW(ahead.Take(false), EInOutError);
}

// However far a stopped reading got (here mostly before it began, else
// somewhere inside the file), what the run takes afterwards is the whole file's.
TEST(GedFirstReading, ARunAfterAStopGetsTheWholeFile) {
  TTempDir dir;
  TGedFirstReading ahead(NotesFile(dir, 20000));
  ahead.Stop();
  ahead.Wait();
  EXPECT_TRUE(ahead.Take(false).notes.Contains("@N20000@"));
}
