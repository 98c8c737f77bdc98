// The tiles of a graphic printed over pages: the scale from the printer's
// resolution and the enlargement, the tile size, the pages row by row, the
// least tile of one unit, and the page range.
#include <gtest/gtest.h>

#include <climits>

#include "print/TilePlan.h"
#include "tests/core/CaseName.h"

namespace {

TEST(TilePlanTest, PrinterOf600DpiAt100PercentPrintsSixPagesRowByRow) {
  // 600 dpi: 23.62 units a millimetre, taken as 24, a quarter of it per unit.
  const TTilePlan plan = PlanTiles(600 / 25.4, 600 / 25.4, 1.0, 4488, 6071, 2000, 1500);
  EXPECT_DOUBLE_EQ(plan.scaleX, 6);
  EXPECT_DOUBLE_EQ(plan.scaleY, 6);
  EXPECT_EQ(plan.tileWidth, 748);    // 4488 / 6
  EXPECT_EQ(plan.tileHeight, 1012);  // 6071 / 6 = 1011.8
  EXPECT_EQ(plan.columns, 3);
  EXPECT_EQ(plan.rows, 2);
  EXPECT_EQ(plan.PageCount(), 6);
  EXPECT_EQ(plan.Tile(1), (TCanvasRect{0, 0, 748, 1012}));
  EXPECT_EQ(plan.Tile(3), (TCanvasRect{1496, 0, 2244, 1012}));
  EXPECT_EQ(plan.Tile(4), (TCanvasRect{0, 1012, 748, 2024}));
  EXPECT_EQ(plan.Tile(6), (TCanvasRect{1496, 1012, 2244, 2024}));
}

TEST(TilePlanTest, EnlargementScalesTheTiles) {
  // 200 %: each unit twice as large, so half as many fit on a page.
  const TTilePlan plan = PlanTiles(24, 24, 2.0, 4488, 6071, 2000, 1500);
  EXPECT_DOUBLE_EQ(plan.scaleX, 12);
  EXPECT_EQ(plan.tileWidth, 374);
  EXPECT_EQ(plan.tileHeight, 506);  // 505.9
  EXPECT_EQ(plan.columns, 6);       // 5 * 374 = 1870 < 2000
  EXPECT_EQ(plan.rows, 3);          // 2 * 506 = 1012 < 1500
}

TEST(TilePlanTest, HugeEnlargementKeepsTilesOfAtLeastOneUnit) {
  // 9999 % on a small printable area: the tile would round to 0 units and the
  // loop over tiles would never end.
  const TTilePlan plan = PlanTiles(24, 24, 99.99, 100, 100, 3, 2);
  EXPECT_EQ(plan.tileWidth, 1);
  EXPECT_EQ(plan.tileHeight, 1);
  EXPECT_EQ(plan.PageCount(), 6);
  EXPECT_EQ(plan.Tile(6), (TCanvasRect{2, 1, 3, 2}));
}

TEST(TilePlanTest, AreasBeyondAnIntOfPagesAreCountedInSixtyFourBits) {
  // 2,000,000,000 / 748 = 2,673,796.8 -> 2,673,797 columns; / 1012 =
  // 1,976,284.6 -> 1,976,285 rows: about 5.3 * 10^12 pages.
  const TTilePlan plan = PlanTiles(24, 24, 1.0, 4488, 6071, 2000000000, 2000000000);
  EXPECT_EQ(plan.columns, 2673797);
  EXPECT_EQ(plan.rows, 1976285);
  EXPECT_EQ(plan.PageCount(), 2673797LL * 1976285LL);
  EXPECT_GT(plan.PageCount(), 5000000000000LL);
  const TCanvasRect last = plan.Tile(plan.PageCount());
  EXPECT_EQ(last, (TCanvasRect{1999999408, 1999999408, 2000000156, 2000000420}));

  // 2^31 - 1 over tiles of 748: 2,870,968 columns, the last ending at
  // 2,147,484,064, past the largest int, where its edge is held.
  const TTilePlan widest = PlanTiles(24, 24, 1.0, 4488, 6071, INT_MAX, 10);
  EXPECT_EQ(widest.columns, 2870968);
  EXPECT_EQ(widest.Tile(widest.PageCount()), (TCanvasRect{2147483316, 0, INT_MAX, 1012}));

  // The largest area on tiles of one unit: (2^31 - 1)^2 pages, no wrap.
  const TTilePlan most = PlanTiles(24, 24, 99.99, 100, 100, INT_MAX, INT_MAX);
  EXPECT_EQ(most.PageCount(), static_cast<long long>(INT_MAX) * INT_MAX);
}

TEST(TilePlanTest, ThePagesOfARangeAreOnlyThoseThePlanHas) {
  const TTilePlan plan = PlanTiles(24, 24, 1.0, 4488, 6071, 2000, 1500);  // 6 pages
  long long first = 0, last = 0;
  PagesInRange(plan, 0, 0, first, last);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(last, 6);
  PagesInRange(plan, 5, 100, first, last);
  EXPECT_EQ(first, 5);
  EXPECT_EQ(last, 6);
  PagesInRange(plan, 7, 0, first, last);
  EXPECT_GT(first, last);
  PagesInRange(plan, -3, 2, first, last);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(last, 2);
}

TEST(TilePlanTest, EmptyAreaHasNoPages) { EXPECT_EQ(PlanTiles(24, 24, 1, 4488, 6071, 0, 1500).PageCount(), 0); }

struct RangeCase {
  int page, from, to;
  bool in;
};

class PageRangeTest : public testing::TestWithParam<RangeCase> {};

TEST_P(PageRangeTest, ZeroMeansNoLimit) {
  const RangeCase c = GetParam();
  EXPECT_EQ(PageInRange(c.page, c.from, c.to), c.in) << c.page << " in " << c.from << ".." << c.to;
}

INSTANTIATE_TEST_SUITE_P(Ranges, PageRangeTest,
                         testing::Values(RangeCase{1, 0, 0, true}, RangeCase{7, 0, 0, true}, RangeCase{1, 2, 0, false},
                                         RangeCase{2, 2, 0, true}, RangeCase{5, 0, 4, false}, RangeCase{4, 0, 4, true},
                                         RangeCase{3, 2, 4, true}, RangeCase{5, 2, 4, false}),
                         NameCases([](const RangeCase& c) {
                           return "page_" + std::to_string(c.page) + "_from_" + std::to_string(c.from) + "_to_" +
                                  std::to_string(c.to);
                         }));

}  // namespace
