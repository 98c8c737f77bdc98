#include "analysis/RelationSearch.h"

#include <string>
#include <unordered_map>
#include <unordered_set>

#include "analysis/KinshipGraph.h"
#include "analysis/RelationCodes.h"
#include "core/RunProgress.h"

namespace {

// The progress bar moves once per this many persons: it only shows that the
// search goes on, and repainting it per person would cost more than the search.
constexpr int kPersonsPerTick = 50;

// The persons reached from one end, level by level: layers[k] holds those k
// links away, in the order they were met.
struct TSide {
  std::unordered_map<int, int> distance;
  std::vector<std::vector<int>> layers;

  explicit TSide(int start) {
    distance[start] = 0;
    layers.push_back({start});
  }
  int Depth() const { return static_cast<int>(layers.size()) - 1; }
  int DistanceOf(int id) const {
    const auto it = distance.find(id);
    return it == distance.end() ? -1 : it->second;
  }
};

class TSearch {
 public:
  TSearch(TKinshipGraph& graph, IRunProgress& run) : graph_(graph), run_(run) {}

  TRelationSearch Run(int person1, int person2);

 private:
  // Adds the next layer of a side; false when the search was stopped.
  bool Widen(TSide& side, bool forward);
  void Tick();
  std::vector<TPath> Path(const TSide& from1, const TSide& from2, const std::vector<int>& meeting) const;

  TKinshipGraph& graph_;
  IRunProgress& run_;
  int persons_ = 0;
};

void TSearch::Tick() {
  if (++persons_ % kPersonsPerTick == 0) run_.Progress(persons_ / kPersonsPerTick % 101, 100);
}

bool TSearch::Widen(TSide& side, bool forward) {
  const int next = side.Depth() + 1;
  std::vector<int> layer;
  for (int id : side.layers.back()) {
    Tick();
    if (run_.CancelRequested()) return false;
    if (forward) {
      for (int to : graph_.Neighbours(id))
        if (side.distance.emplace(to, next).second) layer.push_back(to);
    } else {
      for (int from : graph_.LinkedFrom(id))
        if (side.distance.emplace(from, next).second) layer.push_back(from);
    }
  }
  side.layers.push_back(std::move(layer));
  return true;
}

TRelationSearch TSearch::Run(int person1, int person2) {
  TRelationSearch result;
  if (person1 == person2) {
    result.path.push_back({person1, rcStart, rcStart});
    return result;
  }
  TSide from1(person1), from2(person2);
  while (!from1.layers.back().empty() && !from2.layers.back().empty()) {
    // Widening the smaller side first keeps both small; when one side runs
    // out, no chain exists.
    const bool forward = from1.layers.back().size() <= from2.layers.back().size();
    TSide& side = forward ? from1 : from2;
    const TSide& other = forward ? from2 : from1;
    if (!Widen(side, forward)) {
      result.stopped = true;
      return result;
    }
    result.levels = from1.Depth() + from2.Depth();
    run_.Status("Suche über " + std::to_string(result.levels) + " Verbindungen...");
    if (run_.StopWanted()) {
      result.stopped = true;
      return result;
    }
    // With a layers from person 1 and b from person 2 complete and no person
    // known to both before this layer, every chain is at least a + b links
    // long; the persons of this layer the other side knows lie on chains of
    // exactly that length, and they are all the shortest chains cross here.
    std::vector<int> meeting;
    for (int id : side.layers.back())
      if (other.distance.count(id)) meeting.push_back(id);
    if (!meeting.empty()) {
      result.path = Path(from1, from2, meeting);
      return result;
    }
  }
  return result;
}

std::vector<TPath> TSearch::Path(const TSide& from1, const TSide& from2, const std::vector<int>& meeting) const {
  // The meeting persons lie at the same distance from person 1.
  const int middle = from1.DistanceOf(meeting.front());
  // On person 1's side, the persons from which a shortest chain leads on
  // to a meeting person, level by level back to person 1.
  std::vector<std::unordered_set<int>> onChain(static_cast<std::size_t>(middle) + 1);
  onChain[static_cast<std::size_t>(middle)].insert(meeting.begin(), meeting.end());
  for (int k = middle - 1; k >= 0; --k) {
    const auto& ahead = onChain[static_cast<std::size_t>(k) + 1];
    for (int id : from1.layers[static_cast<std::size_t>(k)])
      for (int to : graph_.Neighbours(id))
        if (ahead.count(to)) {
          onChain[static_cast<std::size_t>(k)].insert(id);
          break;
        }
  }
  // Taking at each person its first link that stays on a shortest chain
  // gives the chain the level-by-level search would have found; only here
  // does the order of the links count.
  std::vector<TPath> path{{from1.layers[0][0], rcStart, rcStart}};
  const auto follow = [&](const TKinLink& link) { path.push_back({link.id, link.relation, link.inverse}); };
  for (int k = 0; k < middle; ++k) {
    const auto& ahead = onChain[static_cast<std::size_t>(k) + 1];
    for (const TKinLink& link : graph_.Links(path.back().PersonId))
      if (from1.DistanceOf(link.id) == k + 1 && ahead.count(link.id)) {
        follow(link);
        break;
      }
  }
  // On person 2's side every person knows its distance to person 2.
  for (int left = from2.DistanceOf(path.back().PersonId); left > 0; --left) {
    for (const TKinLink& link : graph_.Links(path.back().PersonId))
      if (from2.DistanceOf(link.id) == left - 1) {
        follow(link);
        break;
      }
  }
  return path;
}

}  // namespace

TRelationSearch FindRelationPath(TKinshipGraph& graph, int person1, int person2, IRunProgress& run) {
  return TSearch(graph, run).Run(person1, person2);
}
