/*
 * Walks the start person's ancestors depth first with a stack of ids and a visited set, and passes
 * each person once.
 */
#include "analysis/ParseVorfahren.h"

#include <unordered_set>
#include <vector>

#include "db/AhnenDB.h"

void TParseVorfahren::Collect(int start, const std::string& lower, const std::string& upper) {
  SetBounds(lower, upper);
  std::unordered_set<int> visited;
  std::vector<int> stack{start};
  while (!stack.empty()) {
    const int id = stack.back();
    stack.pop_back();
    // Ids below 1 stand for an unknown parent and are dropped before any lookup.
    if (id < 1 || !visited.insert(id).second) continue;
    const auto person = Db().getPerson(id);
    // A person the database does not return has a non-positive id and is skipped.
    if (person->Id <= 0) continue;
    Pass(*person);
    // The mother waits below the father, who is walked first.
    stack.push_back(person->Mutter);
    stack.push_back(person->Vater);
  }
}
