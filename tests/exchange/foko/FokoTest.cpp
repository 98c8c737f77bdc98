// The FOKO table and file on the small family: rows per surname and place,
// years from all four events, "Bek" from the religion, and the file's fixed
// fields byte for byte.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "core/Errors.h"
#include "core/Paths.h"
#include "core/TextFile.h"
#include "core/Utf8.h"
#include "core/UserStore.h"

#include "core/RunProgress.h"
#include "exchange/foko/FokoFile.h"
#include "exchange/foko/FokoTable.h"
#include "exchange/foko/FokoValueLists.h"
#include "exchange/foko/SurnameWalk.h"
#include "tests/exchange/foko/SurnameFamily.h"

namespace {

class FokoTest : public SurnameFamilyTest {
 protected:
  TSurnameRows Build(bool separatePlaces) {
    TFokoTable table(separatePlaces);
    WalkSurnamePersons(db(), TSurnameScope::WholeDatabase, 0, UnwatchedRun(),
                       [&](const TPersonDetail& p) { table.AddPerson(p); });
    table.SortRows();
    return table.Rows();
  }
};

// Name, Ort, von, bis, Anz, Bek, and the five empty code columns.
TSurnameRow Row(const char* name, const char* ort, const char* von, const char* bis, const char* anz, const char* bek) {
  return {name, ort, von, bis, anz, bek, "", "", "", "", ""};
}

TEST_F(FokoTest, RowsPerSurnameAndPlace) {
  const TSurnameRows expected = {
      Row("Lee", "", "", "", "1", ""),
      Row("Meier", "Bern", "1900", "1900", "1", ""),
      Row("Meier", "Basel", "1910", "1910", "1", ""),
      Row("Müller", "Basel", "1795", "1795", "1", "ka"),
      Row("Pfister", "Bern", "1890", "1890", "1", ""),  // burial only; the year 0000 is ignored
      Row("Schmidt", "Bern", "1790", "1850", "1", "re"),
      Row("Schmidt", "Basel", "1820", "1881", "1", ""),
  };
  EXPECT_EQ(Build(true), expected);
}

TEST_F(FokoTest, OneRowPerSurnameKeepsThePlaceOfTheFirst) {
  const TSurnameRows rows = Build(false);
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(rows[1], Row("Meier", "Bern", "1900", "1910", "2", ""));
  // Peter has no religion; the row keeps Hans's.
  EXPECT_EQ(rows[4], Row("Schmidt", "Bern", "1790", "1881", "2", "re"));
}

TEST_F(FokoTest, AnEmptyBekIsFilledByALaterPerson) {
  TFokoTable table(false);
  TPersonDetail a, b;
  a.Nachname = b.Nachname = "Huber";
  b.Religion = "evangelisch";
  table.AddPerson(a);
  table.AddPerson(b);
  EXPECT_EQ(table.Rows()[0][TFokoTable::Bek], "ev");
  EXPECT_EQ(table.Rows()[0][TFokoTable::Anz], "2");
}

TEST_F(FokoTest, FileLinesHaveTheFixedFields) {
  TSurnameRows rows = Build(true);
  rows[5][TFokoTable::Staat] = "CH";
  rows[5][TFokoTable::PlzKz] = "3000";
  rows[5][TFokoTable::Ter] = "BE";
  rows[5][TFokoTable::MK] = "A";
  rows[5][TFokoTable::MKZ] = "1";
  rows[0][TFokoTable::Name] = "Abcdefghijklmnopqrstuvwxyz0123456789";  // 36 characters, cut to 32
  const std::string path = dir.File("fokodata.txt");
  WriteFokoFile(path, rows, " 123 Verein für Familienforschung", "42");
  const std::string bytes = dir.Read("fokodata.txt");
  const std::string b25(25, ' '), b20(20, ' '), b24(24, ' ');
  const std::string expected =
      "123;42  ;Abcdefghijklmnopqrstuvwxyz012345;  ;   ;      ;" + b24 + ";   ;  ;    ;    \r\n" + "123;42  ;Meier" +
      std::string(27, ' ') + ";  ;   ;      ;Bern" + b20 + ";   ;  ;1900;1900\r\n" + "123;42  ;Meier" +
      std::string(27, ' ') + ";  ;   ;      ;Basel" + std::string(19, ' ') + ";   ;  ;1910;1910\r\n" +
      "123;42  ;M\xFCller" + std::string(26, ' ') + ";ka;   ;      ;Basel" + std::string(19, ' ') +
      ";   ;  ;1795;1795\r\n" + "123;42  ;Pfister" + b25 + ";  ;   ;      ;Bern" + b20 + ";   ;  ;1890;1890\r\n" +
      "123;42  ;Schmidt" + b25 + ";re;CH ;3000  ;Bern" + b20 + ";BE ;A1;1790;1850\r\n" + "123;42  ;Schmidt" + b25 +
      ";  ;   ;      ;Basel" + std::string(19, ' ') + ";   ;  ;1820;1881\r\n";
  EXPECT_EQ(bytes, expected);
  // 87 characters of fields and 10 separators, each line.
  for (std::size_t start = 0; start < bytes.size(); start = bytes.find("\r\n", start) + 2)
    EXPECT_EQ(bytes.find("\r\n", start) - start, 97u);
  EXPECT_EQ(FokoFileMessage(path), "FOKO-Datei " + path + " wurde erstellt.");
}

TEST(FokoAssociation, CodeUpToTheFirstBlank) {
  const struct {
    const char* gv;
    const char* code;
  } cases[] = {{"123 Verein", "123"}, {"  45   Verein  ", "45"}, {"Verein", ""}, {"", ""}};
  for (const auto& c : cases) EXPECT_EQ(FokoAssociationCode(c.gv), c.code) << c.gv;
  // A one-word association text gives three blanks in the file.
  TTransliterationNotes notes;
  EXPECT_EQ(FokoLine(TSurnameRow(11), "Verein", "", notes).substr(0, 4), "   ;");
}

TEST_F(FokoTest, AnEmptyTableGivesAnEmptyFile) {
  WriteFokoFile(dir.File("leer.txt"), {}, "1 x", "1");
  EXPECT_EQ(dir.Read("leer.txt"), "");
}

}  // namespace

