#include <gtest/gtest.h>

#include "core/TipOfTheDay.h"

TEST(TipOfTheDayTest, CountsThroughTheSixTipsAndStartsAgain) {
  ASSERT_EQ(Tips().size(), 6u);
  const std::pair<int, int> cases[] = {{0, 1}, {1, 2}, {5, 6}, {6, 1}, {40, 1}, {-3, 1}};
  for (const auto& [last, next] : cases) EXPECT_EQ(NextTipNumber(last), next) << last;
  EXPECT_EQ(TipText(1), "Sie nun auch nur einen Teil der Datenbank als GEDCOM-Datei exportieren können?");
  EXPECT_EQ(TipText(6).rfind("Sie in der Ahnengrafik ganze Personenbäume", 0), 0u);
  EXPECT_EQ(TipText(7), "leider keine Tipps verfügbar sind.");
}
