// The GEDCOM 7.0 export: every record follows the standard's grammar of
// structures (read from ../shared/gedcom7/standard), the file is UTF-8 with
// no CHAR and no CONC line and declares its extensions, and it reads back
// into the same rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <set>
#include <sstream>

#include "core/Utf8.h"
#include "db/KeptLines.h"
#include "db/Schema.h"
#include "exchange/gedcom/Ged7Export.h"
#include "exchange/gedcom/GedXref.h"
#include "exchange/gedcom/GedImport.h"
#include "tests/exchange/gedcom/ExchangeTestSupport.h"
#include "tests/exchange/gedcom/Ged7Grammar.h"
#include "tests/exchange/gedcom/GedExportTestSupport.h"
#include "tests/exchange/gedcom/GedImportTestSupport.h"

namespace fs = std::filesystem;

namespace {

std::string GrammarFile() { return Gedcom7Dir() + "/standard/grammar.gedstruct"; }

class Ged7ExportTest : public GedExportTest {
 protected:
  void SetUp() override {
    GedExportTest::SetUp();
    TPersonDetail hans;
    hans.Vorname = "Hans";
    hans.Nachname = "Müller";
    hans.Geschlecht = sexMale;
    hans.Geburt = "1900.03.05";
    hans.GeburtZusatz = 3;
    hans.GeburtOrt = "Bern";
    hans.GeburtQuelle = "KB Bern";
    hans.Taufe = "0000.03.07";  // no year: 7.0 says it as a phrase
    hans.Tod = "1970.00.00";
    hans.TodZusatz = 5;  // for sorting only
    hans.TodQuelle = "KB Bern";
    hans.Todesursache = "Herzschlag";
    hans.Bestattung = "1970.12.00";
    hans.Religion = "ev";
    hans.Beruf = "Schreiner";
    hans.KarteiNr = "K12";
    hans.Strasse = "Hauptstrasse 1";
    hans.AdressOrt = "Zürich";
    hans.Korrespondenz = true;
    hans.Telefon = "044 123";
    hans.Quelle = "@Familienbuch\nSeite 4";
    hans.Ort = "Zürich";
    hans.Buergerort = "Glarus";
    hans.Kommentar = {"@ am Anfang", "ein @ darin", "", std::string(300, 'x')};
    TPersonDetail anna;
    anna.Vorname = "Anna";
    anna.Nachname = "Meier";
    anna.Famname = "Müller";
    anna.Geschlecht = sexFemale;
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
    media.File = "C:\\Bilder\\Hans Müller.JPEG";
    db().insertMedia(media);
    TDiverses entry;
    entry.Id = hansId;
    entry.Title = "Militär";
    entry.Text = "Füsilier";
    db().insertDiverses(entry);
    TEheRec marriage;
    marriage.Mann = hansId;
    marriage.Frau = annaId;
    marriage.Verheiratet = false;
    marriage.Heirat = "1925.05.02";
    marriage.HeiratOrt = "Bern";
    AddMarriage(marriage);
    AddPerson("Fritz", "Müller", 0, hansId, annaId);
    // Two men as a couple, a person of unknown sex.
    const int karl = AddPerson("Karl", "Berg", 0), paul = AddPerson("Paul", "Stein", 0);
    AddRawMarriage(50, karl, paul);
    AddPerson("Kim", "Ohne", 2);
  }

  std::string Seven() {
    TGedExportOptions options;
    options.Gedcom7 = true;
    return Export(options, "seven.ged");
  }