namespace {

TEST(FokoValueList, CodeOfAChosenLine) {
  const struct {
    const char* line;
    const char* code;
  } cases[] = {{"ev evangelisch", "ev"}, {"CH Schweiz (Eidgenossenschaft)", "CH"}, {"ohneBeschreibung", ""}, {"", ""}};
  for (const auto& c : cases) EXPECT_EQ(FokoValueCode(c.line), c.code) << c.line;
}

TEST_F(FokoTest, ValueListsComeFromTheUsersCopyFirst) {
  const std::string program = dir.Path() + "programm/";
  std::filesystem::create_directories(program);
  EXPECT_THROW(ReadFokoValueList("foko-ter.lst", program), EInOutError);
  std::ofstream(program + "FOKO-TER.LST") << "BY Bayern\r\n";
  EXPECT_EQ(ReadFokoValueList("foko-ter.lst", program), std::vector<std::string>{"BY Bayern"});
  const std::string own = ExtractFilePath(userstore::FilePath());
  std::filesystem::create_directories(own);
  std::ofstream(own + "foko-ter.lst") << "NRW Nordrhein-Westfalen\r\nBY Bayern\r\n";
  EXPECT_EQ(ReadFokoValueList("foko-ter.lst", program),
            (std::vector<std::string>{"NRW Nordrhein-Westfalen", "BY Bayern"}));
}

}  // namespace

namespace {

// The value lists beside the program, as the build puts them there.
class ShippedValueListsTest : public CoreTest {
 protected:
  std::vector<std::string> Shipped(const std::string& name) { return ReadFokoValueList(name, ORVELIN_PROGRAM_DIR); }
};

TEST_F(ShippedValueListsTest, EveryListHasCodesThatFitTheirColumn) {
  const struct {
    const char* list;
    std::size_t width;
  } lists[] = {{"foko-bek.lst", 2}, {"foko-staat.lst", 3}, {"foko-ter.lst", 3}, {"foko-mk.lst", 1}, {"foko-mkz.lst", 1}};
  for (const auto& l : lists) {
    const std::vector<std::string> lines = Shipped(l.list);
    EXPECT_FALSE(lines.empty()) << l.list;
    for (const std::string& line : lines) {
      const std::string code = FokoValueCode(line);
      EXPECT_FALSE(code.empty()) << l.list << ": " << line;
      EXPECT_LE(utf8::Length(code), l.width) << l.list << ": " << line;
      EXPECT_GT(line.size(), code.size() + 1) << l.list << ": " << line << " has no description";
    }
  }
  // The association list is the user's to fill; it is there, so that the box opens.
  EXPECT_NO_THROW(Shipped("foko-gv.lst"));
}

TEST_F(ShippedValueListsTest, TerritoriesOfGermanySwitzerlandAndAustria) {
  const std::vector<std::string> ter = Shipped("foko-ter.lst");
  std::map<std::string, int> perCountry;
  for (const std::string& line : ter) perCountry[line.substr(line.rfind('(') + 1)]++;
  EXPECT_EQ(perCountry["D)"], 16);
  EXPECT_EQ(perCountry["CH)"], 26);
  EXPECT_EQ(perCountry["A)"], 9);
  for (const char* line : {"BY Bayern (D)", "TH Thüringen (D)", "ZH Zürich (CH)", "AI Appenzell Innerrhoden (CH)",
                           "NOE Niederösterreich (A)", "WIE Wien (A)"})
    EXPECT_NE(std::find(ter.begin(), ter.end(), line), ter.end()) << line;
  const std::vector<std::string> staat = Shipped("foko-staat.lst");
  for (const char* line : {"D Deutschland", "A Österreich", "CH Schweiz"})
    EXPECT_NE(std::find(staat.begin(), staat.end(), line), staat.end()) << line;
}

TEST_F(ShippedValueListsTest, TheBekListOffersWhatTheTableFillsInForTheStandardReligions) {
  // The table takes a religion's first two characters.
  std::set<std::string> codes;
  for (const std::string& line : Shipped("foko-bek.lst")) codes.insert(FokoValueCode(line));
  for (const std::string& religion : ReadTextLines(std::string(ORVELIN_PROGRAM_DIR) + "Religion.lst")) {
    TFokoTable table(false);
    TPersonDetail p;
    p.Nachname = "Huber";
    p.Religion = religion;
    table.AddPerson(p);
    EXPECT_TRUE(codes.contains(table.Rows()[0][TFokoTable::Bek])) << religion;
  }
}

}  // namespace
