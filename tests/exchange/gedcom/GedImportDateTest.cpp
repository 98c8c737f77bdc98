// GEDCOM dates as the import reads them: qualifiers, the three word forms,
// the dotted form, and the texts it refuses.
#include <gtest/gtest.h>

#include "core/Errors.h"
#include "exchange/gedcom/GedImportDate.h"
#include "tests/core/CaseName.h"

namespace {

// One case of the accepted forms: the date is "year.month.day" with zeros for any part the text
// does not give, and the qualifier is 0 for none, 1 BEF, 2 AFT, 3 ABT, 4 EST and 5 SORT, as the
// cases below pair them.
struct TDateCase {
  const char* text;
  const char* date;
  int qualifier;
};

class GedcomToDateValid : public ::testing::TestWithParam<TDateCase> {};

TEST_P(GedcomToDateValid, GivesDateAndQualifier) {
  // Both outputs start as values GedcomToDate never yields, so each case shows they are written,
  // even for the empty text, which gives "0000.00.00" and 0.
  std::string date = "x";
  int qualifier = -1;
  GedcomToDate(GetParam().text, date, qualifier);
  EXPECT_EQ(date, GetParam().date);
  EXPECT_EQ(qualifier, GetParam().qualifier);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, GedcomToDateValid,
    ::testing::Values(TDateCase{"5 MAR 1900", "1900.03.05", 0}, TDateCase{"ABT 1900", "1900.00.00", 3},
                      TDateCase{"BEF 12 MAR 1900", "1900.03.12", 1}, TDateCase{"AFT MAR 1900", "1900.03.00", 2},
                      TDateCase{"EST 850", "0850.00.00", 4}, TDateCase{"SORT 1 jan 1901", "1901.01.01", 5},
                      TDateCase{"Abt 1900", "1900.00.00", 3}, TDateCase{"12 MAR", "0000.03.12", 0},
                      TDateCase{"MAR 1900", "1900.03.00", 0}, TDateCase{"29 December 1812", "1812.12.29", 0},
                      TDateCase{"5 MAR 1900 (Taufbuch)", "1900.03.05", 0}, TDateCase{"05.03.1900", "1900.03.05", 0},
                      TDateCase{"??.03.1900", "1900.03.00", 0}, TDateCase{"??.??.1900", "1900.00.00", 0},
                      TDateCase{"??.??.????", "0000.00.00", 0}, TDateCase{"", "0000.00.00", 0},
                      TDateCase{"0 MAR 1900", "1900.03.00", 0}),
    NameCases(&TDateCase::text));

// The message is the EConvertError's text; the qualifier is the one set before the error, from a
// leading word that was already read.
struct TBadCase {
  const char* text;
  const char* message;
  int qualifier;
};

class GedcomToDateInvalid : public ::testing::TestWithParam<TBadCase> {};

TEST_P(GedcomToDateInvalid, RaisesAndLeavesNoDate) {
  // A real date is preset so the test can see that a refused text resets it to "0000.00.00" rather
  // than leaving it as it was.
  std::string date = "1800.01.01";
  int qualifier = -1;
  try {
    GedcomToDate(GetParam().text, date, qualifier);
    // Reached only when nothing was thrown; FAIL() also returns, so the checks after the catch do
    // not run for that case.
    FAIL() << "no error for " << GetParam().text;
  } catch (const EConvertError& e) {
    EXPECT_EQ(std::string(e.what()), GetParam().message);
  }
  EXPECT_EQ(date, "0000.00.00");
  EXPECT_EQ(qualifier, GetParam().qualifier);
}

// After a qualifier the message quotes only the rest: "ABT 19x0" reports "19x0" with qualifier 3,
// and "BEF FROM 1900 TO 1910" reports the FROM phrase with 1; BET is refused as a whole with 0.
INSTANTIATE_TEST_SUITE_P(
    Refused, GedcomToDateInvalid,
    ::testing::Values(TBadCase{"BET 1900 AND 1910", "Ungültiges GED-Datum: \"BET 1900 AND 1910\"", 0},
                      TBadCase{"ABT 19x0", "Ungültiges GED-Datum: \"19x0\"", 3},
                      TBadCase{"32 MAR 1900", "Ungültiges GED-Datum: \"32 MAR 1900\"", 0},
                      TBadCase{"-5 MAR 1900", "Ungültiges GED-Datum: \"-5 MAR 1900\"", 0},
                      TBadCase{"5 XYZ 1900", "Ungültiges GED-Datum: \"5 XYZ 1900\"", 0},
                      TBadCase{"5 MAR 19000", "Ungültiges GED-Datum: \"5 MAR 19000\"", 0},
                      TBadCase{"5 MAR +900", "Ungültiges GED-Datum: \"5 MAR +900\"", 0},
                      TBadCase{"31.13.1900", "Ungültiges GED-Datum: \"31.13.1900\"", 0},
                      TBadCase{"ab.03.1900", "Ungültiges GED-Datum: \"ab.03.1900\"", 0},
                      TBadCase{"1900/01", "Ungültiges GED-Datum: \"1900/01\"", 0},
                      TBadCase{"BEF FROM 1900 TO 1910", "Ungültiges GED-Datum: \"FROM 1900 TO 1910\"", 1}),
    NameCases(&TBadCase::text));

}  // namespace

