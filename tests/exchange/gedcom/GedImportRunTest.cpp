// The import as a whole: the question before adding to data, one transaction
// (a failure or a cancel leaves the database as it was), the change log off,
// progress and pending messages per record, the end of the file, the message
// list and its file, and the page "Datei-Info".
#include <gtest/gtest.h>

#include "core/Configuration.h"
#include "core/TextFile.h"
#include "core/RunProgress.h"
#include "db/KeywordBatch.h"
#include "db/Keywords.h"
#include "db/PersonRows.h"
#include "tests/exchange/gedcom/GedImportTestSupport.h"

namespace {

using Lines = std::vector<std::string>;

// Fixture for the whole-run tests; threePersons_ is the small file most of them import, and
// AddStoredPerson makes the database non-empty without any import.
class GedImportRunTest : public GedImportTest {
 protected:
  // Inserts directly through db().insert and returns the id it assigned, so the cancel and failure
  // tests can check that ids continue as if no import had run.
  int AddStoredPerson(const std::string& vorname) {
    TPersonDetail p;
    p.Vorname = vorname;
    p.Nachname = "Vorher";
    db().insert(p);
    return p.Id;
  }
  // Wrapped by Ged in HEAD, the CHAR line and TRLR, this file has 13 lines: 2 header lines, 6
  // person lines, 4 family lines and the trailer, the count EmptyDatabaseIsNotAsked expects.
  const std::string threePersons_ =
      Ged("0 @I1@ INDI\n1 NAME Eins\n0 @I2@ INDI\n1 NAME Zwei\n0 @I3@ INDI\n1 NAME Drei\n"
          "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 CHIL @I3@\n");
};

TEST_F(GedImportRunTest, AsksBeforeAddingToPersons) {
  AddStoredPerson("Alt");
  // The prepared Cancel answer refuses the merge question, so Import must return before writing:
  // started stays false and no progress message appears.
  prompter.answers.push_back(PromptAnswer::Cancel);
  // Counted after the stored person, so an unchanged count proves the refused import wrote no
  // keywords.
  const int keys = db().RecordCount(TableId::Key);
  const TGedImportResult r = Import(threePersons_);
  ASSERT_EQ(prompter.asked.size(), 1u);
  EXPECT_EQ(prompter.asked[0].kind, PromptKind::Warning);
  EXPECT_EQ(prompter.asked[0].buttons, PromptButtons::YesCancel);
  EXPECT_EQ(prompter.asked[0].text, kGedMergeQuestion);
  EXPECT_FALSE(r.started);
  EXPECT_EQ(db().RecordCount(TableId::Person), 1);
  EXPECT_EQ(db().RecordCount(TableId::Key), keys);
  EXPECT_TRUE(progress.messages.empty());
}

TEST_F(GedImportRunTest, AsksBeforeAddingToMarriagesAlone) {
  // A marriage row written by raw SQL with no person rows at all, so the question must be
  // triggered by the marriage table alone.
  db().Connection().Exec("INSERT INTO " + TableName(TableId::Ehe) +
                         " (\"Id\", \"Mann\", \"Frau\", \"Verheiratet\") VALUES (1, 7, 8, 1)");
  prompter.answers.push_back(PromptAnswer::Cancel);
  EXPECT_FALSE(Import(threePersons_).started);
  EXPECT_EQ(prompter.asked.size(), 1u);
  EXPECT_EQ(db().RecordCount(TableId::Person), 0);
}

TEST_F(GedImportRunTest, EmptyDatabaseIsNotAsked) {
  const TGedImportResult r = Import(threePersons_);
  EXPECT_TRUE(prompter.asked.empty());
  EXPECT_TRUE(r.started);
  EXPECT_FALSE(r.cancelled);
  EXPECT_EQ(r.counts.persons, 3);
  EXPECT_EQ(r.counts.marriages, 1);
  EXPECT_EQ(r.lines, 13);
}

TEST_F(GedImportRunTest, WritesNoChangeLogAndRestoresTheSetting) {
  // Status receives "Person: <name>" for each person record; recording the logging flag there
  // samples it in the middle of the run, once per person.
  struct TLogWatch : TRecordedImport {
    void Status(const std::string& text) override {
      if (text.rfind("Person: ", 0) == 0) loggingDuringRun.push_back(Config->LogDBAktionen);
    }
    std::vector<bool> loggingDuringRun;
  } watch;
  // The flag must be on beforehand, otherwise false during the run and true afterwards would not
  // show a switch-off and a restore.
  ASSERT_TRUE(Config->LogDBAktionen);
  dir.Write("x.ged", threePersons_);
  TGedImport fresh(dir.File("x.ged"));
  fresh.Run(watch, &namer);
  EXPECT_EQ(watch.loggingDuringRun, (std::vector<bool>{false, false, false}));
  EXPECT_TRUE(Config->LogDBAktionen);
  EXPECT_EQ(ChangeLines(), Lines{});
  // Afterwards the operations log again.
  AddStoredPerson("Danach");
  // One insert after the run writes two change lines; the first names id 4 because the import took
  // ids 1 to 3.
  ASSERT_EQ(ChangeLines().size(), 2u);
  EXPECT_EQ(ChangeLines()[0], "Person eingefügt: [4] (Aenderung folgt implizit...)");
}

TEST_F(GedImportRunTest, CancelLeavesTheDatabaseAsItWas) {
  const int alt = AddStoredPerson("Alt");
  const int keys = db().RecordCount(TableId::Key);
  progress.cancelAfter = 3;  // asked after HEAD and each person: the third person is the last
  const TGedImportResult r = Import(threePersons_);
  EXPECT_TRUE(r.started);
  EXPECT_TRUE(r.cancelled);
  // Together with the marriage and key counts below, this shows rows already written before the
  // cancel were rolled back, not merely that the run stopped early.
  EXPECT_EQ(db().RecordCount(TableId::Person), 1);
  EXPECT_EQ(db().getPersonDetail(alt)->Vorname, "Alt");
  EXPECT_EQ(db().RecordCount(TableId::Ehe), 0);
  EXPECT_EQ(db().RecordCount(TableId::Key), keys);
  EXPECT_EQ(progress.messages.back(), "Der Import wurde abgebrochen. Die Datenbank ist unverändert.");
  EXPECT_TRUE(Config->LogDBAktionen);
  // The database works on as before.
  EXPECT_EQ(AddStoredPerson("Neu"), alt + 1);
}

TEST_F(GedImportRunTest, LargeImportKeepsTheIndexesAlsoWhenCancelled) {
  // Counts indexes with stored SQL in the main schema and the attached schema edb; indexes created
  // implicitly have no SQL and are left out.
  const auto indexes = [this] {
    int n = 0;
    for (const char* schema : {"main", "edb"}) {
      TStatement st(db().Connection(), std::string("SELECT count(*) FROM ") + schema +
                                           ".sqlite_master WHERE type = 'index' AND sql IS NOT NULL");
      st.Step();
      n += st.Int(0);
    }
    return n;
  };
  const int before = indexes();
  ASSERT_EQ(before, 12) << "nine of the person table, three of the marriage table";
  // Large enough for the import to drop the indexes while it writes.
  std::string body;
  for (int i = 1; i <= 1200; ++i)
    body += "0 @I" + std::to_string(i) + "@ INDI\n1 NAME P" + std::to_string(i) + " /X/\n";
  body += "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n";
  const std::string file = Ged(body);
  // The cancel at question 1100 comes while the 1200 persons are still being written, i.e. while
  // the indexes are dropped, so the rollback must also bring them back.
  progress.cancelAfter = 1100;
  EXPECT_TRUE(Import(file).cancelled);
  EXPECT_EQ(indexes(), before);
  EXPECT_EQ(db().RecordCount(TableId::Person), 0);

  // Clearing the recorded progress removes cancelAfter, so the second import of the same file runs
  // to the end.
  progress = TRecordedImport{};
  const TGedImportResult r = Import(file);
  EXPECT_EQ(r.counts.persons, 1200);
  EXPECT_EQ(indexes(), before);
  // The indexes serve again: children and partners are found through them.
  EXPECT_EQ(db().getPartners(*db().getPerson(1))->Count(), 1u);
  EXPECT_EQ(db().findMarriage(1, 2), 1);
}

// More persons than a keyword batch holds: their rows are written while the
// import goes on, with key.DB's indexes dropped, and a cancel after such
// writes takes them back.
TEST_F(GedImportRunTest, LargeImportGivesTheKeywordsOfABuildFromScratch) {
  // Exceeds two keyword batches by 1500 persons, so at least two batch flushes happen before the
  // import ends.
  const int persons = 2 * TKeywordBatch::kFlushEvery + 1500;
  std::string body;
  for (int i = 1; i <= persons; ++i)
    body += "0 @I" + std::to_string(i) + "@ INDI\n1 NAME Vor" + std::to_string(i) + " /Nach" +
            std::to_string(i % 50) + "/\n1 BIRT\n2 DATE 3 MAR " + std::to_string(1700 + i % 200) + "\n";
  // One family per three persons: 3f-2 is the husband, 3f-1 the wife, 3f the child; persons left
  // over after the last full triple get no family.
  for (int f = 1; 3 * f <= persons; ++f)
    body += "0 @F" + std::to_string(f) + "@ FAM\n1 HUSB @I" + std::to_string(3 * f - 2) + "@\n1 WIFE @I" +
            std::to_string(3 * f - 1) + "@\n1 CHIL @I" + std::to_string(3 * f) + "@\n";
  const std::string file = Ged(body);
  // Serialises every key row as pid|keytype|key|anzText in pid and insertion order, so two states
  // of the table compare as whole lists.
  const auto keyRows = [this] {
    TStatement st(db().Connection(), "SELECT pid, keytype, key, anzText FROM " + TableDef(TableId::Key).Qualified() +
                                         " ORDER BY pid, AutoInc");
    std::vector<std::string> rows;
    while (st.Step())
      rows.push_back(std::to_string(st.Int(0)) + "|" + std::to_string(st.Int(1)) + "|" + st.Text(2) + "|" +
                     st.Text(3));
    return rows;
  };

  // Cancelled after the first rows were written: none of them stays.
  progress.cancelAfter = persons - 100;
  EXPECT_TRUE(Import(file).cancelled);
  EXPECT_EQ(db().RecordCount(TableId::Key), 0);

  progress = TRecordedImport{};
  ASSERT_EQ(Import(file).counts.persons, persons);
  const std::vector<std::string> imported = keyRows();
  // By hand: person 12345 has its id, first name, surname and birth date
  // (12345 % 200 = 145: 3 MAR 1845).
  const std::string caption = db().getPersonDetail(12345)->listText();
  // Each expected row ends with the person's listText as anzText; the key types 1, 2, 3 and 21
  // carry id, first name, surname and birth date.
  for (const char* row : {"12345|1|12345|", "12345|2|Vor12345|", "12345|3|Nach45|", "12345|21|3.3.1845|"})
    EXPECT_NE(std::find(imported.begin(), imported.end(), row + caption), imported.end()) << row;
  // RebuildAllKeys recreates the keyword table from the stored persons; equal lists mean the
  // import wrote exactly the rows of a full rebuild in the same order.
  RebuildAllKeys(db(), UnwatchedRun());
  EXPECT_EQ(imported, keyRows());
}

TEST_F(GedImportRunTest, FailureLeavesTheDatabaseAsItWasAndSaysSo) {
  struct TFailing : TRecordedImport {
    void Status(const std::string& text) override {
      // Throwing from Status at the third person stands for a write error after two persons are
      // already stored.
      if (text == "Person: Drei") throw EInOutError("Die Platte ist voll.");
    }
  } failing;
  dir.Write("f.ged", threePersons_);
  TGedImport import(dir.File("f.ged"));
  try {
    import.Run(failing, &namer);
    FAIL() << "no error";
  } catch (const EGedImportError& e) {
    EXPECT_EQ(std::string(e.what()),
              "Die Platte ist voll.\nDie GEDCOM-Datei wurde nicht eingelesen; die Datenbank ist unverändert.");
  }
  EXPECT_EQ(db().RecordCount(TableId::Person), 0) << "the two persons read before are gone again";
  EXPECT_EQ(db().RecordCount(TableId::Key), 0);
  EXPECT_EQ(failing.messages.back(),
            "Fehler: Die Platte ist voll.\nDie GEDCOM-Datei wurde nicht eingelesen; die Datenbank ist unverändert.");
  EXPECT_TRUE(Config->LogDBAktionen);
  // Id 1 again shows the two rolled-back persons consumed no ids.
  EXPECT_EQ(AddStoredPerson("Neu"), 1);
}

TEST_F(GedImportRunTest, EveryRecordLetsPendingEventsRunAndStepsTheProgress) {
  // A limit far above the number of questions lets the recorder count them without ever
  // cancelling.
  progress.cancelAfter = 1000;  // counts the questions, never stops
  Import(threePersons_);
  EXPECT_GE(progress.eventRuns, 6) << "HEAD, three persons, the family and the trailer";
  // Equal counts mean each question to the progress is preceded by exactly one run of pending
  // events.
  EXPECT_EQ(progress.eventRuns, progress.asked) << "events run before each question";
  ASSERT_FALSE(progress.percents.empty());
  EXPECT_NE(std::find(progress.percents.begin(), progress.percents.end(), 100), progress.percents.end());
  EXPECT_EQ(progress.percents.back(), 0);
  // Only the first six values must rise; 100 appears somewhere and the final value is 0 once the
  // run ends.
  EXPECT_TRUE(std::is_sorted(progress.percents.begin(), progress.percents.begin() + 6));
}

TEST_F(GedImportRunTest, KeywordsAreThoseOfAFullRebuild) {
  Import(
      Ged("0 @I1@ INDI\n1 NAME Hans /Müller/\n1 OCCU Bäcker\n1 BIRT\n2 DATE 1 JAN 1900\n2 PLAC Zürich\n"
          "0 @I2@ INDI\n1 NAME Eva /Roth/\n"));
  // Hans, Müller, Bäcker, 1900.01.01, Eva, Roth: the ids have one character only.
  const int imported = db().RecordCount(TableId::Key);
  // Six keywords for two persons; the ids add none because, as noted, they have one character
  // only.
  EXPECT_EQ(imported, 6);
  RebuildAllKeys(db(), UnwatchedRun());
  EXPECT_EQ(db().RecordCount(TableId::Key), imported);
}

TEST_F(GedImportRunTest, ReadsOnToTheRealEndOfTheFile) {
  const TGedImportResult r = Import(
      "0 HEAD\n1 CHAR UTF-8\n0 @I1@ INDI\n1 NAME Vorne\n0 TRLR\n"
      "0 @I2@ INDI\n1 NAME Nachzügler\nKaputte Zeile ohne Stufe\n1 SEX F\n");
  EXPECT_EQ(r.counts.persons, 2);
  // SEX F is stored as Geschlecht 1.
  EXPECT_EQ(Person("Nachzügler")->Geschlecht, 1) << "the line after the broken one is read";
  EXPECT_TRUE(Said("Zeile 6: Nach der Schlusszeile TRLR folgen weitere Zeilen; sie werden auch gelesen"));
  EXPECT_TRUE(Said("Zeile 8 beginnnt nicht mit einer Zahl: \"Kaputte Zeile ohne Stufe\""));
  EXPECT_FALSE(Said("ohne Schlusszeile"));
}

TEST_F(GedImportRunTest, SaysWhenTheTrailerIsMissing) {
  Import("0 HEAD\n1 CHAR UTF-8\n0 @I1@ INDI\n1 NAME Abgeschnitten\n1 BIRT\n2 DATE 1900");
  // A date with year alone is stored with month and day 00.
  EXPECT_EQ(Person("Abgeschnitten")->Geburt, "1900.00.00");
  // The file has six lines, so the missing trailer is reported at the last line read, which also
  // lacks a line end.
  EXPECT_TRUE(Said("Zeile 6: Die Datei endet ohne Schlusszeile TRLR; sie ist vielleicht unvollständig"));
  EXPECT_TRUE(Said("Die letzte Zeile hat kein Zeilenende"));
}

TEST_F(GedImportRunTest, OtherRecordsAreNamedLineByLine) {
  // A repository's name (with its continuation) goes into the register, its telephone nowhere.
  Import(Ged("0 @R1@ REPO\n1 NAME Archiv\n2 CONT Bern\n1 PHON 031\n2 CONT 22\n0 @SUB@ SUBM\n1 NAME Ich\n"
             "0 @S1@ SOUR\n1 REPO @R1@\n"));
  EXPECT_EQ(progress.messages.at(0), "Ignoriere Tag PHON in: ");
  EXPECT_EQ(progress.messages.at(1), "Zeile 6: level=1, xRefId=, tag=PHON, value=031");
  EXPECT_EQ(progress.messages.at(2), "Ignoriere Tag CONT in: ");
  // Message 3 is the detail of the ignored CONT; message 4 is the closing one, so HEAD and SUBM
  // produce no messages.
  EXPECT_EQ(progress.messages.at(4), "GEDCOM-Datei ist eingelesen!") << "nothing about HEAD and SUBM";
}

TEST_F(GedImportRunTest, MessageListKeepsEveryLineAndIsSavedInUtf8) {
  // Moved data is found only through the messages: none may be dropped,
  // and a name outside code page 1252 is saved as it is.
  std::string repo = "0 @R1@ REPO\n";
  for (int i = 0; i < 600; ++i) repo += "1 _X Łódź " + std::to_string(i) + "\n";
  // A source points to it: a repository no one names would be kept whole.
  Import(Ged(repo + "0 @S1@ SOUR\n1 REPO @R1@\n"));
  // 600 ignored _X lines at two messages each make 1200 of the 1204.
  EXPECT_EQ(progress.messages.size(), 1204u);
  EXPECT_EQ(Last().MessageCount(), 1204);
  // The expected file is the three-byte prefix followed by every message ending in CR LF.
  std::string expected = "\xEF\xBB\xBF";
  for (const std::string& m : progress.messages) expected += m + "\r\n";
  // Written to its file during the run, and saved from there.
  const std::string written = Last().MessageFile();
  ASSERT_FALSE(written.empty());
  EXPECT_EQ(ReadFileBytes(written), expected);
  Last().SaveMessageList(dir.File("GedImport.txt"));
  const std::string bytes = dir.Read("GedImport.txt");
  ASSERT_EQ(bytes.substr(0, 3), "\xEF\xBB\xBF");
  // The final sentence plus CR LF is 36 bytes: 34 characters and the line end.
  EXPECT_EQ(bytes.substr(bytes.size() - 36), "im Personen-Kommentar gespeichert.\r\n");
  EXPECT_EQ(bytes, expected);
  // The last name is stored with its Polish letters unchanged.
  EXPECT_NE(bytes.find("value=Łódź 599\r\n"), std::string::npos);
}

// A file given beforehand receives the list as the run goes; a second run
// starts it anew, and a run that fails leaves it complete up to its error.
TEST_F(GedImportRunTest, MessageListGoesToTheFileGiven) {
  const std::string list = dir.File("liste.txt");
  // A source points to the repository: one no one names would be kept whole.
  dir.Write("a.ged", Ged("0 @R1@ REPO\n1 _X eins\n0 @S1@ SOUR\n1 REPO @R1@\n"));
  {
    TGedImport import(dir.File("a.ged"));
    import.SetMessageFile(list);
    ASSERT_TRUE(import.Run(progress, &namer).started);
    EXPECT_EQ(import.MessageFile(), list);
    const std::string first = ReadFileBytes(list);
    EXPECT_EQ(first.rfind("\xEF\xBB\xBFIgnoriere Tag _X in: \r\nZeile 4: level=1, xRefId=, tag=_X, value=eins\r\n", 0),
              0u)
        << first;
    EXPECT_NE(first.find("\r\nim Personen-Kommentar gespeichert.\r\n"), std::string::npos) << first;
    // Saving to the file that holds the list already leaves it as it is.
    import.SaveMessageList(list);
    EXPECT_EQ(ReadFileBytes(list), first);
  }
  struct TFailing : TRecordedImport {
    void Status(const std::string& text) override {
      if (text == "Person: Drei") throw EInOutError("Die Platte ist voll.");
    }
  } failing;
  dir.Write("f.ged", threePersons_);
  TGedImport import(dir.File("f.ged"));
  import.SetMessageFile(list);
  // The second run writes to the same list file and fails at the third person.
  EXPECT_THROW(import.Run(failing, &namer), EGedImportError);
  // The sexes the family gives come first, then the error; nothing of the first run.
  ASSERT_EQ(failing.messages.size(), 3u);
  std::string expected = "\xEF\xBB\xBF";
  for (const std::string& m : failing.messages) expected += m + "\r\n";
  // The file holds only this run's messages, so the run cleared what the first run wrote there.
  EXPECT_EQ(ReadFileBytes(list), expected);
  EXPECT_EQ(failing.messages.back(),
            "Fehler: Die Platte ist voll.\nDie GEDCOM-Datei wurde nicht eingelesen; die Datenbank ist unverändert.");
}

// DateiInfo is read right after construction, without Run, so the pre-scan fills it.
TEST_F(GedImportRunTest, FileInformationFromHeaderAndSubmitter) {
  dir.Write("h.ged",
            "0 HEAD\n1 SOUR Orvelin\n2 VERS 2000\n2 NAME Orvelin Stammbaum\n2 CORP Muster AG\n1 DEST ANY\n"
            "1 DATE 5 JAN 2026\n1 SUBM @S1@\n1 CHAR ANSEL\n1 FILE TEST.GED\n1 GEDC\n2 VERS 5.5\n"
            "2 FORM LINEAGE-LINKED\n1 NOTE Erste Zeile\n2 CONT Zweite Zeile\n1 _HME x\n"
            "0 @S1@ SUBM\n1 NAME Hans Muster\n1 ADDR Gasse 1\n2 CONT 3000 Bern\n1 PHON 031\n"
            "0 @I1@ INDI\n1 NAME A\n0 TRLR\n");
  TGedImport import(dir.File("h.ged"));
  // Datensätze counts the four level-0 lines HEAD, SUBM, INDI and TRLR; Zeilen counts all 24
  // lines.
  EXPECT_EQ(import.DateiInfo(), (Lines{"Datei: ",
                                       "   Quelle: Orvelin",
                                       "   Version: 2000",
                                       "   Name: Orvelin Stammbaum",
                                       "   Firma: Muster AG",
                                       "   Ziel: ANY",
                                       "   Datum: 5 JAN 2026",
                                       "   Zeichensatz: ANSEL",
                                       "   Dateiname: TEST.GED",
                                       "   GEDCOM: ",
                                       "   Version: 5.5",
                                       "   Form: LINEAGE-LINKED",
                                       "   Notiz:       Erste Zeile",
                                       "      Zweite Zeile",
                                       "   Feld _HME: x",
                                       "",
                                       "Ersteller: ",
                                       "   Name:Hans Muster",
                                       "   Adresse: Gasse 1",
                                       "      3000 Bern",
                                       "   Telefon: 031",
                                       "",
                                       "Inhalt: ",
                                       "   Personen: 1",
                                       "   Familien: 0",
                                       "   Datensätze: 4",
                                       "   Zeilen: 24",
                                       "   Gelesen als: ANSEL"}));
}

// One case: a test name suffix, the CHAR line put after HEAD (empty for none), and the expected
// ConvertDosToAnsi.
struct TDosDefault {
  const char* name;
  const char* charLine;
  bool dos;
};

class GedImportDosDefault : public GedImportTest, public ::testing::WithParamInterface<TDosDefault> {};

TEST_P(GedImportDosDefault, SetByThePreScan) {
  dir.Write("d.ged", std::string("0 HEAD\n") + GetParam().charLine + "0 TRLR\n");
  // The constructor's pre-scan sets the default: true without a CHAR line and for IBMPC, false for
  // the other four character sets.
  EXPECT_EQ(TGedImport(dir.File("d.ged")).Options().ConvertDosToAnsi, GetParam().dos);
}

INSTANTIATE_TEST_SUITE_P(Headers, GedImportDosDefault,
                         ::testing::Values(TDosDefault{"NoChar", "", true}, TDosDefault{"Ansi", "1 CHAR ANSI\n", false},
                                           TDosDefault{"Ansel", "1 CHAR ANSEL\n", false},
                                           TDosDefault{"IbmWindows", "1 CHAR IBM WINDOWS\n", false},
                                           TDosDefault{"IbmPc", "1 CHAR IBMPC\n", true},
                                           TDosDefault{"Utf8", "1 CHAR UTF-8\n", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// What the pre-scan counts it also describes, each problem with its line.
TEST_F(GedImportRunTest, ProblemsOfThePreScanAreListedWithTheirLines) {
  dir.Write("p.ged",
            "0 HEAD\n1 CHAR UTF-8\n0 @I1@ INDI\n1 NAME John /Smith/\n1 BIRT\n4 DATE 1 JAN 1900\n"
            "0 @I2@ INDI\n1 NAME Anna\n1 BIRT\n3 PLAC Bern\n0 TRLR\n");
  TGedImport import(dir.File("p.ged"));
  const Lines& info = import.DateiInfo();
  const auto at = std::find(info.begin(), info.end(), "   Meldungen beim Lesen: 2");
  ASSERT_NE(at, info.end()) << ::testing::PrintToString(info);
  // A distance of 3 means the count line and exactly its two problems end the page.
  ASSERT_EQ(info.end() - at, 3);
  EXPECT_EQ(at[1], "      Zeile 6: Stufe 4 folgt auf Stufe 1; die Zeile wird BIRT (Zeile 5) untergeordnet");
  EXPECT_EQ(at[2], "      Zeile 10: Stufe 3 folgt auf Stufe 1; die Zeile wird BIRT (Zeile 9) untergeordnet");
}

}  // namespace
