// Surnames and places in several scripts: every FOKO line keeps its 97
// characters and every field its columns, the Tiny Tafel lines keep their
// code and year columns with a code from the name as written, and the
// export says once which texts it spelt differently.
#include <gtest/gtest.h>

#include "core/CodePage.h"
#include "core/RunProgress.h"
#include "core/TextFile.h"
#include "exchange/foko/FokoFile.h"
#include "exchange/foko/FokoTable.h"
#include "exchange/foko/SurnameWalk.h"
#include "exchange/foko/TinyTafelFile.h"
#include "exchange/foko/TinyTafelTable.h"
#include "tests/db/DbTestSupport.h"

namespace {

struct ScriptName {
  const char* surname;
  const char* place;
  const char* year;
  const char* writtenName;   // as the files spell it, worked out by hand
  const char* writtenPlace;
  const char* soundex;
};

const ScriptName kNames[] = {
    {"Łukasiewicz", "Łódź", "1850", "Lukasiewicz", "Lodz", "L200"},
    {"王", "北京", "1900", "?", "??", "?000"},
    {"Щербаков", "Москва", "1880", "Shcherbakov", "Moskva", "S261"},
    {"Παπαδόπουλος", "Αθήνα", "1870", "Papadopoylos", "Athina", "P131"},
    {"Nguyễn", "Hà Nội", "1920", "Nguyen", "Ha Noi", "N250"},
    {"Müller", "Zürich", "1795", "Müller", "Zürich", "M460"},
};

class ScriptNamesTest : public DbTest {
 protected:
  void SetUp() override {
    DbTest::SetUp();
    for (const ScriptName& n : kNames) {
      TPersonDetail p;
      p.Vorname = "X";
      p.Nachname = n.surname;
      p.Ort = p.GeburtOrt = n.place;
      p.Geburt = std::string(n.year) + ".01.01";
      db().insert(p);
    }
  }
  template <class Table>
  TSurnameRows Build(Table& table) {
    WalkSurnamePersons(db(), TSurnameScope::WholeDatabase, 0, UnwatchedRun(),
                       [&](const TPersonDetail& p) { table.AddPerson(p); });
    table.SortRows();
    return table.Rows();
  }
  // The file's lines, still in 1252, one byte a character.
  std::vector<std::string> Lines(const std::string& name) {
    std::vector<std::string> lines;
    const std::string bytes = dir.Read(name);
    for (std::size_t start = 0; start < bytes.size();) {
      const std::size_t end = bytes.find("\r\n", start);
      lines.push_back(bytes.substr(start, end - start));
      start = end + 2;
    }
    return lines;
  }
  static std::string Padded(const std::string& utf8, std::size_t width) {
    std::string bytes = cp1252::FromUtf8(utf8);
    return bytes + std::string(width - bytes.size(), ' ');
  }
};

TEST_F(ScriptNamesTest, FokoLinesKeepTheirFieldsInEveryScript) {
  TFokoTable table(true);
  Build(table);
  const std::string changed = WriteFokoFile(dir.File("foko.txt"), table.Rows(), "123 Verein", "42");
  const std::vector<std::string> lines = Lines("foko.txt");
  ASSERT_EQ(lines.size(), std::size(kNames));
  for (const ScriptName& n : kNames) {
    const std::string name = Padded(n.writtenName, 32);
    const auto line = std::find_if(lines.begin(), lines.end(),
                                   [&](const std::string& l) { return l.substr(9, 32) == name; });
    ASSERT_NE(line, lines.end()) << n.surname;
    EXPECT_EQ(line->size(), 97u) << n.surname;
    EXPECT_EQ(std::count(line->begin(), line->end(), ';'), 10) << n.surname;
    // "gv;mnr;" 9, name 32 + 1, Bek 2 + 1, Staat 3 + 1, PLZ-KZ 6 + 1: the place at 56.
    EXPECT_EQ(line->substr(56, 24), Padded(n.writtenPlace, 24)) << n.surname;
    EXPECT_EQ(line->substr(88, 4), n.year) << n.surname;
    EXPECT_EQ(line->substr(93, 4), n.year) << n.surname;
  }
  // Said once, each changed text once; the untouched Müller not at all.
  EXPECT_EQ(changed.rfind("10 Einträge enthalten Zeichen", 0), 0u) << changed;
  for (const char* shown : {"Łukasiewicz als Lukasiewicz", "Łódź als Lodz", "王 als ?", "北京 als ??",
                            "Щербаков als Shcherbakov", "Hà Nội als Ha Noi"}) {
    const std::size_t at = changed.find(shown);
    EXPECT_NE(at, std::string::npos) << shown;
    EXPECT_EQ(changed.find(shown, at + 1), std::string::npos) << shown;
  }
  EXPECT_EQ(changed.find("Müller"), std::string::npos);
  EXPECT_NE(changed.find("stehen als \"?\""), std::string::npos);
}

TEST_F(ScriptNamesTest, TinyTafelLinesKeepTheirColumnsInEveryScript) {
  TTinyTafelTable table;
  const TSurnameRows rows = Build(table);
  for (const ScriptName& n : kNames) {
    const auto row = std::find_if(rows.begin(), rows.end(),
                                  [&](const TSurnameRow& r) { return r[TTinyTafelTable::Name] == n.surname; });
    ASSERT_NE(row, rows.end()) << n.surname;
    EXPECT_EQ((*row)[TTinyTafelTable::SoundexCode], n.soundex) << n.surname;  // the grid keeps the name as it is
  }
  TTinyTafelSender sender;
  sender.Name = "Анна Петрова";
  const std::string changed = WriteTinyTafelFile(dir.File("t.ttf"), rows, sender);
  const std::vector<std::string> lines = Lines("t.ttf");
  ASSERT_EQ(lines.size(), 3 + std::size(kNames) + 1);
  EXPECT_EQ(lines[0], "N Anna Petrova");
  EXPECT_EQ(lines[2], "Z 6");
  for (const ScriptName& n : kNames) {
    const std::string head = std::string(n.soundex) + " " + n.year + " " + n.year + " ";
    const auto line = std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.starts_with(head); });
    ASSERT_NE(line, lines.end()) << n.surname;
    EXPECT_EQ(line->substr(15), cp1252::FromUtf8(std::string(n.writtenName) + "\\" + n.writtenPlace + "/" +
                                                 n.writtenPlace))
        << n.surname;
  }
  EXPECT_NE(changed.find("Анна Петрова als Anna Petrova"), std::string::npos) << changed;
}

