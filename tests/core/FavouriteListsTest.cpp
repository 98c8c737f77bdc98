#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "core/FavouriteLists.h"
#include "core/IniFile.h"
#include "tests/core/TestSupport.h"

namespace {

// 2026-12-11 10:00:00 UTC, and a minute later.
const TClock::time_point kTen = TClock::from_time_t(1796983200);

std::vector<int> FavouriteIds(const TFavouriteLists& l) {
  std::vector<int> ids;
  for (const auto& f : l.Favourites()) ids.push_back(f.id);
  return ids;
}

std::vector<int> HistoryIds(const TFavouriteLists& l) {
  std::vector<int> ids;
  for (const auto& e : l.History()) ids.push_back(e.id);
  return ids;
}

// The history's stamp is local time; these tests read it in UTC.
class FavouriteListsTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    if (const char* tz = std::getenv("TZ")) oldTz_ = tz, hadTz_ = true;
    setenv("TZ", "UTC0", 1);
    tzset();
  }
  void TearDown() override {
    if (hadTz_) setenv("TZ", oldTz_.c_str(), 1);
    else unsetenv("TZ");
    tzset();
    CoreTest::TearDown();
  }

 private:
  std::string oldTz_;
  bool hadTz_ = false;
};

}  // namespace

TEST_F(FavouriteListsTest, FavouritesKeepOneEntryPerPersonAndAtMostAHundred) {
  TFavouriteLists l;
  l.AddFavourite("Meier, Anna", 7, true);
  // Already a favourite: neither the text nor the start mark changes.
  l.AddFavourite("Meier, Anna (neu)", 7, false);
  ASSERT_EQ(l.Favourites().size(), 1u);
  EXPECT_EQ(l.Favourites()[0].text, "Meier, Anna");
  EXPECT_TRUE(l.Favourites()[0].showAtStart);

  for (int id = 100; id < 199; ++id) l.AddFavourite("P", id, false);
  ASSERT_EQ(l.Favourites().size(), 100u);
  EXPECT_EQ(l.Favourites().front().id, 7);
  // The 101st drops the oldest.
  l.AddFavourite("Neu", 500, false);
  ASSERT_EQ(l.Favourites().size(), 100u);
  EXPECT_EQ(l.Favourites().front().id, 100);
  EXPECT_EQ(l.Favourites().back().id, 500);
}

TEST_F(FavouriteListsTest, HistoryPutsTheNewestOnTopStampedAndKeepsThirty) {
  TFavouriteLists l;
  EXPECT_EQ(TFavouriteLists::HistoryText("Meier, Anna", kTen), "11.12. 10:00  Meier, Anna");
  l.AddToHistory("Meier, Anna", 1, kTen);
  l.AddToHistory("Huber, Max", 2, kTen);
  // Opened again a minute later: the same entry moves up with the new time.
  l.AddToHistory("Meier, Anna", 1, kTen + std::chrono::minutes(61));
  EXPECT_EQ(HistoryIds(l), (std::vector<int>{1, 2}));
  EXPECT_EQ(l.History()[0].text, "11.12. 11:01  Meier, Anna");

  for (int id = 10; id < 50; ++id) l.AddToHistory("P", id, kTen);
  ASSERT_EQ(l.History().size(), 30u);
  EXPECT_EQ(l.History().front().id, 49);
  EXPECT_EQ(l.History().back().id, 20);
}

