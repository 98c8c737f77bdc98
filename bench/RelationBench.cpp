// relation_bench: times the relationship calculator on a synthetic database
// of 100,000 persons: relationships over 12 links (search, naming and texts;
// target at most 100 ms) and the searches that find no relationship
// (target at most 2 s), with a walk through the whole connected part of the
// database for the case that no search here reaches: both persons in large
// parts of their own. Run on demand; it prints figures and never fails on them.
//   relation_bench [--persons N] [--keep DIR] [--pairs K]
// --keep leaves the database in DIR; a later run with the same DIR reuses it.
#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <string>
#include <unordered_set>
#include <vector>

#include "analysis/KinshipGraph.h"
#include "analysis/RelationRules.h"
#include "analysis/RelationSearch.h"
#include "analysis/RelationshipText.h"
#include "bench/BenchMain.h"
#include "bench/BenchSupport.h"
#include "bench/SyntheticDb.h"
#include "core/Project.h"
#include "core/RunProgress.h"
#include "db/AhnenDB.h"

namespace {

void Line(const std::string& what, double ms, const std::string& target) { ::Line(what, ms, "ms", target, 56, 1); }

// The persons the given number of links away from start, level by level
// as the calculator's search meets them; empty when there are none.
std::vector<int> PersonsAt(TAhnenDB& db, int start, int links) {
  TKinshipGraph graph(db);
  std::unordered_set<int> seen{start};
  std::vector<int> level{start};
  for (int k = 0; k < links && !level.empty(); ++k) {
    std::vector<int> next;
    for (int id : level)
      for (const TKinLink& l : graph.Links(id))
        if (seen.insert(l.id).second) next.push_back(l.id);
    level = std::move(next);
  }
  return level;
}

}  // namespace

int main(int argc, char* argv[]) {
  int pairs = 10;
  const auto own = [&](const std::string& a, const char* value) {
    if (a != "--pairs") return false;
    pairs = std::max(1, std::atoi(value));
    return true;
  };
  return BenchMain(argc, argv, "orvelin-relation-bench", own, [&](TBenchRun& run) {
    OpenProject(SyntheticProject(run.dir, run.Kept(), [&](TAhnenDB& fresh) { FillSyntheticDb(fresh, run.size); }));
    TAhnenDB& db = *AhnenDB;
    const int persons = db.RecordCount(TableId::Person);
    const TRelationRules rules = ParseRelationRules(DefaultRelationNameLines());
    std::cout << persons << " persons\n";

    // Pairs 12 links apart: persons of the later generations, spread over the ids.
    std::vector<std::pair<int, int>> far;
    for (int i = 0; static_cast<int>(far.size()) < pairs && i < pairs * 4; ++i) {
      const int start = persons - 1 - (i * 7919) % std::max(1, persons / 2);
      const std::vector<int> at = PersonsAt(db, start, 12);
      if (!at.empty()) far.emplace_back(start, at[at.size() / 2]);
    }
    double total = 0, worst = 0;
    std::size_t read = 0;
    for (const auto& [a, b] : far) {
      TRelationshipQuery q{a, b, db.personText(a), db.personText(b), true};
      const auto started = Clock::now();
      const TRelationshipText text = FindRelationship(db, q, rules, UnwatchedRun());
      const double ms = Millis(started);
      total += ms;
      worst = std::max(worst, ms);
      // The same search again, for the persons it comes to know.
      TKinshipGraph graph(db);
      FindRelationPath(graph, a, b, UnwatchedRun());
      read += graph.PersonsRead();
      if (a == far.front().first) std::cout << "  e.g. " << text.result.front() << '\n';
    }
    if (!far.empty()) {
      const double n = static_cast<double>(far.size());
      std::cout << far.size() << " pairs 12 links apart; the search met " << read / far.size()
                << " persons on average\n";
      Line("relationship over 12 links (average)", total / n, "<= 100 ms");
      Line("relationship over 12 links (slowest)", worst, "<= 100 ms");
    }

    // No relationship: a person of the large connected part and one who
    // has no parents, children or partners.
    int alone = 0;
    for (int id = 1; id <= persons && !alone; ++id) {
      const auto p = db.getPerson(id);
      if (p->Vater == 0 && p->Mutter == 0 && !db.hasChildren(*p) && db.getPartners(*p)->Count() == 0) alone = id;
    }
    const int connected = far.empty() ? persons : far.front().first;
    if (alone) {
      for (const auto& [a, b] : {std::pair{connected, alone}, std::pair{alone, connected}}) {
        TRelationshipQuery q{a, b, db.personText(a), db.personText(b), true};
        const auto started = Clock::now();
        const TRelationshipText text = FindRelationship(db, q, rules, UnwatchedRun());
        Line(a == alone ? "no relationship, the lone person first" : "no relationship, the lone person second",
             Millis(started), "<= 2000 ms");
      }
    }
    // Both persons in large parts of their own: the search reads the
    // smaller part whole. The whole connected part stands in for it.
    const auto started = Clock::now();
    const std::size_t reached = [&] {
      TKinshipGraph graph(db);
      std::unordered_set<int> seen{connected};
      std::vector<int> level{connected};
      while (!level.empty()) {
        std::vector<int> next;
        for (int id : level)
          for (const TKinLink& l : graph.Links(id))
            if (seen.insert(l.id).second) next.push_back(l.id);
        level = std::move(next);
      }
      return seen.size();
    }();
    Line("walk through the connected part (" + std::to_string(reached) + " persons)", Millis(started), "<= 2000 ms");
    CloseProject();
  });
}
