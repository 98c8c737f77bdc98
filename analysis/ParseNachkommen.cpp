/*
 * Walks the start person's descendants with an explicit stack and a visited set, and hands each
 * person to Pass once.
 */
#include "analysis/ParseNachkommen.h"

#include <unordered_set>
#include <vector>

#include "db/AhnenDB.h"

void TParseNachkommen::Collect(int start, const std::string& lower, const std::string& upper) {
  SetBounds(lower, upper);
  std::unique_ptr<TPerson> first = Db().getPerson(start);
  // A non-positive id means the start person was not found, so nothing is passed.
  if (first->Id <= 0) return;
  std::unordered_set<int> visited;
  // An explicit stack: lines of descent can be longer than the call stack.
  std::vector<std::unique_ptr<TPerson>> stack;
  stack.push_back(std::move(first));
  while (!stack.empty()) {
    std::unique_ptr<TPerson> person = std::move(stack.back());
    stack.pop_back();
    // The visited test runs when a person is popped, so a person pushed along two lines is passed
    // only the first time.
    if (!visited.insert(person->Id).second) continue;
    Pass(*person);
    auto children = Db().getChildren(*person);
    // Children are pushed last to first so that the first child is popped next. For children A, B,
    // C the pushes are C, B, A, and A is walked first with all its descendants.
    for (std::size_t i = children->Count(); i-- > 0;) stack.push_back(children->Take(i));
  }
}
