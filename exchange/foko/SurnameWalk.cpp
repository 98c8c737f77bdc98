#include "exchange/foko/SurnameWalk.h"

#include <memory>
#include <unordered_set>
#include <vector>

#include "core/RunProgress.h"
#include "db/AhnenDB.h"
#include "db/Iterators.h"

namespace {

// A person on the current line with the relatives still to visit from it.
struct TFrame {
  int id;
  std::vector<int> next;
  std::size_t done = 0;
};

std::vector<int> NextOnLine(TAhnenDB& db, const TPersonDetail& p, TSurnameScope scope) {
  std::vector<int> ids;
  if (scope == TSurnameScope::Ancestors) {
    if (p.Vater > 0) ids.push_back(p.Vater);
    if (p.Mutter > 0) ids.push_back(p.Mutter);
  } else {
    const auto children = db.getChildren(p);
    for (const auto& child : *children) ids.push_back(child->Id);
  }
  return ids;
}

// Depth first with its own stack: a line may be thousands of persons long.
bool WalkLines(TAhnenDB& db, TSurnameScope scope, int startId, IRunProgress& progress,
               const std::function<void(const TPersonDetail&)>& add) {
  std::vector<TFrame> line;
  std::unordered_set<int> onLine;
  int visited = 0;
  auto visit = [&](int id) {
    auto p = db.getPersonDetail(id);
    if (p->Id <= 0) return;
    add(*p);
    line.push_back({id, NextOnLine(db, *p, scope)});
    onLine.insert(id);
  };
  visit(startId);
  while (!line.empty()) {
    if (progress.StopWanted()) return false;
    progress.Progress(++visited, 0);
    TFrame& top = line.back();
    if (top.done == top.next.size()) {
      onLine.erase(top.id);
      line.pop_back();
      continue;
    }
    const int id = top.next[top.done++];
    if (!onLine.count(id)) visit(id);
  }
  return true;
}

}  // namespace

bool WalkSurnamePersons(TAhnenDB& db, TSurnameScope scope, int startId, IRunProgress& progress,
                        const std::function<void(const TPersonDetail&)>& add) {
  if (scope != TSurnameScope::WholeDatabase) return WalkLines(db, scope, startId, progress, add);
  const int total = db.RecordCount(TableId::Person);
  TPersonIterator it(db, "id");
  int done = 0;
  for (auto p = it.first(); p; p = it.next()) {
    add(*p);
    if (++done % 256 == 0) {
      progress.Progress(done, total);
      if (progress.StopWanted()) return false;
    }
  }
  progress.Progress(done, total);
  return true;
}