// When held is false, date and qualifier are the closest the fields can come: "BET 1900 AND 1910"
// gives the first year with 2, "TO 1893" gives 1, "CAL 1850" gives 3.
struct THeldCase {
  const char* text;
  bool held;  // the fields hold the text as written
  const char* date;
  int qualifier;
};

class GedDateHeldCases : public ::testing::TestWithParam<THeldCase> {};

TEST_P(GedDateHeldCases, SaysWhetherTheFieldsHoldTheDateAndGiveTheClosest) {
  const THeldCase& c = GetParam();
  std::string date = "x";
  int qualifier = -1;
  // GedDateHeld does not throw for any case here; the returned flag tells whether the fields stand
  // for the text exactly, and both outputs are filled either way.
  EXPECT_EQ(GedDateHeld(c.text, date, qualifier), c.held);
  EXPECT_EQ(date, c.date);
  EXPECT_EQ(qualifier, c.qualifier);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, GedDateHeldCases,
    ::testing::Values(
        THeldCase{"5 MAR 1900", true, "1900.03.05", 0}, THeldCase{"05 mar  1900", true, "1900.03.05", 0},
        THeldCase{"Abt 1900", true, "1900.00.00", 3}, THeldCase{"EST 1850", true, "1850.00.00", 4},
        THeldCase{"", true, "0000.00.00", 0}, THeldCase{"ABT 1715/16", false, "1715.00.00", 3},
        THeldCase{"1715/16", false, "1715.00.00", 0}, THeldCase{"BET 1900 AND 1910", false, "1900.00.00", 2},
        THeldCase{"FROM 1890 TO 1893", false, "1890.00.00", 2}, THeldCase{"TO 1893", false, "1893.00.00", 1},
        THeldCase{"CAL 1850", false, "1850.00.00", 3}, THeldCase{"30 Apr 782 - 783", false, "0782.04.30", 2},
        THeldCase{"INT 5 MAR 1900 (Ostersonntag)", false, "1900.03.05", 0},
        THeldCase{"5 MAR 1900 (Taufbuch)", false, "1900.03.05", 0},
        THeldCase{"@#DJULIAN@ 1 JAN 1700", false, "1700.01.01", 0}, THeldCase{"(im Krieg)", false, "0000.00.00", 0},
        THeldCase{"29 December 1812", false, "1812.12.29", 0}, THeldCase{"05.03.1900", false, "1900.03.05", 0},
        THeldCase{"BEF 1900 or so", false, "1900.00.00", 1},
        // the export's phrase of a day its month does not have; a possible day stays a phrase
        THeldCase{"(31.02.1900)", true, "1900.02.31", 0}, THeldCase{"(28.02.1900)", false, "0000.00.00", 0}),
    NameCases(&THeldCase::text));