  int hansId = 0, annaId = 0;
};

// The records of a 7.0 file; the reader may only say that it names no
// character set (7.0 has none to name).
std::vector<TGedRecord> Records7(const std::string& bytes) {
  TProblems problems;
  std::vector<TGedRecord> records = ReadAll(bytes, problems);
  std::erase_if(problems.list,
                [](const TGedProblem& p) { return p.text.find("keinen Zeichensatz") != std::string::npos; });
  EXPECT_EQ(problems.All(), "");
  return records;
}

// What a 7.0 file must be line by line, whatever its records.
std::vector<std::string> LineFaults(const std::string& bytes) {
  std::vector<std::string> faults;
  if (!utf8::IsValid(bytes)) faults.push_back("kein UTF-8");
  const std::regex line(R"((0|[1-9][0-9]*) (@[A-Z0-9_]+@ )?[A-Z0-9_]+( [^\r\n]+)?)");
  int n = 0;
  for (const std::string& l : FileLines(bytes)) {
    ++n;
    if (!std::regex_match(l, line)) faults.push_back(std::to_string(n) + ": " + l);
    if (l.find(" CONC") != std::string::npos && l.find(" CONC") == l.find(' ')) faults.push_back("CONC: " + l);
    if (l == "1 CHAR UTF-8") faults.push_back("CHAR: " + l);
  }
  return faults;
}

// Extension tags used and not declared under HEAD SCHMA.
std::vector<std::string> UndeclaredExtensions(const std::vector<TGedRecord>& records) {
  std::set<std::string> declared;
  if (const TGedLine* schma = records.empty() ? nullptr : records.front().Child("SCHMA"))
    for (const TGedLine& t : schma->children) declared.insert(t.value.substr(0, t.value.find(' ')));
  std::vector<std::string> faults;
  const std::function<void(const TGedLine&)> walk = [&](const TGedLine& l) {
    if (l.tag.size() > 1 && l.tag[0] == '_' && !declared.count(l.tag)) faults.push_back(l.tag);
    for (const TGedLine& c : l.children) walk(c);
  };
  for (const TGedRecord& r : records) walk(r);
  return faults;
}

// Extension tags declared under HEAD SCHMA and used nowhere in the file.
std::vector<std::string> UnusedDeclarations(const std::vector<TGedRecord>& records) {
  std::set<std::string> used;
  const std::function<void(const TGedLine&)> walk = [&](const TGedLine& l) {
    used.insert(l.tag);
    for (const TGedLine& c : l.children) walk(c);
  };
  for (std::size_t r = 1; r < records.size(); ++r) walk(records[r]);
  std::vector<std::string> faults;
  if (const TGedLine* schma = records.empty() ? nullptr : records.front().Child("SCHMA"))
    for (const TGedLine& t : schma->children)
      if (!used.count(t.value.substr(0, t.value.find(' ')))) faults.push_back(t.value);
  return faults;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const std::string& l : lines) all += l + "\n";
  return all;
}

TEST_F(Ged7ExportTest, TheFileIsSevenLineByLine) {
  const std::string bytes = Seven();
  EXPECT_EQ(Joined(LineFaults(bytes)), "");
  const std::vector<TGedRecord> records = Records7(bytes);
  ASSERT_FALSE(records.empty());
  EXPECT_EQ(records.front().Child("GEDC")->ChildValue("VERS"), "7.0");
  EXPECT_EQ(Joined(UndeclaredExtensions(records)), "");
  EXPECT_EQ(Joined(UnusedDeclarations(records)), "");
  EXPECT_NE(bytes.find("2 TAG _LEBENSORT urn:orvelin:gedcom7:_LEBENSORT\r\n"), std::string::npos) << bytes;
  EXPECT_EQ(Joined(PointerFaults(records)), "");
  // The at sign: only a leading one is doubled.
  EXPECT_NE(bytes.find("1 NOTE @@ am Anfang\r\n2 CONT ein @ darin\r\n"), std::string::npos) << bytes;
  EXPECT_NE(bytes.find("1 TITL @@Familienbuch\r\n2 CONT Seite 4\r\n"), std::string::npos) << bytes;
  // Dates 7.0 cannot say keep their text as the phrase; a sort date is one.
  EXPECT_NE(bytes.find("2 DATE\r\n3 PHRASE 7 MAR\r\n"), std::string::npos) << bytes;
  EXPECT_NE(bytes.find("1 DEAT\r\n2 SDATE 1970\r\n"), std::string::npos) << bytes;
  EXPECT_NE(bytes.find("1 FILE file:///C:/Bilder/Hans%20M%C3%BCller.JPEG\r\n2 FORM image/jpeg\r\n"), std::string::npos)
      << bytes;
  EXPECT_NE(bytes.find("2 ROLE GODP\r\n"), std::string::npos) << bytes;
}

