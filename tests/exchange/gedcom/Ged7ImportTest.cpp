// GEDCOM 7.0 files read through the 5.5 import: what 7.0 says differently
// arrives in the same fields, pointers to no one make no one, and each file
// of the GEDCOM 7 test files comes back the same after a 7.0 export.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "db/KeptLines.h"
#include "db/Schema.h"
#include "db/UnlinkedRecords.h"
#include "exchange/gedcom/Ged7Import.h"
#include "exchange/gedcom/GedExport.h"
#include "exchange/gedcom/GedLineMap.h"
#include "tests/exchange/gedcom/ExchangeTestSupport.h"
#include "tests/exchange/gedcom/GedImportTestSupport.h"

namespace fs = std::filesystem;

namespace {

const char* const kSeven =
    "0 HEAD\n"
    "1 GEDC\n"
    "2 VERS 7.0\n"
    "1 SCHMA\n"
    "2 TAG _SKYPEID http://xmlns.com/foaf/0.1/skypeID\n"
    "0 @N1@ SNOTE @@Geteilte Notiz mit @ darin\n"
    "1 TRAN Shared note\n"
    "2 LANG en\n"
    "0 @I1@ INDI\n"
    "1 NAME Anna /Berg/\n"
    "1 NAME Annie /Hill/\n"
    "2 TYPE AKA\n"
    "1 SEX X\n"
    "1 SNOTE @N1@\n"
    "1 NOTE <p>Erste Zeile<br>zweite &amp; dritte</p>\n"
    "2 MIME text/html\n"
    "1 BIRT\n"
    "2 DATE 5 MAY 1900\n"
    "3 PHRASE im Mai\n"
    "1 DEAT\n"
    "2 SDATE 1960\n"
    "1 _SKYPEID anna.berg\n"
    "1 FAMC @VOID@\n"
    "1 ASSO @I2@\n"
    "2 ROLE FRIEND\n"
    "0 @I2@ INDI\n"
    "1 NAME Karl /Berg/\n"
    "1 SEX M\n"
    "1 FAMS @F1@\n"
    "0 @I3@ INDI\n"
    "1 NAME Paul /Stein/\n"
    "1 SEX M\n"
    "1 FAMS @F1@\n"
    "1 RESI Anschrift\n"
    "2 ADDR\n"
    "3 CITY Bern\n"
    "0 @F1@ FAM\n"
    "1 HUSB @I2@\n"
    "1 WIFE @I3@\n"
    "1 CHIL @VOID@\n"
    "2 PHRASE ein ungenanntes Kind\n"
    "1 MARR\n"
    "2 DATE BET 1920 AND 1922\n"
    "0 @I4@ INDI\n"
    "1 NAME @@Zeichen /Test/\n"
    "1 OBJE @O1@\n"
    "0 @O1@ OBJE\n"
    "1 FILE fotos/Anna%20Berg.jpg\n"
    "2 FORM image/jpeg\n"
    "0 TRLR\n";

class Ged7ImportTest : public GedImportTest {
 protected:
  // Every row gone, as in a new database.
  void Empty() {
    for (TableId id : AllTables()) db().Connection().Exec("DELETE FROM " + TableDef(id).Qualified());
    ClearUnlinkedRecords(db());
    ClearKeptLines(db());
  }
};

TEST_F(Ged7ImportTest, SevenFormsArriveInTheirFields) {
  Import(kSeven);
  // The child and the parents named @VOID@ are no one.
  ASSERT_EQ(AllPersons().size(), 4u) << AllMessages();
  EXPECT_TRUE(Said("CHIL @VOID@")) << AllMessages();
  EXPECT_TRUE(Said("FAMC @VOID@")) << AllMessages();

  const auto anna = Person("Anna", "Berg");
  EXPECT_EQ(anna->Geschlecht, 2);  // X: neither; the tables hold it as unknown
  std::string comment;
  for (const std::string& line : anna->Kommentar) comment += line + "\n";
  EXPECT_NE(comment.find("Geschlecht: X"), std::string::npos) << comment;
  EXPECT_NE(comment.find("@Geteilte Notiz mit @ darin"), std::string::npos) << comment;
  EXPECT_NE(comment.find("Übersetzung (en): Shared note"), std::string::npos) << comment;
  EXPECT_NE(comment.find("Erste Zeile\nzweite & dritte"), std::string::npos) << comment;
  EXPECT_EQ(comment.find("<p>"), std::string::npos) << comment;
  EXPECT_EQ(anna->Geburt, "1900.05.05");
  EXPECT_NE(comment.find("Datum im Wortlaut: im Mai"), std::string::npos) << comment;
  EXPECT_EQ(anna->Tod, "1960.00.00");
  EXPECT_EQ(anna->TodZusatz, 5);  // a sort date only
  const std::string diverses = [&] {
    std::string all;
    for (const std::string& d : DiversesOf(anna->Id)) all += d + "\n";
    return all;
  }();
  EXPECT_NE(diverses.find("Annie Hill (auch genannt)"), std::string::npos) << diverses;
  EXPECT_NE(diverses.find("anna.berg"), std::string::npos) << diverses;
  const auto links = db().getLinks(*anna);
  ASSERT_EQ(links->Count(), 1u);
  EXPECT_EQ((*links)[0].Text, "Freund");

  // Two men stay a couple.
  const auto couples = AllMarriages();
  ASSERT_EQ(couples.size(), 1u);
  const int karl = Person("Karl", "Berg")->Id, paul = Person("Paul", "Stein")->Id;
  EXPECT_EQ(couples[0].Mann + couples[0].Frau, karl + paul);
  EXPECT_NE(couples[0].Mann, couples[0].Frau);
  EXPECT_EQ(Person("Paul", "Stein")->AdressOrt, "Bern");

  const auto zeichen = Person("@Zeichen", "Test");
  const auto media = db().getMediae(*zeichen);
  ASSERT_EQ(media->Count(), 1u);
  EXPECT_EQ((*media)[0].File, "fotos/Anna Berg.jpg");
}

// The 5.5 lines read in place of a 7.0 file number differently (the header
// is made anew, CONT lines follow a note): the messages name the lines of
// the file the user chose.
TEST_F(Ged7ImportTest, MessagesNameTheLinesOfTheOriginalFile) {
  Import(
      "0 HEAD\n"                        // 1
      "1 GEDC\n"                        // 2
      "2 VERS 7.0\n"                    // 3
      "1 SCHMA\n"                       // 4
      "2 TAG _A https://a.example/a\n"  // 5
      "2 TAG _B https://a.example/b\n"  // 6
      "2 TAG _C https://a.example/c\n"  // 7
      "0 @I1@ INDI\n"                   // 8
      "1 NAME Anna /Muster/\n"          // 9
      "1 NOTE eins\n"                   // 10
      "2 CONT zwei\n"                   // 11
      "2 CONT drei\n"                   // 12
      "1 BIRT\n"                        // 13
      "2 DATE BET 1900 AND 1910\n"      // 14
      "2 _A unbekannt\n"                // 15
      "0 TRLR\n");
  EXPECT_TRUE(Said("Zeile 14: Das Datum \"BET 1900 AND 1910\"")) << AllMessages();
  // The line below the birth is kept in its place, named by its tag.
  EXPECT_TRUE(Said("Zeilen _A: 1")) << AllMessages();
  // Where the 5.5 lines have them.
  EXPECT_FALSE(Said("Zeile 12: Das Datum")) << AllMessages();
  EXPECT_FALSE(Said("Zeile 13: level=2")) << AllMessages();
}

// A file the quick reading gives up on (here at a level jump) is read
// again whole: everything arrives, the reader's message once.
TEST_F(Ged7ImportTest, AFileWithLinesToRepairIsReadWhole) {
  Import(
      "0 HEAD\n"              // 1
      "1 GEDC\n"              // 2
      "2 VERS 7.0\n"          // 3
      "0 @I1@ INDI\n"         // 4
      "1 NAME Anna /Berg/\n"  // 5
      "1 BIRT\n"              // 6
      "3 DATE 1900\n"         // 7
      "0 @I2@ INDI\n"         // 8
      "1 NAME Karl /Berg/\n"  // 9
      "1 SEX M\n"             // 10
      "0 TRLR\n");
  ASSERT_EQ(AllPersons().size(), 2u) << AllMessages();
  EXPECT_EQ(Person("Anna", "Berg")->Geburt, "1900.00.00");
  const auto count = [&](const std::string& part) {
    return std::count_if(progress.messages.begin(), progress.messages.end(),
                         [&](const std::string& m) { return m.find(part) != std::string::npos; });
  };
  EXPECT_EQ(count("Zeile 7: Stufe 3 folgt auf Stufe 1"), 1) << AllMessages();
}

// Said once, by the reading of the 7.0 file, not again by the import of
// its 5.5 form, which lacks the trailer too.
TEST_F(Ged7ImportTest, AMissingTrailerIsReportedOnce) {
  Import("0 HEAD\n1 GEDC\n2 VERS 7.0\n0 @I1@ INDI\n1 NAME Anna /Berg/\n");
  ASSERT_EQ(AllPersons().size(), 1u) << AllMessages();
  const long said = std::count_if(progress.messages.begin(), progress.messages.end(), [](const std::string& m) {
    return m.find("Die Datei endet ohne Schlusszeile TRLR") != std::string::npos;
  });
  EXPECT_EQ(said, 1) << AllMessages();
}

TEST(GedLineMap, NamesTheOriginalLineInEveryMention) {
  TGedLineMap map;
  map.Extend(1, 1);
  map.Extend(3, 0);  // made anew: keeps its own number
  map.Extend(5, 9);  // a note with its CONT line
  map.Extend(6, 12);
  EXPECT_EQ(map.InMessage("Zeile 6: x"), "Zeile 12: x");
  EXPECT_EQ(map.InMessage("Zeile 5: Zeile 4 und Zeile 2"), "Zeile 9: Zeile 9 und Zeile 2");
  EXPECT_EQ(map.InMessage("Fehler in Eintrag beginnend auf Zeile 1: x"), "Fehler in Eintrag beginnend auf Zeile 1: x");
  EXPECT_EQ(map.InMessage("Zeile 40: jenseits"), "Zeile 40: jenseits");
  EXPECT_EQ(map.InMessage("Zeile ohne Nummer, Zeile"), "Zeile ohne Nummer, Zeile");
}

// Runs of every kind one after another (lines one to one, many lines of one
// line, lines made anew, jumps back and forth), each written line asked
// against a plain list of what was extended.
TEST(GedLineMap, RunsGiveTheLineOfEveryWrittenLine) {
  const std::vector<std::pair<long, long>> extends = {
      {1, 0},  {3, 0},  {4, 1},  {5, 2},  {6, 3},   {9, 4},  {10, 5},  {11, 5},  {12, 6},  {13, 20}, {14, 21},
      {15, 7}, {16, 8}, {16, 9}, {18, 9}, {19, 10}, {20, 0}, {21, 11}, {22, 11}, {23, 12}, {26, 12}};
  TGedLineMap map;
  std::vector<long> plain;  // [written - 1] -> original, as given
  for (const auto& [written, original] : extends) {
    map.Extend(written, original);
    while (static_cast<long>(plain.size()) < written) plain.push_back(original);
  }
  for (long written = 1; written <= static_cast<long>(plain.size()); ++written) {
    const long original = plain[static_cast<std::size_t>(written - 1)];
    EXPECT_EQ(map.Original(written), original > 0 ? original : written) << "line " << written;
  }
  EXPECT_EQ(map.Original(27), 27);
  EXPECT_EQ(map.Original(0), 0);
}

TEST_F(Ged7ImportTest, OnlyAVersionSevenHeaderIsReadAsSeven) {
  dir.Write("seven.ged", kSeven);
  dir.Write("five.ged", Ged("0 @I1@ INDI\n1 NAME A /B/\n"));
  dir.Write("vers8.ged", "0 HEAD\n1 GEDC\n2 VERS 5.5.1\n0 TRLR\n");
  EXPECT_EQ(Gedcom7Version(dir.File("seven.ged")), "7.0");
  EXPECT_EQ(Gedcom7Version(dir.File("five.ged")), "");
  EXPECT_EQ(Gedcom7Version(dir.File("vers8.ged")), "");
  EXPECT_EQ(TGedImport(dir.File("seven.ged")).Info().GedcomVersion, "7.0");
}

// "name|sex|birth" of every person, sorted, and the couples by name.
std::string Persons(GedImportTest& t, const std::vector<std::unique_ptr<TPersonDetail>>& all,
                    const std::vector<TEheRec>& couples) {
  std::vector<std::string> lines;
  std::map<int, std::string> names;
  for (const auto& p : all) {
    names[p->Id] = p->Vorname + " /" + p->Nachname + "/";
    lines.push_back(names[p->Id] + "|" + std::to_string(p->Geschlecht) + "|" + p->Geburt + "|" + p->Tod);
  }
  for (const TEheRec& e : couples) lines.push_back("Ehe " + names[e.Mann] + " + " + names[e.Frau] + " " + e.Heirat);
  std::sort(lines.begin(), lines.end());
  std::string text;
  for (const std::string& l : lines) text += l + "\n";
  (void)t;
  return text;
}

TEST_F(Ged7ImportTest, EachTestFileComesBackAfterASevenExport) {
  if (!fs::is_directory(Gedcom7Dir())) GTEST_SKIP() << "the GEDCOM 7 test files are not at " << Gedcom7Dir();
  std::vector<std::string> files;
  for (const auto& e : fs::directory_iterator(Gedcom7Dir()))
    if (e.path().extension() == ".ged") files.push_back(e.path().string());
  std::sort(files.begin(), files.end());
  ASSERT_FALSE(files.empty());
  for (const std::string& file : files) {
    SCOPED_TRACE(file);
    // Each file into an empty database, exported as 7.0, read again.
    Empty();
    progress = {};
    TGedImport first(file);
    ASSERT_TRUE(first.Run(progress, &namer).started);
    const std::string before = Persons(*this, AllPersons(), AllMarriages());
    TGedExportOptions seven;
    seven.Gedcom7 = true;
    TRecordedImport exportProgress;
    RunGedExport(db(), dir.File("seven.ged"), seven, exportProgress);
    EXPECT_EQ(Gedcom7Version(dir.File("seven.ged")), "7.0");
    Empty();
    TGedImport second(dir.File("seven.ged"));
    ASSERT_TRUE(second.Run(progress, &namer).started);
    EXPECT_EQ(Persons(*this, AllPersons(), AllMarriages()), before);
  }
}

}  // namespace