TEST_F(FavouriteListsTest, SavingAndLoadingKeepOrderTextsAndStartMarks) {
  TFavouriteLists l;
  l.AddFavourite("Zeller, Eva", 30, false);
  l.AddFavourite("Abt, Otto", 4, true);
  l.AddFavourite("Meier, Anna", 12, true);
  l.AddToHistory("Abt, Otto", 4, kTen);
  l.AddToHistory("Zeller, Eva", 30, kTen + std::chrono::minutes(5));
  l.AddToHistory("Huber, Max", 9, kTen + std::chrono::minutes(9));

  const std::string path = dir.File("Test.ov");
  {
    TIniFile ini(path);
    ini.WriteString("Favoriten", "id7", "99");  // an old entry that must go
    l.Save(ini);
    ini.UpdateFile();
  }
  // The oldest history entry is written first.
  const std::string text = dir.Read("Test.ov");
  EXPECT_NE(text.find("[Favoriten]\r\nid0=30\r\nt0=Zeller, Eva\r\nch0=0\r\nid1=4\r\n"), std::string::npos) << text;
  EXPECT_NE(text.find("[Verlauf]\r\nid0=4\r\nt0=11.12. 10:00  Abt, Otto\r\nid1=30\r\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("id7"), std::string::npos);

  TFavouriteLists back;
  back.AddFavourite("weg", 77, false);
  back.AddToHistory("weg", 78, kTen);
  back.Load(TIniFile(path));
  EXPECT_EQ(FavouriteIds(back), (std::vector<int>{30, 4, 12}));
  EXPECT_EQ(back.Favourites()[1].text, "Abt, Otto");
  EXPECT_EQ(back.StartIds(), (std::vector<int>{4, 12}));
  EXPECT_EQ(HistoryIds(back), (std::vector<int>{9, 30, 4}));
  // The stored stamp stays; loading makes no new one.
  EXPECT_EQ(back.History()[0].text, "11.12. 10:09  Huber, Max");
}

TEST_F(FavouriteListsTest, LoadingStopsAtTheFirstGap) {
  dir.Write("a.ov",
            "[Favoriten]\r\nid0=5\r\nt0=A\r\nch0=1\r\nid2=6\r\nt2=B\r\n"
            "[Verlauf]\r\nid0=3\r\nt0=x\r\nid1=3\r\nt1=y\r\n");
  TFavouriteLists l;
  l.Load(TIniFile(dir.File("a.ov")));
  EXPECT_EQ(FavouriteIds(l), (std::vector<int>{5}));
  // Two stored entries of one person: the later (newer) one stays.
  ASSERT_EQ(HistoryIds(l), (std::vector<int>{3}));
  EXPECT_EQ(l.History()[0].text, "y");
}

TEST_F(FavouriteListsTest, ADeletedPersonLeavesBothLists) {
  TFavouriteLists l;
  l.AddFavourite("A", 1, true);
  l.AddFavourite("B", 2, false);
  l.AddToHistory("B", 2, kTen);
  l.AddToHistory("A", 1, kTen);
  EXPECT_TRUE(l.RemovePerson(1));
  EXPECT_EQ(FavouriteIds(l), (std::vector<int>{2}));
  EXPECT_EQ(HistoryIds(l), (std::vector<int>{2}));
  EXPECT_TRUE(l.StartIds().empty());
  EXPECT_FALSE(l.RemovePerson(1));
}

// A person saved under a new name: its entries show it, a history entry
// with its time; the others stay as they were.
TEST_F(FavouriteListsTest, ASavedPersonShowsItsNewCaption) {
  TFavouriteLists l;
  l.AddFavourite("(-) [62]", 62, true);
  l.AddFavourite("Hans Muster [3]", 3, false);
  l.AddToHistory("(-) [62]", 62, kTen);
  l.AddToHistory("Hans Muster [3]", 3, kTen);
  ASSERT_EQ(l.History()[1].text, "11.12. 10:00  (-) [62]");
  EXPECT_TRUE(l.RenamePerson(62, "Müller, Anna [62]"));
  EXPECT_EQ(l.Favourites()[0].text, "Müller, Anna [62]");
  EXPECT_TRUE(l.Favourites()[0].showAtStart);
  EXPECT_EQ(l.Favourites()[1].text, "Hans Muster [3]");
  EXPECT_EQ(l.History()[1].text, "11.12. 10:00  Müller, Anna [62]");
  EXPECT_EQ(l.History()[0].text, "11.12. 10:00  Hans Muster [3]");
  EXPECT_FALSE(l.RenamePerson(62, "Müller, Anna [62]"));  // nothing new
  EXPECT_FALSE(l.RenamePerson(7, "Niemand [7]"));
}

// A stored entry without a time stamp gets the caption alone.
TEST_F(FavouriteListsTest, AStoredHistoryTextWithoutStampIsReplacedWhole) {
  TIniFile ini(dir.File("f.ov"));
  ini.WriteString("Verlauf", "t0", "alt");
  ini.WriteInteger("Verlauf", "id0", 4);
  TFavouriteLists l;
  l.Load(ini);
  ASSERT_EQ(l.History().size(), 1u);
  EXPECT_TRUE(l.RenamePerson(4, "Neu [4]"));
  EXPECT_EQ(l.History()[0].text, "Neu [4]");
}

// A merge: the entries of the person that went name the kept one; where
// both were listed, the first entry stays, with a start mark of either.
TEST_F(FavouriteListsTest, AMergedPersonsEntriesNameTheKeptOne) {
  TFavouriteLists l;
  l.AddFavourite("A", 1, false);
  l.AddFavourite("C", 3, false);
  l.AddFavourite("B", 2, true);
  l.AddToHistory("A", 1, kTen);
  l.AddToHistory("B", 2, kTen + std::chrono::minutes(1));
  EXPECT_TRUE(l.ReplacePerson(2, 1, "A neu"));
  EXPECT_EQ(FavouriteIds(l), (std::vector<int>{1, 3}));
  EXPECT_EQ(l.Favourites()[0].text, "A");
  EXPECT_EQ(l.StartIds(), (std::vector<int>{1}));
  // The newer entry was B's: it stays on top, with its own stamp.
  ASSERT_EQ(HistoryIds(l), (std::vector<int>{1}));
  EXPECT_EQ(l.History()[0].text, "11.12. 10:01  A neu");
  EXPECT_FALSE(l.ReplacePerson(2, 1, "A neu"));

  // Only the one that went was listed: its entries take the kept one's text.
  TFavouriteLists only;
  only.AddFavourite("B", 2, false);
  only.AddToHistory("B", 2, kTen);
  EXPECT_TRUE(only.ReplacePerson(2, 7, "G"));
  EXPECT_EQ(FavouriteIds(only), (std::vector<int>{7}));
  EXPECT_EQ(only.Favourites()[0].text, "G");
  EXPECT_EQ(only.History()[0].text, "11.12. 10:00  G");
}

TEST_F(FavouriteListsTest, RemovingFavouritesByPositionTakesEachOnce) {
  TFavouriteLists l;
  for (int id = 1; id <= 5; ++id) l.AddFavourite("P", id, false);
  l.RemoveFavourites({3, 0, 3, 9});
  EXPECT_EQ(FavouriteIds(l), (std::vector<int>{2, 3, 5}));
}
