#include "analysis/CommonAncestor.h"

#include "analysis/RelationCodes.h"

namespace {

// What the previous person is to this one: its parent means the path went down.
bool Down(int inverse) { return inverse == rcVater || inverse == rcMutter; }
bool Up(int inverse) { return inverse == rcSohn || inverse == rcTochter; }

}  // namespace

int CommonAncestor(const std::vector<TPath>& path) {
  if (path.size() < 2) return 0;
  const int first = path[1].InverseRelation;
  if (!Down(first) && !Up(first)) return 0;
  const bool down = Down(first);
  const auto sameWay = [down](int inverse) { return down ? Down(inverse) : Up(inverse); };
  std::size_t i = 1;
  while (i < path.size() && sameWay(path[i].InverseRelation)) ++i;
  // Only one way: down ends above at person 1, up at person 2.
  if (i == path.size()) return down ? path.front().PersonId : path.back().PersonId;
  const int turning = path[i - 1].PersonId;
  const auto otherWay = [down](int inverse) { return down ? Up(inverse) : Down(inverse); };
  while (i < path.size() && otherWay(path[i].InverseRelation)) ++i;
  return i == path.size() ? turning : 0;
}
