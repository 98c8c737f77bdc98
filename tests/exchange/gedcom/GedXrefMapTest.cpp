// The identifier map: numbered keys and others, keys that only look alike,
// addresses that stay, and the order of the entries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exchange/gedcom/GedXrefMap.h"

TEST(GedXrefMap, KeepsKeysApartThatOnlyLookAlike) {
  TXrefMap<int> map;
  // Leading zeros, another prefix, letter case, numbers past the tables and
  // keys that are no numbered identifier at all.
  const std::vector<std::string> keys = {"@I1@",       "@I01@",  "@F1@",  "@i1@",  "@I10@",           "@I0@",
                                         "@1@",        "@IND1@", "@I1a@", "@I_1@", "@I99999999@",     "@I4194304@",
                                         "@I4194303@", "I1",     "@@",    "@I@",   "@I262069128658@", "@ABC123@"};
  for (std::size_t i = 0; i < keys.size(); ++i) map[keys[i]] = static_cast<int>(i) + 1;
  ASSERT_EQ(map.size(), keys.size());
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const int* found = map.Find(keys[i]);
    ASSERT_NE(found, nullptr) << keys[i];
    EXPECT_EQ(*found, static_cast<int>(i) + 1) << keys[i];
  }
  for (const char* absent : {"@I2@", "@F01@", "@I001@", "@IND2@", "@I4194305@", "@X1@"})
    EXPECT_EQ(map.Find(absent), nullptr) << absent;
}

TEST(GedXrefMap, EntriesKeepTheirAddressAndOrder) {
  TXrefMap<std::string> map;
  std::string& first = map["@I5@"];
  first = "five";
  const std::string* odd = &map["@X-1@"];
  // Tables grow, hashed keys are added: the first entries stay where they are.
  for (int i = 100001; i > 0; i -= 7) map["@I" + std::to_string(i) + "@"] = std::to_string(i);
  for (int i = 0; i < 1000; ++i) map["@Q-" + std::to_string(i) + "@"];
  EXPECT_EQ(&map["@I5@"], &first);
  EXPECT_EQ(first, "five");
  EXPECT_EQ(map.Find("@X-1@"), odd);
  std::vector<std::string> order;
  for (const auto& [key, value] : map) order.push_back(key);
  ASSERT_GE(order.size(), 3u);
  EXPECT_EQ(order[0], "@I5@");
  EXPECT_EQ(order[1], "@X-1@");
  EXPECT_EQ(order[2], "@I100001@");
  EXPECT_EQ(order.back(), "@Q-999@");
}
