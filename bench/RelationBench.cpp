// relation_bench: times the relationship calculator on a synthetic database
// of 100,000 persons: relationships over 12 links and over the longest
// chains the database holds, 40 to 75 links where there are such (search,
// naming and texts; target at most 100 ms of processor time each, printed
// beside the wall time of the same run), and the searches that find no
// relationship (target at most 2 s), with a walk through the whole
// connected part of the database for the case that no search here reaches:
// both persons in large parts of their own. Run on demand; it prints
// figures and never fails on them.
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
  graph.LoadAll();
  std::unordered_set<int> seen{start};
  std::vector<int> level{start};
  for (int k = 0; k < links && !level.empty(); ++k) {
    std::vector<int> next;
    for (int id : level)
      for (int to : graph.Neighbours(id))
        if (seen.insert(to).second) next.push_back(to);
    level = std::move(next);
  }
  return level;
}

// Every level of persons reached from start, level k holding those k links away.
std::vector<std::vector<int>> Levels(TKinshipGraph& graph, int start) {
  std::unordered_set<int> seen{start};
  std::vector<std::vector<int>> levels{{start}};
  while (!levels.back().empty()) {
    std::vector<int> next;
    for (int id : levels.back())
      for (int to : graph.Neighbours(id))
        if (seen.insert(to).second) next.push_back(to);
    levels.push_back(std::move(next));
  }
  levels.pop_back();
  return levels;
}

// One relationship as the window computes it, with a graph of its own, on
// the database just opened again (nothing of it read yet): processor and
// wall time of the same run, and how many persons it read.
struct TTimed {
  double cpuMs, wallMs;
  std::size_t read;
  bool whole;
  std::size_t links;
  std::string sentence;
};

TTimed TimeRelationship(const std::string& project, const TRelationRules& rules, int a, int b) {
  CloseProject();
  OpenProject(project);
  TAhnenDB& db = *AhnenDB;
  TRelationshipQuery q{a, b, db.personText(a), db.personText(b), true};
  const double cpu = CpuSeconds();
  const auto started = Clock::now();
  const TRelationshipText text = FindRelationship(db, q, rules, UnwatchedRun());
  TTimed t{(CpuSeconds() - cpu) * 1000, Millis(started), 0, false, 0, text.result.empty() ? "" : text.result.front()};
  // The same search again, for the persons it comes to know.
  TKinshipGraph graph(db);
  const TRelationSearch search = FindRelationPath(graph, a, b, UnwatchedRun());
  t.read = graph.PersonsRead();
  t.whole = graph.LoadedWhole();
  t.links = search.path.empty() ? 0 : search.path.size() - 1;
  return t;
}

