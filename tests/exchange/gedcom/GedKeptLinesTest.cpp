// Lines below persons, families, their events and citations that no field
// holds (other programs' tags, a change date's time, a place's map): kept
// with what they stand under, named in the messages by tag, written back in
// their place in 5.5 and 7.0 (a 7.0 file by the grammar, its extension tags
// declared), and the same again after a second round.
#include <gtest/gtest.h>

#include "tests/exchange/gedcom/Ged7Grammar.h"
#include "tests/exchange/gedcom/GedImportTestSupport.h"

namespace {

const char* const kPerson = "0 @I1@ INDI\n1 NAME Anna /Muster/\n1 SEX F\n";
const char* const kFamily = "0 @I2@ INDI\n1 NAME Hans /Muster/\n1 SEX M\n0 @F1@ FAM\n1 HUSB @I2@\n1 WIFE @I1@\n";
const char* const kSource = "0 @S1@ SOUR\n1 TITL Kirchenbuch\n";

class GedKeptLinesTest : public GedImportTest {};

TEST_F(GedKeptLinesTest, EachLineComesBackInItsPlaceIn55And7) {
  struct Case {
    const char* name;
    bool family;        // the lines stand below the family, else below the person
    std::string lines;  // as the file has them
    std::string back;   // what the exports hold, where not the lines themselves
    std::string said;   // a part of the import's messages
  };
  const Case cases[] = {
      {"a tag of another program below an event", false, "1 BIRT\n2 DATE 1 JAN 1900\n2 _WHEN morgens\n", "",
       "Zeilen _WHEN: 1 mit den Zeilen darunter"},
      {"a line with lines below it", false, "1 DEAT\n2 PLAC Bern\n2 _GRAVE Friedhof\n3 _ROW 12\n4 _SEAT 3\n", "",
       "Zeilen _GRAVE: 1"},
      // The time of day is kept without a word, as it was left before.
      {"the time of a change date", false, "1 CHAN\n2 DATE 5 MAR 2020\n3 TIME 12:34:56\n", "", ""},
      {"a place's map", false, "1 BIRT\n2 DATE 1900\n2 PLAC Bern\n3 MAP\n4 LATI N46.95\n4 LONG E7.45\n", "",
       "Zeilen MAP: 1"},
      {"a line below a citation", false, "1 BIRT\n2 DATE 1900\n2 SOUR @S1@\n3 PAGE 12\n3 _APID 1,7602::2771226\n",
       "3 PAGE 12\n3 _APID 1,7602::2771226\n", "Zeilen _APID: 1"},
      {"a tag below a marriage", true, "1 MARR\n2 DATE 2 MAY 1920\n2 PLAC Thun\n2 _WHEN abends\n", "",
       "Zeilen _WHEN: 1"},
      {"the family's own tag", true, "1 _FAMTAG Wert\n2 _SUB darunter\n", "", "Zeilen _FAMTAG: 1"},
      // A baptism's single line stays readable in the comment ("CHR-_PATE:
      // Fritz"), and goes back below the baptism from there.
      {"a godparent below a baptism", false, "1 CHR\n2 DATE 3 JAN 1900\n2 _PATE Fritz\n", "", ""},
      // The comment holds them, and gives them back below the event.
      {"an event's kind and note", false,
       "1 BIRT\n2 DATE 1900\n2 TYPE Normal\n2 NOTE Im Spital\n1 DEAT\n2 TYPE plötzlich\n1 NOTE eigene Notiz\n",
       "1 BIRT\n2 DATE 1900\n2 TYPE Normal\n2 NOTE Im Spital\n1 DEAT\n2 TYPE plötzlich\n", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NewDatabase(std::string("db_") + std::to_string(&c - cases));
    progress.messages.clear();
    Import(Ged(std::string(kPerson) + (c.family ? kFamily : "") + c.lines + kSource));
    if (!c.said.empty()) EXPECT_TRUE(Said(c.said)) << AllMessages();
    if (c.said.empty()) EXPECT_FALSE(Said("Zeilen ")) << AllMessages();
    const std::string& back = c.back.empty() ? c.lines : c.back;
    const std::string five = Exported(false, true);
    EXPECT_NE(five.find(back), std::string::npos) << five;
    const std::string seven = Exported(true);
    EXPECT_NE(seven.find(back), std::string::npos) << seven;
    EXPECT_EQ(Ged7GrammarFaults(seven), "");
    for (const char* tag : {"_WHEN", "_GRAVE", "_ROW", "_APID", "_FAMTAG", "_PATE"}) {
      const bool used = back.find(std::string(tag) + " ") != std::string::npos;
      EXPECT_EQ(seven.find(std::string("2 TAG ") + tag + " ") != std::string::npos, used) << tag << "\n" << seven;
    }
    // Read again, either file gives the same 5.5 file.
    for (const std::string* file : {&five, &seven}) {
      NewDatabase(std::string("again_") + std::to_string(&c - cases) + (file == &seven ? "_7" : "_5"));
      Import(*file);
      EXPECT_EQ(Exported(false, true), five) << (file == &seven ? "from 7.0" : "from 5.5");
    }
  }
}

// The time belongs to the date it came with: once the person is changed,
// the new change date goes out without it.
TEST_F(GedKeptLinesTest, AChangedPersonsChangeDateLosesTheOldTime) {
  Import(Ged(std::string(kPerson) + "1 CHAN\n2 DATE 5 MAR 2020\n3 TIME 12:34:56\n"));
  auto anna = Person("Anna", "Muster");
  anna->Beruf = "Lehrerin";
  db().update(*anna);
  const std::string five = Exported(false, true);
  EXPECT_EQ(five.find("TIME"), std::string::npos) << five;
}

// A second birth becomes an entry; what only the first could keep is named.
TEST_F(GedKeptLinesTest, LinesOfAFurtherEventAreNamed) {
  Import(Ged(std::string(kPerson) + "1 BIRT\n2 DATE 1900\n1 BIRT\n2 DATE 1901\n2 _WHEN abends\n"));
  EXPECT_TRUE(Said("_WHEN")) << AllMessages();
  EXPECT_FALSE(Said("Zeilen _WHEN")) << AllMessages();
}

}  // namespace
