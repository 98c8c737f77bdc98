// CommonAncestor over paths of every shape: up, down, up then down, down
// then up, and the paths with partner links or a second turn that have none.
#include <gtest/gtest.h>

#include <vector>

#include "analysis/CommonAncestor.h"
#include "analysis/RelationCodes.h"

namespace {

// A path from person 1 (id 1), each step given as (id, what the previous
// person is to it).
std::vector<TPath> Path(std::initializer_list<std::pair<int, int>> steps) {
  std::vector<TPath> path{{1, rcStart, rcStart}};
  for (const auto& [id, inverse] : steps) path.push_back({id, 0, inverse});
  return path;
}

struct TCase {
  const char* name;
  std::vector<TPath> path;
  int expected;
};

class CommonAncestorTest : public ::testing::TestWithParam<TCase> {};

TEST_P(CommonAncestorTest, NamesTheTurningPerson) { EXPECT_EQ(CommonAncestor(GetParam().path), GetParam().expected); }

// Up: the previous person is a son or daughter of the step's person.
const int up = rcSohn, upF = rcTochter, down = rcVater, downM = rcMutter;

INSTANTIATE_TEST_SUITE_P(Paths, CommonAncestorTest,
                         ::testing::Values(TCase{"nurStart", Path({}), 0},
                                           // Father, grandfather: the upper end is person 2.
                                           TCase{"hinauf", Path({{2, up}, {3, upF}}), 3},
                                           // Son, grandson: the upper end is person 1.
                                           TCase{"hinab", Path({{2, down}, {3, downM}}), 1},
                                           // Father, then his daughter: the father.
                                           TCase{"hinaufHinab", Path({{2, up}, {3, down}}), 2},
                                           // Two up, two down (cousins): the grandparent.
                                           TCase{"cousins", Path({{2, upF}, {3, up}, {4, downM}, {5, down}}), 3},
                                           // A shared child: reported as the turning person too.
                                           TCase{"hinabHinauf", Path({{2, down}, {3, upF}}), 2},
                                           TCase{"partnerZuerst", Path({{2, rcEhefrau}, {3, up}}), 0},
                                           TCase{"partnerAmEnde", Path({{2, up}, {3, down}, {4, rcEhemann}}), 0},
                                           TCase{"partnerNachHinauf", Path({{2, up}, {3, rcEhefrau}}), 0},
                                           TCase{"zweiWenden", Path({{2, up}, {3, down}, {4, up}}), 0}),
                         [](const ::testing::TestParamInfo<TCase>& info) { return std::string(info.param.name); });

}  // namespace