// The search alone with every person read one by one, on the database
// just opened again: processor time and the persons met.
std::pair<double, std::size_t> TimeOneByOne(const std::string& project, int a, int b) {
  CloseProject();
  OpenProject(project);
  TKinshipGraph graph(*AhnenDB, true, static_cast<std::size_t>(-1));
  const double cpu = CpuSeconds();
  FindRelationPath(graph, a, b, UnwatchedRun());
  return {(CpuSeconds() - cpu) * 1000, graph.PersonsRead()};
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
    const std::string project =
        SyntheticProject(run.dir, run.Kept(), [&](TAhnenDB& fresh) { FillSyntheticDb(fresh, run.size); });
    OpenProject(project);
    // Each timed relationship opens the database again.
    const auto db = []() -> TAhnenDB& { return *AhnenDB; };
    const int persons = db().RecordCount(TableId::Person);
    const TRelationRules rules = ParseRelationRules(DefaultRelationNameLines());
    std::cout << persons << " persons\n";

    // Pairs 12 links apart: persons of the later generations, spread over the ids.
    std::vector<std::pair<int, int>> far;
    for (int i = 0; static_cast<int>(far.size()) < pairs && i < pairs * 4; ++i) {
      const int start = persons - 1 - (i * 7919) % std::max(1, persons / 2);
      const std::vector<int> at = PersonsAt(db(), start, 12);
      if (!at.empty()) far.emplace_back(start, at[at.size() / 2]);
    }
    double total = 0, worst = 0, totalCpu = 0, worstCpu = 0;
    std::size_t read = 0;
    for (const auto& [a, b] : far) {
      const TTimed t = TimeRelationship(project, rules, a, b);
      total += t.wallMs;
      worst = std::max(worst, t.wallMs);
      totalCpu += t.cpuMs;
      worstCpu = std::max(worstCpu, t.cpuMs);
      read += t.read;
      if (a == far.front().first) std::cout << "  e.g. " << t.sentence << '\n';
    }
    if (!far.empty()) {
      const double n = static_cast<double>(far.size());
      std::cout << far.size() << " pairs 12 links apart; the search met " << read / far.size()
                << " persons on average\n";
      Line("relationship over 12 links, processor (average)", totalCpu / n, "<= 100 ms");
      Line("relationship over 12 links, processor (slowest)", worstCpu, "<= 100 ms");
      Line("relationship over 12 links, wall (average)", total / n, "-");
      Line("relationship over 12 links, wall (slowest)", worst, "-");
    }

    // What reading every person at once costs by itself.
    for (int round = 0; round < 3; ++round) {
      TKinshipGraph graph(db());
      const double cpu = CpuSeconds();
      const auto started = Clock::now();
      graph.LoadAll();
      Line("reading all " + std::to_string(graph.PersonsRead()) + " persons at once: processor",
           (CpuSeconds() - cpu) * 1000, "-");
      Line("  the same: wall", Millis(started), "-");
    }

    // The longest chains: from the person farthest from a person of the
    // connected part (a sweep there and back), persons 40 to 75 links away.
    {
      TKinshipGraph all(db());
      all.LoadAll();
      // Sweeps from the person farthest from the last, from a few starts
      // over the ids: the longest chain any of them finds.
      int end = far.empty() ? persons : far.front().first;
      std::vector<std::vector<int>> levels;
      for (int start : {end, 1, persons / 3, persons / 2, persons}) {
        for (int sweep = 0; sweep < 3; ++sweep) {
          std::vector<std::vector<int>> found = Levels(all, start);
          if (found.size() > levels.size()) {
            levels = found;
            end = start;
          }
          start = found.back().front();
        }
      }
      const int longest = static_cast<int>(levels.size()) - 1;
      std::cout << "longest chain found, from person " << end << ": " << longest << " links\n";
      std::vector<int> wanted;
      for (int d : {40, 45, 50, 55, 60, 65, 70, 75})
        if (d <= longest) wanted.push_back(d);
      if (wanted.empty() || wanted.back() != longest) wanted.push_back(longest);
      for (int d : {longest - 10, longest - 5})
        if (d > 12 && longest < 40) wanted.insert(wanted.begin(), d);
      for (int d : wanted) {
        const std::vector<int>& at = levels[static_cast<std::size_t>(d)];
        for (int k : {0, 1}) {
          const int other = at[at.size() * static_cast<std::size_t>(k) / 2];
          for (const auto& [a, b] : {std::pair{end, other}, std::pair{other, end}}) {
            const TTimed t = TimeRelationship(project, rules, a, b);
            Line("relationship over " + std::to_string(t.links) + " links, " + std::to_string(a) + " to " +
                     std::to_string(b) + " (" + std::to_string(t.read) + " persons" +
                     (t.whole ? ", read at once" : "") + "): processor",
                 t.cpuMs, "<= 100 ms");
            Line("  the same: wall", t.wallMs, "-");
            if (!t.whole) continue;
            // What reading one by one throughout would cost the search alone.
            const auto [ms, met] = TimeOneByOne(project, a, b);
            Line("  the search alone, reading one by one (" + std::to_string(met) + " persons): processor", ms, "-");
          }
        }
      }
    }

    // No relationship: a person of the large connected part and one who
    // has no parents, children or partners.
    int alone = 0;
    for (int id = 1; id <= persons && !alone; ++id) {
      const auto p = db().getPerson(id);
      if (p->Vater == 0 && p->Mutter == 0 && !db().hasChildren(*p) && db().getPartners(*p)->Count() == 0) alone = id;
    }
    const int connected = far.empty() ? persons : far.front().first;
    if (alone) {
      for (const auto& [a, b] : {std::pair{connected, alone}, std::pair{alone, connected}}) {
        const TTimed t = TimeRelationship(project, rules, a, b);
        Line(a == alone ? "no relationship, the lone person first" : "no relationship, the lone person second",
             t.wallMs, "<= 2000 ms");
      }
    }
    // Both persons in large parts of their own: the search reads the
    // smaller part whole. The whole connected part stands in for it.
    const auto started = Clock::now();
    const std::size_t reached = [&] {
      TKinshipGraph graph(db());
      std::unordered_set<int> seen{connected};
      std::vector<int> level{connected};
      while (!level.empty()) {
        std::vector<int> next;
        for (int id : level)
          for (int to : graph.Neighbours(id))
            if (seen.insert(to).second) next.push_back(to);
        level = std::move(next);
      }
      return seen.size();
    }();
    Line("walk through the connected part (" + std::to_string(reached) + " persons)", Millis(started), "<= 2000 ms");
    CloseProject();
  });
}
