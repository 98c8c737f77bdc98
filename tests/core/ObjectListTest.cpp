/*
 * Tests TObjectList, an indexed list of object pointers that may own them, and TSortedObjectList,
 * which orders its items by a key taken through KeyOf and compared through Compare. The plain list
 * grows its capacity in steps up to 65534 items and reports a bad index or limit as EListError
 * "SListIndexError". Whether it owns its items decides if FreeAll and destruction delete them,
 * while Put and Clear delete nothing. The sorted list ignores the index given to Insert, refuses
 * Put, and treats an equal key by its duplicate mode: dupError raises, dupIgnore drops the new
 * item, dupAccept puts it before its equals.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/Errors.h"
#include "core/ObjectList.h"
#include "tests/core/CaseName.h"

namespace {

// Each destruction bumps the optional counter, so a test can count which items a list deleted. The
// destructor is virtual so that deleting through a TListItem pointer also counts a TOtherItem.
struct TListItem {
  explicit TListItem(int v, int* freed = nullptr) : value(v), freedCounter(freed) {}
  virtual ~TListItem() {
    if (freedCounter) ++*freedCounter;
  }
  int value;
  int* freedCounter;
};

// A distinct dynamic type lets a test see that the not-in-list message names the item's actual
// class.
struct TOtherItem : TListItem {
  using TListItem::TListItem;
};

// Sorted by value, the key being the value itself.
class TValueList : public TSortedObjectList<TListItem, int> {
 public:
  using TSortedObjectList::TSortedObjectList;
  // These are the two hooks the sorted list calls: the key is the value, and Compare yields -1, 0
  // or 1.
  int KeyOf(const TListItem* item) const override { return item->value; }
  int Compare(const int& a, const int& b) const override { return a < b ? -1 : (a > b ? 1 : 0); }
};

// Keyed by the item itself (the base KeyOf), compared by value.
class TItemKeyedList : public TSortedObjectList<TListItem> {
 public:
  using TSortedObjectList::TSortedObjectList;
  // Only the sign of the difference orders the items; both arguments are item pointers, because
  // the base KeyOf is kept.
  int Compare(const TListItem* const& a, const TListItem* const& b) const override { return a->value - b->value; }
};

std::vector<int> Values(const TObjectList<TListItem>& list) {
  std::vector<int> out;
  for (int i = 0; i < list.Count(); ++i) out.push_back(list.Items(i)->value);
  return out;
}

// Fails the test when the action throws nothing and compares the message text exactly. Any
// exception other than EListError is not caught here and ends the test.
void ExpectListError(const std::function<void()>& action, const std::string& message) {
  try {
    action();
    ADD_FAILURE() << "no list error, expected \"" << message << "\"";
  } catch (const EListError& e) {
    EXPECT_EQ(std::string(e.what()), message);
  }
}

}  // namespace

struct GrowthCase {
  int count;
  int capacity;
};

class ObjectListGrowthTest : public ::testing::TestWithParam<GrowthCase> {};

// A non-owning list may take the same pointer many times, since only the count matters, and
// deletes nothing when it goes away.
TEST_P(ObjectListGrowthTest, CapacityGrowsInStepsOfFourEightAndSixteen) {
  TObjectList<TListItem> list(false);
  TListItem item(0);
  for (int i = 0; i < GetParam().count; ++i) list.Add(&item);
  EXPECT_EQ(list.Capacity(), GetParam().capacity) << GetParam().count << " items";
}

// Capacity goes from 0 to 4, then 8, then 16, and after that grows by 16 at a time: 17 items need
// 32, 33 need 48 and 49 need 64.
INSTANTIATE_TEST_SUITE_P(Steps, ObjectListGrowthTest,
                         ::testing::Values(GrowthCase{0, 0}, GrowthCase{1, 4}, GrowthCase{4, 4}, GrowthCase{5, 8},
                                           GrowthCase{8, 8}, GrowthCase{9, 16}, GrowthCase{16, 16}, GrowthCase{17, 32},
                                           GrowthCase{33, 48}, GrowthCase{49, 64}),
                         NameCases([](const GrowthCase& c) { return std::to_string(c.count) + "_items"; }));

TEST(ObjectListTest, HoldsUpTo65534ItemsAndRefusesMore) {
  TObjectList<TListItem> list(false);
  TListItem item(0);
  for (int i = 0; i < 65534; ++i) ASSERT_EQ(list.Add(&item), i);
  // At the limit the capacity stops at exactly 65534 instead of taking another step of 16.
  EXPECT_EQ(list.Capacity(), 65534);
  // Add and Insert past the limit both raise the index error, and the count stays at the limit.
  ExpectListError([&] { list.Add(&item); }, "SListIndexError");
  ExpectListError([&] { list.Insert(0, &item); }, "SListIndexError");
  EXPECT_EQ(list.Count(), 65534);
}

TEST(ObjectListTest, CapacityAndCountLimits) {
  TObjectList<TListItem> list(false);
  // A capacity or count above 65534, and a negative count, are refused with the same message.
  ExpectListError([&] { list.SetCapacity(65535); }, "SListIndexError");
  ExpectListError([&] { list.SetCount(65535); }, "SListIndexError");
  ExpectListError([&] { list.SetCount(-1); }, "SListIndexError");
  list.SetCapacity(65534);
  EXPECT_EQ(list.Capacity(), 65534);

  TObjectList<TListItem> grown(false);
  TListItem item(1);
  grown.Add(&item);
  // Growing through SetCount sets the capacity to exactly the count, 6 rather than the step 8, and
  // fills the new slots with nullptr.
  grown.SetCount(6);
  EXPECT_EQ(grown.Count(), 6);
  EXPECT_EQ(grown.Capacity(), 6);
  EXPECT_EQ(grown.Items(0), &item);
  for (int i = 1; i < 6; ++i) EXPECT_EQ(grown.Items(i), nullptr);
  // The capacity may not drop below the current count of 6, while SetCount can still shrink the
  // list.
  ExpectListError([&] { grown.SetCapacity(5); }, "SListIndexError");
  grown.SetCount(1);
  EXPECT_EQ(grown.Count(), 1);
}

TEST(ObjectListTest, BadIndexesRaiseListIndexError) {
  TObjectList<TListItem> empty(false);
  TObjectList<TListItem> two(false);
  TListItem a(1), b(2);
  two.Add(&a);
  two.Add(&b);
  // Insert takes an index up to the count but not count + 1, and Put takes only an existing index.
  // First, Last and Neighbour need at least one item.
  const std::vector<std::pair<const char*, std::function<void()>>> cases = {
      {"Items(-1)", [&] { two.Items(-1); }},
      {"Items(count)", [&] { two.Items(2); }},
      {"Put(-1)", [&] { two.Put(-1, &a); }},
      {"Put(count)", [&] { two.Put(2, &a); }},
      {"Insert(-1)", [&] { two.Insert(-1, &a); }},
      {"Insert(count + 1)", [&] { two.Insert(3, &a); }},
      {"First of empty", [&] { empty.First(); }},
      {"Last of empty", [&] { empty.Last(); }},
      {"Neighbour of empty", [&] { empty.Neighbour(nullptr, true); }},
  };
  for (const auto& [name, action] : cases) {
    SCOPED_TRACE(name);
    ExpectListError(action, "SListIndexError");
  }
  // None of the refused calls changed the list.
  EXPECT_EQ(Values(two), (std::vector<int>{1, 2}));
}

TEST(ObjectListTest, InsertPutAndIndexOfWorkOnThatVeryObject) {
  TObjectList<TListItem> list(false);
  TListItem a(1), b(2), c(3), twinOfA(1);
  list.Add(&a);
  list.Add(&c);
  list.Insert(1, &b);
  list.Insert(3, &twinOfA);  // at the end is allowed
  EXPECT_EQ(Values(list), (std::vector<int>{1, 2, 3, 1}));
  // IndexOf compares pointers: twinOfA, which has a's value, is found at its own index, and
  // stranger, which has b's value, is not found.
  EXPECT_EQ(list.IndexOf(&a), 0);
  EXPECT_EQ(list.IndexOf(&twinOfA), 3);
  TListItem stranger(2);
  EXPECT_EQ(list.IndexOf(&stranger), -1);
  list.Put(1, &stranger);
  EXPECT_EQ(list.Items(1), &stranger);
  EXPECT_EQ(list.First(), &a);
  EXPECT_EQ(list.Last(), &twinOfA);
}

TEST(ObjectListTest, NeighbourStepsThroughTheList) {
  TObjectList<TListItem> list(false);
  TListItem a(1), b(2), c(3);
  list.Add(&a);
  list.Add(&b);
  list.Add(&c);
  // A nullptr start gives the first item going forward and the last going back, and stepping past
  // either end gives nullptr.
  EXPECT_EQ(list.Neighbour(nullptr, true), &a);
  EXPECT_EQ(list.Neighbour(nullptr, false), &c);
  EXPECT_EQ(list.Neighbour(&a, true), &b);
  EXPECT_EQ(list.Neighbour(&b, false), &a);
  EXPECT_EQ(list.Neighbour(&c, true), nullptr);
  EXPECT_EQ(list.Neighbour(&a, false), nullptr);
  TOtherItem stranger(2);
  // An object not in the list raises an error that names its dynamic class.
  ExpectListError([&] { list.Neighbour(&stranger, true); }, "tObject TOtherItem not in item list");
}

TEST(ObjectListTest, OwnerFreesItemsOnFreeAllAndDestructionOnly) {
  int freed = 0;
  // Put and Clear hand these back to the test, which frees them itself.
  auto replaced = std::make_unique<TListItem>(1, &freed);
  auto cleared = std::make_unique<TListItem>(2, &freed);
  auto kept = std::make_unique<TListItem>(9, &freed);
  {
    TObjectList<TListItem> list;
    EXPECT_TRUE(list.OwnsItems());
    list.Add(replaced.get());
    list.Add(cleared.get());
    list.Put(0, kept.get());
    EXPECT_EQ(list.Items(0), kept.get());
    list.Clear();
    EXPECT_EQ(freed, 0);
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.Capacity(), 0);
    list.Add(new TListItem(3, &freed));
    // Unlike Clear above, FreeAll deletes the owned item 3 as it empties the list.
    list.FreeAll();
    EXPECT_EQ(freed, 1);
    EXPECT_EQ(list.Count(), 0);
    list.Add(new TListItem(4, &freed));
    // Adding through a unique_ptr hands the item over to the list.
    list.Add(std::make_unique<TListItem>(5, &freed));
  }
  // Destruction deleted items 4 and 5 on top of item 3.
  EXPECT_EQ(freed, 3);
  {
    TObjectList<TListItem> borrowed(false);
    borrowed.Add(kept.get());
    // A list that does not own cannot take over an item.
    EXPECT_THROW(borrowed.Add(std::make_unique<TListItem>(6, &freed)), EListError);
    EXPECT_EQ(borrowed.Count(), 1);
  }
  EXPECT_EQ(freed, 4);  // only the refused item
  kept.reset();
  replaced.reset();
  cleared.reset();
  // The three items that Put and Clear handed back are freed here, which brings the count to
  // seven.
  EXPECT_EQ(freed, 7);
}

TEST(SortedObjectListTest, KeepsKeyOrderAndIgnoresTheIndexGiven) {
  TValueList list(dupError);
  // In the sorted list Add returns 0 wherever the item lands; 20 goes to index 1 and still gives
  // 0.
  for (int v : {30, 10, 20}) EXPECT_EQ(list.Add(new TListItem(v)), 0);
  // The index given to Insert is ignored, so 5 goes first and 40 last.
  list.Insert(99, new TListItem(5));
  list.Insert(0, new TListItem(40));
  EXPECT_EQ(Values(list), (std::vector<int>{5, 10, 20, 30, 40}));
}

TEST(SortedObjectListTest, SearchFindsThePlaceOfAKey) {
  TValueList list(dupError);
  for (int v : {10, 20, 30}) list.Add(new TListItem(v));
  struct Case {
    int key;
    bool found;
    int index;
  };
  for (const Case c : {Case{5, false, 0}, Case{10, true, 0}, Case{15, false, 1}, Case{20, true, 1}, Case{30, true, 2},
                       Case{35, false, 3}}) {
    int index = -7;
    // Search sets the index to the equal key's place or, when the key is missing, to where it
    // would be inserted, from 0 up to the count.
    EXPECT_EQ(list.Search(c.key, index), c.found) << c.key;
    EXPECT_EQ(index, c.index) << c.key;
  }
  TValueList empty(dupAccept);
  int index = -7;
  // An empty list gives false and index 0, which overwrites the -7.
  EXPECT_FALSE(empty.Search(1, index));
  EXPECT_EQ(index, 0);
}

TEST(SortedObjectListTest, SearchGivesTheEqualItemMetOrTheFirstWhenAccepting) {
  // Keys 1 2 2 2 2 2 3: the first probe (index 3) meets an equal key.
  std::vector<std::unique_ptr<TListItem>> items;
  // These lists do not own because the vector does. They are filled through the base Insert, so
  // the order is set directly with no duplicate check.
  TValueList accepting(dupAccept, false);
  TValueList ignoring(dupIgnore, false);
  for (int v : {1, 2, 2, 2, 2, 2, 3}) {
    items.push_back(std::make_unique<TListItem>(v));
    accepting.TObjectList<TListItem>::Insert(accepting.Count(), items.back().get());
    ignoring.TObjectList<TListItem>::Insert(ignoring.Count(), items.back().get());
  }
  int index = -1;
  EXPECT_TRUE(ignoring.Search(2, index));
  // dupIgnore returns the first equal item the binary search meets, at index 3.
  EXPECT_EQ(index, 3);
  EXPECT_TRUE(accepting.Search(2, index));
  // dupAccept steps back to the first equal key, at index 1.
  EXPECT_EQ(index, 1);
  // IndexOf searches by key, so any of the equal items reports index 1.
  EXPECT_EQ(accepting.IndexOf(items[4].get()), 1);
}

TEST(SortedObjectListTest, AcceptPutsANewItemBeforeEqualOnes) {
  TValueList list(dupAccept);
  auto* first = new TListItem(5);
  auto* second = new TListItem(5);
  auto* third = new TListItem(5);
  list.Add(new TListItem(7));
  list.Add(first);
  list.Add(new TListItem(3));
  list.Add(second);
  list.Add(third);
  ASSERT_EQ(Values(list), (std::vector<int>{3, 5, 5, 5, 7}));
  // Each newly added 5 went before the ones already there, so the item added last comes first.
  EXPECT_EQ(list.Items(1), third);
  EXPECT_EQ(list.Items(2), second);
  EXPECT_EQ(list.Items(3), first);
}

TEST(SortedObjectListTest, IgnoreLeavesTheListAndTheItemWithTheCaller) {
  int freed = 0;
  auto duplicate = std::make_unique<TListItem>(5, &freed);
  {
    TValueList list(dupIgnore);
    auto* original = new TListItem(5, &freed);
    list.Add(original);
    // The duplicate pointer is dropped without being deleted.
    list.Add(duplicate.get());
    list.Add(std::move(duplicate));
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(list.Items(0), original);
    EXPECT_NE(duplicate, nullptr) << "an ignored item stays with the caller";
  }
  // The list owned and deleted only original; the duplicate is freed by the caller's reset.
  EXPECT_EQ(freed, 1);
  duplicate.reset();
  EXPECT_EQ(freed, 2);
}

TEST(SortedObjectListTest, ErrorModeRefusesDuplicatesAndLeavesTheListUnchanged) {
  TValueList list(dupError);
  list.Add(new TListItem(1));
  list.Add(new TListItem(2));
  auto duplicate = std::make_unique<TListItem>(2);
  ExpectListError([&] { list.Add(std::move(duplicate)); }, "Duplicate Object index");
  // The refused unique_ptr still holds its item.
  EXPECT_NE(duplicate, nullptr);
  ExpectListError([&] { list.Insert(0, duplicate.get()); }, "Duplicate Object index");
  EXPECT_EQ(Values(list), (std::vector<int>{1, 2}));
  // A new key is still accepted after the errors, and Add again returns 0.
  EXPECT_EQ(list.Add(std::make_unique<TListItem>(3)), 0);
  EXPECT_EQ(Values(list), (std::vector<int>{1, 2, 3}));
}

TEST(SortedObjectListTest, IndexOfFindsByKey) {
  TValueList list(dupError);
  auto* twenty = new TListItem(20);
  list.Add(new TListItem(10));
  list.Add(twenty);
  TListItem sameKey(20), missing(15);
  EXPECT_EQ(list.IndexOf(twenty), 1);
  // sameKey is not in the list but matches by key, so IndexOf gives index 1, while missing gives
  // -1.
  EXPECT_EQ(list.IndexOf(&sameKey), 1);
  EXPECT_EQ(list.IndexOf(&missing), -1);
  // Neighbour steps from that very object, not from its key.
  EXPECT_EQ(list.Neighbour(twenty, false)->value, 10);
  ExpectListError([&] { list.Neighbour(&sameKey, false); }, "tObject TListItem not in item list");
}

TEST(SortedObjectListTest, PutAndUnknownModesAreRefused) {
  TValueList list(dupAccept);
  list.Add(new TListItem(1));
  TListItem other(2);
  ExpectListError([&] { list.Put(0, &other); }, "Cannot <Put> an Object in a sorted list!");
  // The refused Put left the item in place.
  EXPECT_EQ(list.Items(0)->value, 1);
  // A mode value outside the known ones is refused at construction.
  EXPECT_THROW(TValueList(3), EListError);
  EXPECT_THROW(TValueList(-1), EListError);
}

TEST(SortedObjectListTest, ItemIsItsOwnKeyByDefault) {
  TItemKeyedList list(dupError);
  for (int v : {3, 1, 2}) list.Add(new TListItem(v));
  EXPECT_EQ(Values(list), (std::vector<int>{1, 2, 3}));
  TListItem probe(2);
  // Without an override KeyOf returns the item pointer itself, and Compare then orders the items
  // by value.
  EXPECT_EQ(list.KeyOf(&probe), &probe);
  EXPECT_EQ(list.IndexOf(&probe), 1);
  // A second item with value 2 is a duplicate by Compare although it is a different object, so
  // dupError refuses it.
  EXPECT_THROW(list.Add(std::make_unique<TListItem>(2)), EListError);
}
