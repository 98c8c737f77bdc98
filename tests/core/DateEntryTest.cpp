/*
 * Tests ReadDateEntry, which reads a typed German date into the stored form year.month.day, using
 * zeros for unknown parts. It refuses text it cannot read and keeps, but marks, days the calendar
 * lacks. The century of a two-digit year is chosen from the current year and optional bounds. Also
 * tests FullYear and the texts of the notes and warnings. The current year is passed in, so no
 * result depends on the clock.
 */
#include "core/DateEntry.h"

#include <gtest/gtest.h>

namespace {

// With this year, two-digit years 00 to 26 land in the 2000s and 27 to 99 in the 1900s, as the
// cases 1.1.26 and 1.1.27 show.
constexpr int kNow = 2026;

TEST(DateEntryTest, ReadsTheFormsGermansType) {
  struct Case {
    const char* text;
    const char* datum;
  } cases[] = {
      {"3.11.1950", "1950.11.03"},  {"03.11.1950", "1950.11.03"}, {" 3. 11. 1950 ", "1950.11.03"},
      {"3.11.50", "1950.11.03"},    {"1.1.99", "1999.01.01"},     {"1.1.26", "2026.01.01"},
      {"1.1.27", "1927.01.01"},     {"11.1950", "1950.11.00"},    {"1950", "1950.00.00"},
      {"782", "0782.00.00"},        {"03111950", "1950.11.03"},   {"031150", "1950.11.03"},
      {"00.03.1900", "1900.03.00"}, {"0.3.1900", "1900.03.00"},   {".3.1900", "1900.03.00"},
      {"31.02.", "0000.02.31"},     {"", "0000.00.00"},           {"   ", "0000.00.00"},
      {"00.00.0000", "0000.00.00"}, {"31.12.9999", "9999.12.31"},
  };
  // Eight or six digits without dots read as day, month and year; a missing year gives 0000, and a
  // day 0 stays 00.
  for (const Case& c : cases) {
    const auto entry = ReadDateEntry(c.text, kNow);
    ASSERT_TRUE(entry) << '"' << c.text << '"';
    EXPECT_EQ(entry->datum, c.datum) << '"' << c.text << '"';
    EXPECT_FALSE(entry->impossible) << '"' << c.text << '"';
  }
}

TEST(DateEntryTest, RefusesWhatIsNoDateInsteadOfGuessing) {
  // A lone one- or two-digit number is refused, while three or four digits alone are a year. One-
  // and five-digit years, extra parts, other separators and runs of five or seven digits are
  // refused too.
  for (const char* text :
       {"32.01.1900", "01.13.1900", "99.99.9999", "3", "03", "3.11", "11.50", "1.1.5", "3.11.19500", "3.11.1950.1",
        "3 Nov 1950", "3/11/1950", "19500", "1234567", "123.1.1950", "01.01.190003.11.1950"}) {
    EXPECT_FALSE(ReadDateEntry(text, kNow)) << '"' << text << '"';
  }
}

TEST(DateEntryTest, ImpossibleCalendarDaysAreKeptButMarked) {
  struct Case {
    const char* text;
    bool impossible;
  } cases[] = {
      {"31.02.1900", true}, {"29.02.1900", true},  {"29.02.2000", false}, {"29.02.1996", false},
      {"31.04.1950", true}, {"30.04.1950", false}, {"31.02.", false},     {"00.02.1900", false},
  };
  // 1900 has no 29 February while 2000 and 1996 do; a date without a year, or with day 00, is not
  // marked.
  for (const Case& c : cases) {
    const auto entry = ReadDateEntry(c.text, kNow);
    ASSERT_TRUE(entry) << c.text;
    EXPECT_EQ(entry->impossible, c.impossible) << c.text;
  }
  // The impossible day is still stored as typed.
  EXPECT_EQ(ReadDateEntry("31.02.1900", kNow)->datum, "1900.02.31");
  EXPECT_EQ(ImpossibleDateWarning("1900.02.31"),
            "Den 31.02.1900 gibt es im Kalender nicht. Das Datum wird so gespeichert, wie es eingegeben wurde; "
            "bitte prüfen Sie es.");
}

TEST(DateEntryTest, TwoDigitYearsTakeTheCenturyTheBoundsAllow) {
  struct Case {
    const char* text;
    TYearBounds bounds;
    const char* datum;
    const char* note;
  };
  // With bounds given, the century that puts the year inside them wins; a four-digit year gives an
  // empty note.
  for (const Case& c : {
           Case{"12.04.21", {}, "2021.04.12", "Die Jahreszahl 21 wurde als 2021 gelesen."},
           // Born before a death in 1998: 1921, not 2021.
           Case{"12.04.21",
                {1878, 1998},
                "1921.04.12",
                "Die Jahreszahl 21 wurde als 1921 gelesen (passend zu den übrigen Daten der Person)."},
           // Both centuries fit: today's rule.
           Case{"12.04.21", {1900, 2026}, "2021.04.12", "Die Jahreszahl 21 wurde als 2021 gelesen."},
           Case{"1.5.21",
                {1700, 1830},
                "1821.05.01",
                "Die Jahreszahl 21 wurde als 1821 gelesen (passend zu den übrigen Daten der Person)."},
           // No century within three back fits: today's rule stands.
           Case{"120421", {1500, 1600}, "2021.04.12", "Die Jahreszahl 21 wurde als 2021 gelesen."},
           Case{"12.04.1921", {1950, 2000}, "1921.04.12", ""},
       }) {
    const auto entry = ReadDateEntry(c.text, kNow, c.bounds);
    ASSERT_TRUE(entry) << c.text;
    EXPECT_EQ(entry->datum, c.datum) << c.text;
    EXPECT_EQ(TwoDigitYearNote(*entry), c.note) << c.text;
  }
}

TEST(DateEntryTest, TwoDigitYearsLieInTheHundredYearsUpToNow) {
  // FullYear puts two digits into the hundred years ending at the current year: with 2026, 26 is
  // 2026 and 27 is 1927; with 2099, 99 is 2099.
  EXPECT_EQ(FullYear(0, 2026), 2000);
  EXPECT_EQ(FullYear(26, 2026), 2026);
  EXPECT_EQ(FullYear(27, 2026), 1927);
  EXPECT_EQ(FullYear(99, 2026), 1999);
  EXPECT_EQ(FullYear(99, 2099), 2099);
  EXPECT_EQ(FullYear(0, 2099), 2000);
}

}  // namespace