// 7.0 has no media record without a file: the link is never lost unseen.
TEST_F(Ged7ExportTest, AMediaLinkWithoutFileIsANoteAndReported) {
  TMedia titled;
  titled.Id = annaId;
  titled.Title = "Hochzeitsbild (verschollen)";
  db().insertMedia(titled);
  TMedia bare;
  bare.Id = annaId;
  db().insertMedia(bare);
  const std::string bytes = Seven();
  const std::vector<std::string> anna = RecordLines(FileLines(bytes), IndividualXref(annaId));
  EXPECT_NE(std::find(anna.begin(), anna.end(), "1 NOTE Medium ohne Datei: Hochzeitsbild (verschollen)"), anna.end())
      << Joined(anna);
  std::string said;
  for (const std::string& m : progress.messages) said += m + "\n";
  EXPECT_NE(said.find("Person " + IndividualXref(annaId) +
                      ": das Medium \"Hochzeitsbild (verschollen)\" hat keine Datei; GEDCOM 7 kennt kein Medium "
                      "ohne Datei, es steht als Notiz"),
            std::string::npos)
      << said;
  EXPECT_NE(said.find("Person " + IndividualXref(annaId) + ": ein Medium ohne Datei und ohne Titel"), std::string::npos)
      << said;
  if (fs::exists(GrammarFile())) {
    EXPECT_EQ(Joined(TGed7Grammar(GrammarFile()).Check(Records7(bytes))), "");
  }
}

TEST_F(Ged7ExportTest, EveryRecordFollowsTheGrammar) {
  if (!fs::exists(GrammarFile())) GTEST_SKIP() << "the GEDCOM 7 grammar is not at " << GrammarFile();
  const TGed7Grammar grammar(GrammarFile());
  EXPECT_EQ(Joined(grammar.Check(Records7(Seven()))), "");
}

TEST_F(Ged7ExportTest, TheGrammarCheckFindsFaults) {
  if (!fs::exists(GrammarFile())) GTEST_SKIP() << "the GEDCOM 7 grammar is not at " << GrammarFile();
  const TGed7Grammar grammar(GrammarFile());
  // What a 5.5 export writes is no 7.0: CHAR, a source as text, RELA, two SEX.
  const std::string five =
      "0 HEAD\r\n1 GEDC\r\n2 VERS 7.0\r\n1 CHAR UTF-8\r\n0 @I1@ INDI\r\n1 SEX M\r\n1 SEX F\r\n1 SOUR Kirchenbuch\r\n"
      "1 ASSO @I1@\r\n2 RELA Pate\r\n1 BIRT\r\n2 DATE ABT 1715/16\r\n1 FAMC @F9@\r\n0 @F1@ FAM\r\n1 HUSB @F1@\r\n"
      "0 TRLR\r\n";
  const std::string faults = Joined(grammar.Check(Records7(five)));
  for (const char* part :
       {"(CHAR): darf nicht unter HEAD", "SEX steht 2-mal", "(SOUR): kein Verweis", "(RELA): darf nicht unter ASSO",
        "ROLE fehlt", "(DATE): kein Datum", "(FAMC): Verweis ins Leere", "(HUSB): @F1@ ist kein INDI"})
    EXPECT_NE(faults.find(part), std::string::npos) << part << "\n" << faults;
}

TEST_F(Ged7ExportTest, ReadBackGivesTheSameRows) {
  // A row of two men past the database's checks gets a new number when read.
  db().Connection().Exec("DELETE FROM " + TableDef(TableId::Ehe).Qualified() + " WHERE \"Id\" = 50");
  TGedExportOptions five;
  five.Charset = TGedEncoding::Utf8;
  const std::string before = Export(five, "before.ged");
  Seven();
  for (TableId id : AllTables()) db().Connection().Exec("DELETE FROM " + TableDef(id).Qualified());
  ClearKeptLines(db());
  TRecordedImport recorded;
  TGedImport import(dir.File("seven.ged"));
  ASSERT_TRUE(import.Run(recorded, nullptr).started);
  const std::string after = Export(five, "after.ged");
  // The header names the file and the day; the rest is the same.
  std::vector<std::string> a = FileLines(before), b = FileLines(after);
  std::erase_if(a, [](const std::string& l) { return l.rfind("1 FILE", 0) == 0; });
  std::erase_if(b, [](const std::string& l) { return l.rfind("1 FILE", 0) == 0; });
  EXPECT_EQ(Joined(b), Joined(a));
}

