// selection_bench: times the person selection's traversals on a synthetic
// database of 100,000 persons: the ancestors of a person over 20 generations
// into the selection (target: at most 100 ms) and, for the record, all
// persons, and the window's list of all of them. Run on demand; it prints figures and never fails on them.
//   selection_bench [--persons N] [--keep DIR]
// --keep leaves the database in DIR; a later run with the same DIR reuses it.
#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "bench/BenchMain.h"
#include "bench/BenchSupport.h"
#include "bench/SyntheticDb.h"
#include "core/Host.h"
#include "core/Project.h"
#include "db/AhnenDB.h"
#include "db/PersonSelection.h"
#include "db/SelectionList.h"
#include "db/SelectionTraversal.h"

namespace {

// The milliseconds as figure lines with wider names than the shared default.
void Line(const std::string& what, double ms, const std::string& target) { ::Line(what, ms, "ms", target, 52, 1); }

// Runs the request `runs` times on an empty selection; the times, the
// first (cold) one first.
std::vector<double> Time(TAhnenDB& db, const TSelectionRequest& request, int runs, int& selected) {
  std::vector<double> times;
  for (int i = 0; i < runs; ++i) {
    ClearSelection();
    const auto started = Clock::now();
    AddToSelection(db, request);
    times.push_back(Millis(started));
    selected = SelectionCount();
  }
  return times;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

}  // namespace

int main(int argc, char* argv[]) {
  return BenchMain(argc, argv, "orvelin-bench", nullptr, [&](TBenchRun& run) {
    OpenProject(SyntheticProject(run.dir, run.Kept(), [&](TAhnenDB& fresh) { FillSyntheticDb(fresh, run.size); }));
    TAhnenDB& db = *AhnenDB;
    const int persons = db.RecordCount(TableId::Person);
    std::cout << persons << " persons\n";

    // The start person: the youngest person, who has the deepest ancestry.
    TSelectionRequest ancestors;
    ancestors.traversal = TTraversal::Vorfahren;
    ancestors.generations = 20;
    for (int id = persons; id > 0 && ancestors.startPersonId == 0; --id)
      if (db.getPerson(id)->Vater > 0) ancestors.startPersonId = id;

    int selected = 0;
    const std::vector<double> times = Time(db, ancestors, 7, selected);
    Line("ancestors over 20 generations (" + std::to_string(selected) + " persons), first", times.front(), "<= 100 ms");
    Line("  median of 7", Median(times), "<= 100 ms");

    TSelectionRequest all;
    all.traversal = TTraversal::All;
    const std::vector<double> allTimes = Time(db, all, 3, selected);
    Line("all persons (" + std::to_string(selected) + "), median of 3", Median(allTimes), "-");

    // The window's list of them, in the slowest order.
    const auto started = Clock::now();
    const std::size_t listed = SelectionListIds(db, TSelectionOrder::Nachname).size();
    Line("list entries of " + std::to_string(listed) + " selected, by surname", Millis(started), "-");

    ClearSelection();
    SetSelectionChanged(false);
    CloseProject();
  });
}
