// selection_bench: times the person selection's traversals on a synthetic
// database of 100,000 persons: the ancestors of a person over 20 generations
// into the selection (target: at most 100 ms) and, for the record, all
// persons, and the window's list of all of them. Run on demand; it prints figures and never fails on them.
//   selection_bench [--persons N] [--keep DIR]
// --keep leaves the database in DIR; a later run with the same DIR reuses it.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iomanip>
#include <iostream>
#include <string>
#include <unistd.h>
#include <vector>

#include "bench/SyntheticDb.h"
#include "core/Configuration.h"
#include "core/Host.h"
#include "core/Paths.h"
#include "core/Project.h"
#include "db/AhnenDB.h"
#include "db/PersonSelection.h"
#include "db/SelectionList.h"
#include "db/SelectionTraversal.h"

namespace {

using Clock = std::chrono::steady_clock;

double Millis(Clock::time_point since) { return std::chrono::duration<double, std::milli>(Clock::now() - since).count(); }

void Line(const std::string& what, double ms, const std::string& target) {
  std::cout << std::left << std::setw(52) << what << std::right << std::setw(10) << std::fixed << std::setprecision(1)
            << ms << " ms   (target " << target << ")\n";
}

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
  TSyntheticSize size;
  std::string keep;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const char* value = i + 1 < argc ? argv[i + 1] : "";
    if (a == "--persons") size.persons = std::atoi(value), size.marriages = size.persons * 45 / 100, ++i;
    else if (a == "--keep") keep = value, ++i;
  }
  std::string base = keep;
  if (base.empty()) {
    std::string templ = (std::filesystem::temp_directory_path() / "orvelin-bench-XXXXXX").string();
    if (!::mkdtemp(templ.data())) return 1;
    base = templ;
  }
  base = IncludeTrailingSeparator(base);
  ::setenv("XDG_CONFIG_HOME", (base + "config").c_str(), 1);
  TPlainHost host(false);
  SetHost(&host);

  try {
    std::string project = base + "db/Orvelin.ov";
    if (keep.empty() || !FileExists(project)) {
      project = CreateSyntheticProject(base + "db/", "Benchmark");
      OpenProject(project);
      FillSyntheticDb(*AhnenDB, size);
      CloseProject();
    }
    OpenProject(project);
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
    Line("ancestors over 20 generations (" + std::to_string(selected) + " persons), first", times.front(),
         "<= 100 ms");
    Line("  median of 7", Median(times), "<= 100 ms");

    TSelectionRequest all;
    all.traversal = TTraversal::All;
    const std::vector<double> allTimes = Time(db, all, 3, selected);
    Line("all persons (" + std::to_string(selected) + "), median of 3", Median(allTimes), "-");

    // The window's list of them, in the slowest order.
    const auto started = Clock::now();
    const std::size_t listed = SelectionEntries(db, TSelectionOrder::Nachname).size();
    Line("list entries of " + std::to_string(listed) + " selected, by surname", Millis(started), "-");

    ClearSelection();
    SetSelectionChanged(false);
    CloseProject();
  } catch (const std::exception& e) {
    std::cerr << e.what() << '\n';
    return 1;
  }
  SetHost(nullptr);
  if (keep.empty()) {
    std::error_code ec;
    std::filesystem::remove_all(base, ec);
  }
  return 0;
}