// The sample family and each GEDCOM 7 test file, read and written as 7.0.
class Ged7ExportOfFilesTest : public GedImportTest {
 protected:
  void EmptyTables() {
    for (TableId id : AllTables()) db().Connection().Exec("DELETE FROM " + TableDef(id).Qualified());
    ClearKeptLines(db());
  }
  // The database written as 7.0, its bytes.
  std::string ExportedSeven() {
    TGedExportOptions seven;
    seven.Gedcom7 = true;
    TRecordedImport exported;
    RunGedExport(db(), dir.File("out.ged"), seven, exported);
    std::ifstream in(dir.File("out.ged"), std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
};

TEST_F(Ged7ExportOfFilesTest, TheSampleAndTheTestFilesFollowTheGrammar) {
  if (!fs::exists(GrammarFile())) GTEST_SKIP() << "the GEDCOM 7 grammar is not at " << GrammarFile();
  const TGed7Grammar grammar(GrammarFile());
  for (const std::string& file : SampleAndGedcom7Files()) {
    SCOPED_TRACE(file);
    EmptyTables();
    TGedImport import(file);
    ASSERT_TRUE(import.Run(progress, &namer).started);
    const std::string bytes = ExportedSeven();
    EXPECT_EQ(Joined(LineFaults(bytes)), "");
    const std::vector<TGedRecord> records = Records7(bytes);
    EXPECT_EQ(Joined(grammar.Check(records)), "");
    EXPECT_EQ(Joined(UndeclaredExtensions(records)), "");
  }
}

// Every file of the public 5.5 corpus, read and written as 7.0: what 7.0
// does not allow where the file had it is moved where 7.0 allows it.
TEST_F(Ged7ExportOfFilesTest, EveryCorpusFileFollowsTheGrammar) {
  if (!fs::is_directory(CorpusDir())) GTEST_SKIP() << "the GEDCOM corpus is not at " << CorpusDir();
  if (!fs::exists(GrammarFile())) GTEST_SKIP() << "the GEDCOM 7 grammar is not at " << GrammarFile();
  const TGed7Grammar grammar(GrammarFile());
  const std::vector<std::string> files = CorpusFiles();
  ASSERT_GT(files.size(), 100u);
  for (const std::string& file : files) {
    SCOPED_TRACE(file);
    EmptyTables();
    ASSERT_TRUE(ImportFile(file).started);
    const std::string bytes = ExportedSeven();
    EXPECT_EQ(Joined(LineFaults(bytes)), "");
    const std::vector<std::string> faults = grammar.Check(Records7(bytes));
    // The first few name the kind; a big file repeats them thousands of times.
    EXPECT_EQ(
        Joined(std::vector<std::string>(faults.begin(), faults.begin() + std::min<std::size_t>(faults.size(), 5))), "")
        << faults.size() << " faults";
  }
}

}  // namespace

namespace {

// A change date goes into 7.0 only with an exact date; what stands below
// its date is kept with it, and the line after it is written as before.
TEST(Ged7ChangeDates, OnlyExactDatesWithWhatStandsBelowThem) {
  std::ostringstream out;
  TGed7Writer seven(out);
  const auto line = [&](int level, const char* tag, const char* value = "", const char* xref = "") {
    seven.Line(level, tag, value, xref);
  };
  line(0, "INDI", "", "@I1@");
  line(1, "CHAN");
  line(2, "DATE", "5 MAR 2020");
  line(1, "SEX", "M");
  line(0, "INDI", "", "@I2@");
  line(1, "CHAN");
  line(2, "DATE", "MAR 2020");  // no day: not exact
  line(0, "INDI", "", "@I3@");
  line(1, "CHAN");
  line(2, "DATE", "5 MAR 2020");
  line(3, "TIME", "12:00");
  line(0, "FAM", "", "@F1@");
  line(1, "CHAN");  // no date at all
  line(1, "HUSB", "@I1@");
  line(0, "TRLR");
  seven.Finish();
  EXPECT_EQ(out.str(),
            "0 @I1@ INDI\r\n1 CHAN\r\n2 DATE 5 MAR 2020\r\n1 SEX M\r\n"
            "0 @I2@ INDI\r\n"
            "0 @I3@ INDI\r\n1 CHAN\r\n2 DATE 5 MAR 2020\r\n3 TIME 12:00\r\n"
            "0 @F1@ FAM\r\n1 HUSB @I1@\r\n"
            "0 TRLR\r\n");
}

}  // namespace
