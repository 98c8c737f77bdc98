#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "core/IdPairMap.h"

TEST(IdPairMapTest, KeepsTheFirstValueOfAPairAndTellsTheOrder) {
  TIdPairMap map;
  EXPECT_TRUE(map.Insert(5, 6, 10));
  EXPECT_FALSE(map.Insert(5, 6, 11));  // a second row of the same couple
  EXPECT_TRUE(map.Insert(6, 5, 12));
  EXPECT_TRUE(map.Insert(5, 0, 13));
  EXPECT_TRUE(map.Insert(0, 5, 14));
  EXPECT_EQ(map.Find(5, 6), 10);
  EXPECT_EQ(map.Find(6, 5), 12);
  EXPECT_EQ(map.Find(5, 0), 13);
  EXPECT_EQ(map.Find(0, 5), 14);
  EXPECT_EQ(map.Find(6, 6), -1);
  EXPECT_EQ(map.Find(6, 6, 0), 0);
  EXPECT_EQ(map.Size(), 4u);
}

TEST(IdPairMapTest, NeverHoldsThePairOfTwoUnknownIds) {
  TIdPairMap map;
  EXPECT_FALSE(map.Insert(0, 0, 1));
  EXPECT_EQ(map.Find(0, 0), -1);
  EXPECT_EQ(map.Size(), 0u);
}

TEST(IdPairMapTest, GrowsBeyondTheRoomItWasMadeFor) {
  // Neighbouring ids, as a database numbers its rows, far more than expected.
  TIdPairMap map(4);
  std::map<std::pair<int, int>, int> expected;
  int value = 0;
  for (int husband = 1; husband <= 300; ++husband)
    for (int wife : {husband + 1, husband * 7, 0}) {
      const bool fresh = expected.emplace(std::pair(husband, wife), value).second;
      EXPECT_EQ(map.Insert(husband, wife, value), fresh) << husband << "," << wife;
      ++value;
    }
  EXPECT_EQ(map.Size(), expected.size());
  for (const auto& [pair, v] : expected) EXPECT_EQ(map.Find(pair.first, pair.second), v);
  for (int husband = 1; husband <= 300; ++husband) EXPECT_EQ(map.Find(husband, husband + 2), -1) << husband;
  EXPECT_EQ(map.Find(-1, 2), -1);  // a negative id is another id, never a stored one
}
