// Records nothing points to, and records of other programs' own tags: kept by
// the import as the file gave them, written back by the 5.5 and 7.0 export,
// named in the messages; a record something points to is not kept twice.
#include <gtest/gtest.h>

#include <filesystem>

#include "db/UnlinkedRecords.h"
#include "tests/exchange/gedcom/ExchangeTestSupport.h"
#include "tests/exchange/gedcom/Ged7Grammar.h"
#include "tests/exchange/gedcom/GedImportTestSupport.h"

namespace {

class GedUnlinkedRecordsTest : public GedImportTest {
 protected:
  // The lines from "0 xref" up to the next record.
  static std::string Record(const std::string& file, const std::string& head) {
    const std::size_t at = file.find("\n" + head);
    if (at == std::string::npos) return "(missing: " + head + ")";
    const std::size_t end = file.find("\n0 ", at + 1);
    return file.substr(at + 1, end - at);
  }
};

const char* const kPerson = "0 @I1@ INDI\n1 NAME Anna /Muster/\n";

TEST_F(GedUnlinkedRecordsTest, EachKindIsKeptAndWrittenBackIn55And7) {
  struct Case {
    const char* name;
    std::string record;       // as the file has it
    std::string message;      // a part of the import's message
    std::string five, seven;  // the record in the exports, "" where as in 5.5
  };
  const Case cases[] = {
      {"note", "0 @N9@ NOTE Alte Notiz\n1 CONT zweite Zeile\n", "Notiz @N9@ (ohne Verweis)",
       "0 @U1@ NOTE Alte Notiz\n1 CONT zweite Zeile\n", "0 @U1@ SNOTE Alte Notiz\n1 CONT zweite Zeile\n"},
      {"note continued", "0 @N3@ NOTE Ein langer\n1 CONC  Text mit Fortsetzung\n", "Notiz @N3@",
       "0 @U1@ NOTE Ein langer Text mit Fortsetzung\n", "0 @U1@ SNOTE Ein langer Text mit Fortsetzung\n"},
      {"repository", "0 @R7@ REPO\n1 NAME Stadtarchiv Bern\n1 PHON 031 000 00 00\n", "Archiv @R7@",
       "0 @U1@ REPO\n1 NAME Stadtarchiv Bern\n1 PHON 031 000 00 00\n", ""},
      {"medium of 5.5", "0 @M4@ OBJE\n1 FORM gif\n1 FILE plan.gif\n1 TITL Plan\n", "Medium @M4@",
       "0 @U1@ OBJE\n1 FORM gif\n1 FILE plan.gif\n1 TITL Plan\n",
       "0 @U1@ OBJE\n1 FILE plan.gif\n2 FORM image/gif\n2 TITL Plan\n"},
      {"medium", "0 @M2@ OBJE\n1 FILE bild.jpg\n2 FORM jpg\n2 TITL Das Haus\n", "Medium @M2@",
       "0 @U1@ OBJE\n1 FILE bild.jpg\n2 FORM jpg\n2 TITL Das Haus\n",
       "0 @U1@ OBJE\n1 FILE bild.jpg\n2 FORM image/jpeg\n2 TITL Das Haus\n"},
      {"other program's record", "0 _EVDEF BIRT\n1 TYPE P\n1 ROLE Witness\n2 SENT [ThisPerson] was there.\n",
       "Datensätze _EVDEF eines anderen Programms: 1",
       "0 _EVDEF BIRT\n1 TYPE P\n1 ROLE Witness\n2 SENT [ThisPerson] was there.\n", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NewDatabase(std::string("db_") + std::to_string(&c - cases));
    Import(Ged(kPerson + c.record));
    EXPECT_TRUE(Said(c.message)) << AllMessages();
    const std::string five = Exported(false, true);
    const std::string head = c.five.substr(0, c.five.find('\n'));
    EXPECT_EQ(Record(five, head), c.five) << five;
    const std::string seven = Exported(true);
    const std::string& want7 = c.seven.empty() ? c.five : c.seven;
    EXPECT_EQ(Record(seven, want7.substr(0, want7.find('\n'))).substr(0, want7.size()), want7) << seven;
    EXPECT_EQ(Ged7GrammarFaults(seven), "");
  }
}

TEST_F(GedUnlinkedRecordsTest, ASourceWithoutCitationStaysInTheRegister) {
  Import(Ged(std::string(kPerson) + "0 @S5@ SOUR\n1 TITL Kirchenbuch Muri\n1 AUTH Pfarramt\n"));
  const std::string five = Exported(false, true);
  EXPECT_NE(five.find("0 @Q1@ SOUR\n1 TITL Kirchenbuch Muri\n1 AUTH Pfarramt\n"), std::string::npos) << five;
  EXPECT_NE(Exported(true).find("1 TITL Kirchenbuch Muri\n1 AUTH Pfarramt\n"), std::string::npos);
}

TEST_F(GedUnlinkedRecordsTest, ARecordSomethingPointsToIsNotKeptWhole) {
  Import(
      Ged("0 @I1@ INDI\n1 NAME Anna /Muster/\n1 NOTE @N1@\n1 OBJE @M1@\n"
          "0 @N1@ NOTE Annas Notiz\n0 @M1@ OBJE\n1 FILE anna.jpg\n"
          "0 @N2@ NOTE Niemandes Notiz\n"));
  ASSERT_EQ(UnlinkedRecords(db()).size(), 1u);
  EXPECT_EQ(UnlinkedRecords(db())[0][0], (TUnlinkedLine{0, "@N2@", "NOTE", "Niemandes Notiz"}));
  EXPECT_FALSE(Said("Notiz @N1@"));
  EXPECT_FALSE(Said("Medium @M1@"));
}

// Exported, read into a new database and exported again: the same file, each
// record once, and a pointer between two kept records follows its target.
TEST_F(GedUnlinkedRecordsTest, TheRoundTripKeepsEachRecordOnceWithItsPointers) {
  Import(Ged(std::string(kPerson) + "0 @N1@ NOTE Erste\n0 @R1@ REPO\n1 NAME Archiv\n1 NOTE @N7@\n"
                                    "0 @N7@ NOTE Zum Archiv\n0 _PLAC Bern\n1 MAP\n2 LATI N46.95\n"));
  // The note the repository points to is not kept on its own: it goes with it.
  const std::string first = Exported(false, true);
  EXPECT_EQ(Record(first, "0 @U2@ REPO"), "0 @U2@ REPO\n1 NAME Archiv\n1 NOTE @U3@\n");
  EXPECT_EQ(Record(first, "0 @U3@ NOTE"), "0 @U3@ NOTE Zum Archiv\n");
  const std::string seven = Exported(true);
  // A 7.0 file declares the other program's tag; our own tags stay declared once.
  EXPECT_NE(seven.find("2 TAG _PLAC urn:orvelin:gedcom7:_PLAC\n"), std::string::npos) << seven;
  for (const std::string* file : {&first, &seven}) {
    SCOPED_TRACE(file == &seven ? "7.0" : "5.5");
    NewDatabase(file == &seven ? "again7" : "again5");
    Import(*file);
    EXPECT_EQ(UnlinkedRecords(db()).size(), 4u);
    EXPECT_EQ(Exported(false, true), first);
  }
}

}  // namespace
