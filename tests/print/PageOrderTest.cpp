// The pages a finished job sends out: range, copies and collation, the
// expected orders written out by hand.
#include <gtest/gtest.h>

#include "print/PageOrder.h"
#include "tests/core/CaseName.h"

namespace {

// pages is the job's length; from and to are page numbers, with 0 meaning no limit on that side;
// copies and collate shape the repeats; expected is the page sequence to be sent.
struct OrderCase {
  const char* what;
  int pages, from, to, copies;
  bool collate;
  std::vector<int> expected;
};

class PageOrder : public ::testing::TestWithParam<OrderCase> {};

TEST_P(PageOrder, PagesInPrintOrder) {
  const OrderCase& c = GetParam();
  // On a mismatch the case's description is printed, so a failing case can be found among the
  // eleven.
  EXPECT_EQ(PrintOrder(c.pages, c.from, c.to, c.copies, c.collate), c.expected) << c.what;
}

// Worked case: 4 pages, pages 2 to 3, 3 copies, not collated gives each page three times before
// the next: 2,2,2,3,3,3. A range that starts past the job or after its end page yields nothing,
// and 0 copies prints once.
INSTANTIATE_TEST_SUITE_P(RangesAndCopies, PageOrder,
                         ::testing::Values(OrderCase{"whole job", 3, 0, 0, 1, true, {1, 2, 3}},
                                           OrderCase{"from page 2 to the end", 3, 2, 0, 1, true, {2, 3}},
                                           OrderCase{"up to page 2", 3, 0, 2, 1, true, {1, 2}},
                                           OrderCase{"range past the end is cut", 3, 2, 9, 1, true, {2, 3}},
                                           OrderCase{"range beyond the job", 3, 5, 7, 1, true, {}},
                                           OrderCase{"from after to", 5, 4, 2, 1, true, {}},
                                           OrderCase{"two copies collated", 3, 0, 0, 2, true, {1, 2, 3, 1, 2, 3}},
                                           OrderCase{"two copies not collated", 3, 0, 0, 2, false, {1, 1, 2, 2, 3, 3}},
                                           OrderCase{"range with copies", 4, 2, 3, 3, false, {2, 2, 2, 3, 3, 3}},
                                           OrderCase{"no copies count as one", 2, 0, 0, 0, true, {1, 2}},
                                           OrderCase{"empty job", 0, 0, 0, 2, true, {}}),
                         NameCases(&OrderCase::what));

}  // namespace
