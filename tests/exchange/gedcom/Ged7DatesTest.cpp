// Dates, ages and file names between their GEDCOM 5.5 and 7.0 forms.
#include <gtest/gtest.h>

#include <cstdio>
#include <tuple>

#include "exchange/gedcom/Ged7Dates.h"
#include "exchange/gedcom/Ged7Files.h"
#include "exchange/gedcom/GedDates.h"
#include "tests/core/CaseName.h"

namespace {

// One conversion case: the 5.5 text, the 7.0 value expected, and the phrase expected to hold
// whatever the value cannot say.
struct TTo7Case {
  const char* text;
  const char* value;
  const char* phrase;
};

class DateTo7Test : public ::testing::TestWithParam<TTo7Case> {};

TEST_P(DateTo7Test, GivesTheSevenFormAndKeepsTheRestAsPhrase) {
  const TTo7Case& c = GetParam();
  const TGed7Value v = DateTo7(c.text);
  EXPECT_EQ(v.value, c.value);
  EXPECT_EQ(v.phrase, c.phrase);
  // Every value DateTo7 returns, including an empty one, must itself pass the 7.0 grammar.
  EXPECT_TRUE(IsGed7Date(v.value)) << v.value;
}

// "ABT 1715/16" keeps "ABT 1715" and the whole text as the phrase, since 7.0 has no dual year.
// "INT" is dropped and its parenthesised text becomes the phrase without parentheses. Calendar
// escapes become calendar words ("FRENCH R" becomes "FRENCH_R"), while an unknown one like ROMAN
// leaves only a phrase.
INSTANTIATE_TEST_SUITE_P(
    Dates, DateTo7Test,
    ::testing::Values(
        TTo7Case{"12 MAR 1900", "12 MAR 1900", ""}, TTo7Case{"BEF 3 nov 1921", "BEF 3 NOV 1921", ""},
        TTo7Case{"ABT 1715/16", "ABT 1715", "ABT 1715/16"}, TTo7Case{"@#DJULIAN@ 1 JAN 1700", "JULIAN 1 JAN 1700", ""},
        TTo7Case{"@#DFRENCH R@ 1 VEND 12", "FRENCH_R 1 VEND 12", ""},
        TTo7Case{"@#DHEBREW@ 3 TSH 5700", "HEBREW 3 TSH 5700", ""}, TTo7Case{"44 B.C.", "44 BCE", ""},
        TTo7Case{"INT 5 MAY 1900 (im Mai)", "5 MAY 1900", "im Mai"}, TTo7Case{"(unbekannt)", "", "unbekannt"},
        TTo7Case{"12 MAR", "", "12 MAR"}, TTo7Case{"30 Apr 782 - 783", "", "30 Apr 782 - 783"},
        TTo7Case{"BET 1900 AND 1910", "BET 1900 AND 1910", ""}, TTo7Case{"FROM 1900 TO 1910", "FROM 1900 TO 1910", ""},
        TTo7Case{"EST 1800", "EST 1800", ""}, TTo7Case{"@#DROMAN@ 12", "", "@#DROMAN@ 12"}),
    NameCases(&TTo7Case::text));

// A case for the way back: 7.0 value and phrase in, the 5.5 text expected, and whether the phrase
// survives in that text.
struct TFrom7Case {
  const char* value;
  const char* phrase;
  const char* text;
  bool phraseKept;
};

class DateFrom7Test : public ::testing::TestWithParam<TFrom7Case> {};

TEST_P(DateFrom7Test, GivesTheFiveFormWithThePhraseWhereItFits) {
  const TFrom7Case& c = GetParam();
  bool kept = false;
  EXPECT_EQ(DateFrom7(c.value, c.phrase, kept), c.text);
  EXPECT_EQ(kept, c.phraseKept);
}

// A phrase beside a value is dropped (kept false), as with "8 MAR 1401/8". A phrase alone is the
// whole text: "im Krieg" and "30 Apr 782 - 783" get parentheses, "7 MAR" stays bare.
INSTANTIATE_TEST_SUITE_P(
    Dates, DateFrom7Test,
    ::testing::Values(TFrom7Case{"JULIAN 1401", "", "@#DJULIAN@ 1401", true},
                      TFrom7Case{"1401 BCE", "", "1401 B.C.", true},
                      TFrom7Case{"FRENCH_R 1 VEND 12", "", "@#DFRENCH R@ 1 VEND 12", true},
                      TFrom7Case{"8 MAR 1401", "8 MAR 1401/8", "8 MAR 1401", false},
                      TFrom7Case{"BET 1401 AND 1408", "1401/8", "BET 1401 AND 1408", false},
                      TFrom7Case{"", "im Krieg", "(im Krieg)", true}, TFrom7Case{"", "7 MAR", "7 MAR", true},
                      TFrom7Case{"", "30 Apr 782 - 783", "(30 Apr 782 - 783)", true},
                      TFrom7Case{"FROM JAN 1699 TO FEB 1699", "", "FROM JAN 1699 TO FEB 1699", true}),
    NameCases(&TFrom7Case::value));

// Accepted: the empty date, an open TO, "_" extension calendars and months, and BCE, also after
// JULIAN. Refused: dual years, a missing year, a month foreign to the calendar, BCE with FRENCH_R,
// an unfinished BET, INT, parenthesised text, stacked qualifiers and lower-case months.
TEST(Ged7DateGrammar, RefusesWhatSevenCannotSay) {
  for (const char* good : {"", "1900", "ABT 1715", "HEBREW 1 TSH 5700", "TO 1900", "FROM 1 JAN 1900 TO 1901",
                           "_MAYAN 3 _X 12", "44 BCE", "JULIAN 44 BCE"})
    EXPECT_TRUE(IsGed7Date(good)) << good;
  for (const char* bad : {"ABT 1715/16", "12 MAR", "HEBREW 1 JAN 5700", "FRENCH_R 12 BCE", "BET 1900", "INT 1900",
                          "1 mar 1900", "(text)", "ABT BEF 1900"})
    EXPECT_FALSE(IsGed7Date(bad)) << bad;
}

// The forms the export writes from the date fields are taken without
// splitting words; their neighbours still go through the whole grammar.
// The export writes a stored date straight into 7.0 where GedDateSameIn7
// says its 5.5 words are 7.0's too: they must be what the conversion gives.
TEST(Ged7DateGrammar, StoredDatesSaidAlikeInBothAreWrittenAsTheConversionGivesThem) {
  // The stored form is "YYYY.MM.DD" with 00 for an unknown part. A day without a month, year 0000,
  // month 13, day 32, 31 February, a dash-separated form and qualifier 5 are refused, while 29
  // February 1904 passes.
  for (const auto& [date, qualifier, same] : {std::tuple{"1900.03.05", 0, true},
                                              {"1900.03.05", 3, true},
                                              {"1900.03.00", 1, true},
                                              {"1900.00.00", 4, true},
                                              {"0001.12.31", 2, true},
                                              {"1900.03.05", 5, false},
                                              {"1900.00.05", 0, false},
                                              {"0000.03.05", 0, false},
                                              {"0000.00.00", 0, false},
                                              {"1900.13.01", 0, false},
                                              {"1900.01.32", 0, false},
                                              {"1900-03-05", 0, false},
                                              {"ca. 1900", 3, false},
                                              {"1900.02.31", 0, false},
                                              {"1904.02.29", 0, true}})
    EXPECT_EQ(GedDateSameIn7(date, qualifier), same) << date << ", " << qualifier;
  // Every day, month and year known or not, with every qualifier.
  for (const char* year : {"0000", "0800", "1900"})
    for (int month = 0; month <= 13; ++month)
      for (int day : {0, 1, 9, 10, 31, 32})
        for (int qualifier = -1; qualifier <= 6; ++qualifier) {
          // Sixteen bytes hold the longest formed text, "0000.13.32" (10 characters) and its
          // terminator.
          char date[16];
          std::snprintf(date, sizeof date, "%s.%02d.%02d", year, month, day);
          // The loops include out-of-range months, days and qualifiers (-1 and 6). Only
          // combinations GedDateSameIn7 accepts are checked further.
          if (!GedDateSameIn7(date, qualifier)) continue;
          const std::string written = DateToGedcom(date, qualifier);
          const TGed7Value seven = DateTo7(written);
          // What DateToGedcom writes for an accepted date must come through DateTo7 unchanged,
          // with nothing pushed into the phrase.
          EXPECT_EQ(seven.value, written) << date << ", " << qualifier;
          EXPECT_EQ(seven.phrase, "") << date << ", " << qualifier;
        }
}

// Double spaces after a month or qualifier are allowed. A day without a month, a month without a
// year, a bare qualifier, unknown words, a non-digit in the year and lower-case or full month
// names are refused.
TEST(Ged7DateGrammar, TheExportsOwnFormsAndTheirNeighbours) {
  for (const char* good : {"5 MAR 1900", "MAR 1900", "1900", "ABT 5 MAR 1900", "BEF MAR 1900", "AFT 0900",
                           "EST 31 DEC 1999", "MAR  1900", "ABT  1900", "5 MAR 1900 BCE", "JULIAN 5 MAR 1900"})
    EXPECT_TRUE(IsGed7Date(good)) << good;
  for (const char* bad : {"5 1900", "ABT 5 1900", "5 MAR", "ABT", "ABTX 1900", "SORT 1900", "5 MAX 1900", "5 MAR 19X0",
                          "X5 MAR 1900", "5 5 MAR 1900", "MARCH 1900", "5 mar 1900"})
    EXPECT_FALSE(IsGed7Date(bad)) << bad;
}

// Word ages become a bound and keep the word as the phrase, e.g. "CHILD" gives "< 8y". "<10y2M" is
// spaced out with a lower-case unit. Units out of order or foreign words leave only a phrase, and
// empty stays empty.
TEST(Ged7Ages, FiveWordsAndLooseFormsInSevenForm) {
  const struct {
    const char* text;
    const char* value;
    const char* phrase;
  } cases[] = {{"CHILD", "< 8y", "CHILD"},       {"infant", "< 1y", "infant"},
               {"STILLBORN", "0y", "STILLBORN"}, {"<10y2M", "< 10y 2m", ""},
               {"> 1y 3d", "> 1y 3d", ""},       {"10 Jahre", "", "10 Jahre"},
               {"3d 2y", "", "3d 2y"},           {"", "", ""}};
  for (const auto& c : cases) {
    const TGed7Value v = AgeTo7(c.text);
    EXPECT_EQ(v.value, c.value) << c.text;
    EXPECT_EQ(v.phrase, c.phrase) << c.text;
    EXPECT_TRUE(IsGed7Age(v.value)) << c.text;
  }
  bool kept = false;
  // The phrase "child" matches the word regardless of case, so the word itself is written and kept
  // is true. "Säugling" matches no word, so the value stays and kept is false.
  EXPECT_EQ(AgeFrom7("< 8y", "child", kept), "CHILD");
  EXPECT_TRUE(kept);
  EXPECT_EQ(AgeFrom7("< 1y", "Säugling", kept), "< 1y");
  EXPECT_FALSE(kept);
  // A bare bound or a number without a unit is no 7.0 age.
  EXPECT_FALSE(IsGed7Age("<"));
  EXPECT_FALSE(IsGed7Age("8"));
}

TEST(Ged7FileNames, UrisOfTheTestFilesGiveTheirPaths) {
  const std::pair<const char*, const char*> cases[] = {
      {"file:///unix/absolute", "/unix/absolute"},
      {"file:///c:/windows/absolute", "c:\\windows\\absolute"},
      {"file://windows/server", "//windows/server"},
      {"a/relative/path", "a/relative/path"},
      {"most/paths%3Fget%23escaped%5Blike%5Dthis", "most/paths?get#escaped[like]this"},
      {"spaces%20are%20fine/even%20with%20slashes%20%3F%20and%20so%20on",
       "spaces are fine/even with slashes ? and so on"},
      {"https://leave.alone?with=args#and-frags", "https://leave.alone?with=args#and-frags"},
      {"https%3a/not.a.url/even-though-similar", "https:/not.a.url/even-though-similar"},
  };
  for (const auto& [uri, path] : cases) EXPECT_EQ(FileOfUri(uri), path) << uri;
}

TEST(Ged7FileNames, StoredNamesBecomeUrisAndComeBack) {
  const std::pair<const char*, const char*> cases[] = {
      {"/home/a b/\xC3\xBC.jpg", "file:///home/a%20b/%C3%BC.jpg"},
      {"C:\\Bilder\\x.jpg", "file:///C:/Bilder/x.jpg"},
      {"fotos/oma.png", "fotos/oma.png"},
      {"100%.jpg", "100%25.jpg"},
      {"https://example.org/a.jpg", "https://example.org/a.jpg"},
  };
  for (const auto& [stored, uri] : cases) EXPECT_EQ(FileUriOf(stored), uri) << stored;
  // Both absolute forms come back unchanged through FileUriOf and then FileOfUri.
  EXPECT_EQ(FileOfUri(FileUriOf("/home/a b/\xC3\xBC.jpg")), "/home/a b/\xC3\xBC.jpg");
  EXPECT_EQ(FileOfUri(FileUriOf("C:\\Bilder\\x.jpg")), "C:\\Bilder\\x.jpg");
}

TEST(Ged7FileNames, MediaTypesByExtensionAndBack) {
  // The extension is matched regardless of case, a dot in a directory name does not count, and a
  // name without an extension gets application/octet-stream.
  EXPECT_EQ(MediaTypeOf("Oma.JPG"), "image/jpeg");
  EXPECT_EQ(MediaTypeOf("dir.x/klang.mp3"), "audio/mpeg");
  EXPECT_EQ(MediaTypeOf("ohne"), "application/octet-stream");
  // The way back also ignores case and accepts the x- form application/x-mp3.
  EXPECT_EQ(FormOfMediaType("image/jpeg"), "jpg");
  EXPECT_EQ(FormOfMediaType("application/x-mp3"), "mp3");
  EXPECT_EQ(FormOfMediaType("IMAGE/PNG"), "png");
}

}  // namespace
