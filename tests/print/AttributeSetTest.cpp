// Attribute numbers: the names the print settings show and the set a list
// of numbers gives.
#include <gtest/gtest.h>

#include "print/AttributeSet.h"

TEST(AttributeSet, TakesNumbersUpTo111AndIgnoresOthers) {
  const TAttributeSet set = AttributeSetOf({0, 28, 111, 112, -1, 500, 28});
  EXPECT_EQ(set.count(), 3u);
  EXPECT_TRUE(set.test(0));
  EXPECT_TRUE(set.test(28));
  EXPECT_TRUE(set.test(111));
}

TEST(AttributeSet, NamesAtBothEndsOfTheTable) {
  const std::pair<int, const char*> cases[] = {{0, "Datenbank-Id"},
                                               {4, "Geschlecht"},
                                               {5, "Bürgerort"},
                                               {19, "Quellenangaben"},
                                               {22, "Diverse Einträge"},
                                               {25, "Ehen, Partnerschaften"},
                                               {28, "Kinder"},
                                               {82, "Geburtsdatum"},
                                               {93, "Bestattung-Quellenangabe"},
                                               {94, ":"},
                                               {98, "Zeilenumbruch"},
                                               {101, "Beruf & Ausbildung"},
                                               {104, "unbekannt"},
                                               {105, "Multimediaangaben nicht druckbarer Dateien"},
                                               {106, "Fotos mit Dateiangabe"},
                                               {107, ""},
                                               {-1, ""}};
  for (const auto& [number, name] : cases) EXPECT_EQ(AttributeName(number), name) << number;
}
