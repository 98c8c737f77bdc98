// A stored date in English words, and what is no stored date.
#include "core/EnglishDate.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/core/CaseName.h"

namespace {

struct TWordsCase {
  const char* date;
  std::optional<std::string> words;
};

class DateInEnglishWordsTest : public ::testing::TestWithParam<TWordsCase> {};

TEST_P(DateInEnglishWordsTest, GivesTheKnownParts) { EXPECT_EQ(DateInEnglishWords(GetParam().date), GetParam().words); }

INSTANTIATE_TEST_SUITE_P(
    EnglishDate, DateInEnglishWordsTest,
    ::testing::Values(TWordsCase{"1900.03.05", "5 MAR 1900"}, TWordsCase{"1900.12.31", "31 DEC 1900"},
                      TWordsCase{"1900.01.00", "JAN 1900"}, TWordsCase{"0812.00.00", "0812"},
                      TWordsCase{"0000.03.05", "5 MAR"}, TWordsCase{"0000.03.00", "MAR"},
                      // a day without its month counts only with a year
                      TWordsCase{"1900.00.05", "5 1900"}, TWordsCase{"0000.00.05", ""}, TWordsCase{"0000.00.00", ""},
                      // no stored date
                      TWordsCase{"", std::nullopt}, TWordsCase{"um 1900", std::nullopt},
                      TWordsCase{"1900-03-05", std::nullopt}, TWordsCase{"1900.3.5", std::nullopt},
                      TWordsCase{"1900.13.01", std::nullopt}, TWordsCase{"1900.01.32", std::nullopt}),
    NameCases(&TWordsCase::date));

struct TFromWordsCase {
  const char* words;
  std::optional<std::string> date;
};

class DateFromEnglishWordsTest : public ::testing::TestWithParam<TFromWordsCase> {};

TEST_P(DateFromEnglishWordsTest, GivesTheStoredForm) {
  EXPECT_EQ(DateFromEnglishWords(GetParam().words), GetParam().date);
}

INSTANTIATE_TEST_SUITE_P(
    EnglishDate, DateFromEnglishWordsTest,
    ::testing::Values(TFromWordsCase{"14 JAN 1750", "1750.01.14"}, TFromWordsCase{"5 mar 1900", "1900.03.05"},
                      TFromWordsCase{"DEC 1900", "1900.12.00"}, TFromWordsCase{"812", "0812.00.00"},
                      TFromWordsCase{"31  Dec  1900", "1900.12.31"},
                      // no such date: qualifiers, ranges, phrases, German forms, out of range
                      TFromWordsCase{"", std::nullopt}, TFromWordsCase{"ABT 1900", std::nullopt},
                      TFromWordsCase{"BET 1900 AND 1910", std::nullopt}, TFromWordsCase{"(Ostern 1900)", std::nullopt},
                      TFromWordsCase{"14.01.1750", std::nullopt}, TFromWordsCase{"32 JAN 1900", std::nullopt},
                      TFromWordsCase{"0 JAN 1900", std::nullopt}, TFromWordsCase{"5 MRZ 1900", std::nullopt},
                      TFromWordsCase{"JAN", std::nullopt}, TFromWordsCase{"12345", std::nullopt}),
    NameCases(&TFromWordsCase::words));

}  // namespace
