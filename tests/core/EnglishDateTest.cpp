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
                      TWordsCase{"1900.00.05", "5 1900"}, TWordsCase{"0000.00.05", ""},
                      TWordsCase{"0000.00.00", ""},
                      // no stored date
                      TWordsCase{"", std::nullopt}, TWordsCase{"um 1900", std::nullopt},
                      TWordsCase{"1900-03-05", std::nullopt}, TWordsCase{"1900.3.5", std::nullopt},
                      TWordsCase{"1900.13.01", std::nullopt}, TWordsCase{"1900.01.32", std::nullopt}),
    NameCases(&TWordsCase::date));

}  // namespace
