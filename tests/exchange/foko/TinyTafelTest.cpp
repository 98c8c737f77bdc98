// The Tiny Tafel table and file on the small family: birth and baptism give
// the years with their places, the header lines only where a setting is
// given, and the whole file byte for byte.
#include <gtest/gtest.h>

#include "core/RunProgress.h"
#include "exchange/foko/SurnameWalk.h"
#include "exchange/foko/TinyTafelFile.h"
#include "exchange/foko/TinyTafelTable.h"
#include "tests/exchange/foko/SurnameFamily.h"

namespace {

class TinyTafelTest : public SurnameFamilyTest {
 protected:
  TSurnameRows Build() {
    TTinyTafelTable table;
    WalkSurnamePersons(db(), TSurnameScope::WholeDatabase, 0, UnwatchedRun(),
                       [&](const TPersonDetail& p) { table.AddPerson(p); });
    table.SortRows();
    return table.Rows();
  }
};

TEST_F(TinyTafelTest, RowsWithSoundexYearsAndPlaces) {
  const TSurnameRows expected = {
      {"Lee", "L000", "", "", "", "", "1"},
      {"Meier", "M600", "1900", "1910", "Bern", "Basel", "2"},
      // The baptism in the same year changes neither year nor place.
      {"Müller", "M460", "1795", "1795", "Basel", "Basel", "1"},
      // Death and burial are not used, but the person counts.
      {"Pfister", "P123", "", "", "", "", "1"},
      {"Schmidt", "S530", "1790", "1820", "Bern", "Basel", "2"},
  };
  EXPECT_EQ(Build(), expected);
}

TEST_F(TinyTafelTest, FileByteForByte) {
  TTinyTafelSender sender;
  sender.Name = " Erika Muster ";
  sender.Adresse = {"Hauptstr. 1", "", "3000 Bern", "  "};
  sender.Mail = {"a@b.ch", "c@d.ch", "e@f.ch", "g@h.ch"};
  sender.tinyText = {"Suche Schmidt", "", "", "Ende"};
  const std::string path = dir.File("tinytaf.ttf");
  WriteTinyTafelFile(path, Build(), sender);  // the fixed clock's day: 11 December 2026
  EXPECT_EQ(dir.Read("tinytaf.ttf"),
            "N Erika Muster\r\n"
            "A Hauptstr. 1\r\n"
            "A 3000 Bern\r\n"
            "S a@b.ch\r\n"
            "S c@d.ch\r\n"
            "S e@f.ch\r\n"
            "F Orvelin 2.1\r\n"
            "R Suche Schmidt\r\n"
            "R Ende\r\n"
            "Z 5\r\n"
            "L000           Lee\r\n"
            "M600 1900 1910 Meier\\Bern/Basel\r\n"
            "M460 1795 1795 M\xFCller\\Basel/Basel\r\n"
            "P123           Pfister\r\n"
            "S530 1790 1820 Schmidt\\Bern/Basel\r\n"
            "W 11 DEC 2026\r\n");
  EXPECT_EQ(TinyTafelFileMessage(path), "Tiny-Tafel-Datei " + path + " wurde erstellt.");
}

TEST(TinyTafelFile, AnEmptyTableStillHasTheLinesReadersRequire) {
  TTransliterationNotes notes;
  EXPECT_EQ(TinyTafelLines({}, TTinyTafelSender{}, "1900.01.05", notes),
            (std::vector<std::string>{"N ", "F Orvelin 2.1", "Z 0", "W 5 JAN 1900"}));
}

}  // namespace