TEST_F(ScriptNamesTest, TinyTafelHeadersAndTextsDoNotBreakTheLayout) {
  TSurnameRow row(TTinyTafelTable::kColumns);
  row[TTinyTafelTable::Name] = "Meier/Maier";
  row[TTinyTafelTable::SoundexCode] = "M600";
  row[TTinyTafelTable::Von] = "1700";
  row[TTinyTafelTable::OrtVon] = "Frankfurt/Main";
  row[TTinyTafelTable::Anzahl] = "1";
  TSurnameRow noYears(TTinyTafelTable::kColumns);
  noYears[TTinyTafelTable::Name] = "Lee";
  noYears[TTinyTafelTable::SoundexCode] = "L000";
  TTinyTafelSender sender;
  sender.Name = "Erika Muster-Beispielfrau von Oberhausen";  // 40 characters
  TTransliterationNotes notes;
  const std::vector<std::string> lines = TinyTafelLines({row, noYears}, sender, "2026.12.11", notes);
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "N Erika Muster-Beispielfrau von Oberh",  // 35 characters of text
                       "F Orvelin 2.1",
                       "Z 2",
                       // A slash would end the name and start a place for a reader.
                       "M600 1700      Meier-Maier\\Frankfurt-Main",
                       "L000           Lee",
                       "W 11 DEC 2026",
                   }));
}

}  // namespace
