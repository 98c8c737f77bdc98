// ged_scale_bench: the GEDCOM import at two sizes in one run, and what a
// user does next on each database: open it, search it, show trees. Imports a
// synthetic file of N persons (default 100,000) and one of B persons
// (default 1,000,000) into new databases, each with its time (wall clock and
// processor) and peak memory, then times on each database the opening of the
// project, the quick search and the ancestor trees of the youngest persons,
// side by side with the ratio big / small. Prints figures, never fails on them.
// --rich takes the richer kind of file (sources on most events, an
// occupation and a note on most persons) for both sizes.
//   ged_scale_bench [--persons N] [--big B] [--roots R] [--rich] [--keep DIR [--reuse]]
// --reuse with a kept DIR times the databases an earlier run left there
// again, without importing (the import's figures are then zero).
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchMain.h"
#include "bench/BenchSupport.h"
#include "bench/SyntheticDb.h"
#include "bench/SyntheticGedcom.h"
#include "core/Project.h"
#include "db/AhnenDB.h"
#include "db/AhnenTree.h"
#include "db/QuickSearch.h"
#include "exchange/gedcom/GedImport.h"

namespace {

class TQuiet : public IGedRunReport {
 public:
  void AddMessage(const std::string&) override {}
};

struct TSizeFigures {
  int persons = 0;
  double importWall = 0, importCpu = 0, peakMb = 0;
  double openMs = 0;
  double searchFirstMs = 0, searchAllMs = 0;
  double treeAverageMs = 0, treeWorstMs = 0;          // first build of each tree
  double treeWarmAverageMs = 0, treeWarmWorstMs = 0;  // the same tree again
  int treeNodes = 0;
};

// The best of five runs in milliseconds: the figure a warm cache gives.
template <class F>
double BestMillis(F&& work) {
  double best = 1e9;
  for (int i = 0; i < 5; ++i) {
    const auto started = Clock::now();
    work();
    best = std::min(best, Millis(started));
  }
  return best;
}

// Times what a user does next on the database of project: open it, search
// it, show the ancestor trees of the youngest persons (each tree built twice:
// the first meets pages not read yet, the second a warm cache).
TSizeFigures Use(const std::string& project, TSizeFigures f, int roots) {
  // Opening as the program does at start: the project and its database.
  f.openMs = BestMillis([&] {
    OpenProject(project);
    CloseProject();
  });
  OpenProject(project);
  TAhnenDB& db = *AhnenDB;
  f.searchFirstMs = BestMillis([&] { QuickSearch(db, qfNachname, "Mü", 30); });
  f.searchAllMs = BestMillis([&] { QuickSearch(db, qfNachname, "Mü", true); });
  // The youngest persons with both parents: the file gives ids in birth order.
  std::vector<std::unique_ptr<TPerson>> sample;
  for (int id = db.RecordCount(TableId::Person); id > 0 && static_cast<int>(sample.size()) < roots; --id)
    if (auto p = db.getPerson(id); p->Vater > 0 && p->Mutter > 0) sample.push_back(std::move(p));
  double total = 0, warm = 0;
  for (const auto& root : sample) {
    auto treeStarted = Clock::now();
    const TAhnenTree tree = BuildAhnenTree(db, *root, TTreeDirection::Vorfahren, 10);
    const double ms = Millis(treeStarted);
    treeStarted = Clock::now();
    BuildAhnenTree(db, *root, TTreeDirection::Vorfahren, 10);
    const double again = Millis(treeStarted);
    total += ms;
    warm += again;
    f.treeWorstMs = std::max(f.treeWorstMs, ms);
    f.treeWarmWorstMs = std::max(f.treeWarmWorstMs, again);
    f.treeNodes += tree.Count;
  }
  if (!sample.empty()) {
    f.treeAverageMs = total / static_cast<double>(sample.size());
    f.treeWarmAverageMs = warm / static_cast<double>(sample.size());
    f.treeNodes /= static_cast<int>(sample.size());
  }
  CloseProject();
  return f;
}

TSizeFigures Measure(const std::string& dir, int persons, int roots, bool rich, bool reuse) {
  TSizeFigures f;
  f.persons = persons;
  const std::string kept = dir + "db/Orvelin.ov";
  if (reuse && std::filesystem::exists(kept)) return Use(kept, f, roots);
  std::filesystem::create_directories(dir);
  const std::string file = dir + "synthetic.ged";
  TSyntheticGedcomSize size;
  size.persons = persons;
  size.rich = rich;
  const TSyntheticGedcomCounts written = WriteSyntheticGedcom(file, size);
  std::cout << (rich ? "rich file: " : "plain file: ") << written.persons << " persons, " << written.families << " families, " << written.lines << " lines, "
            << std::filesystem::file_size(file) / (1024 * 1024) << " MB\n";
  const std::string project = CreateSyntheticProject(dir + "db/", "Benchmark");
  OpenProject(project);
  // The peak is that import's own need.
  ResetPeakRss();
  const auto started = Clock::now();
  const double cpu = CpuSeconds();
  {
    TGedImport import(file);
    TQuiet quiet;
    import.Run(quiet, nullptr);
  }
  f.importWall = Seconds(started);
  f.importCpu = CpuSeconds() - cpu;
  f.peakMb = PeakRssSinceResetMb();
  CloseProject();
  std::filesystem::remove(file);

  return Use(project, f, roots);
}

void Row(const std::string& what, double small, double big, const char* unit, const std::string& target) {
  std::cout << std::left << std::setw(40) << what << std::right << std::fixed << std::setprecision(2) << std::setw(10)
            << small << std::setw(10) << big << " " << std::setw(3) << unit << std::setw(8) << std::setprecision(1)
            << big / std::max(small, 1e-9) << " x   (target " << target << ")\n";
}

}  // namespace

int main(int argc, char* argv[]) {
  int big = 1000000, roots = 50;
  bool reuse = false, rich = false;
  const auto own = [&](const std::string& a, const char* value) {
    if (a == "--big") big = std::max(1, std::atoi(value));
    else if (a == "--roots") roots = std::max(1, std::atoi(value));
    else if (a == "--reuse" || a == "--rich") {
      (a == "--rich" ? rich : reuse) = true;
      return false;  // takes no value
    } else return false;
    return true;
  };
  return BenchMain(argc, argv, "orvelin-scalebench", own, [&](TBenchRun& run) {
    const TSizeFigures small = Measure(run.dir + "small/", run.size.persons, roots, rich, reuse);
    const TSizeFigures large = Measure(run.dir + "big/", big, roots, rich, reuse);
    std::cout << std::left << std::setw(40) << "" << std::right << std::setw(10) << small.persons << std::setw(10)
              << large.persons << "     big / small\n";
    Row("import, wall clock", small.importWall, large.importWall, "s", "<= 12 at 10 x the persons");
    Row("import, processor time", small.importCpu, large.importCpu, "s", "-");
    Row("peak memory of the import (VmHWM)", small.peakMb, large.peakMb, "MB", "<= 300 / 500 MB");
    Row("opening the project (best of 5)", small.openMs, large.openMs, "ms", "about 1");
    Row("quick search surname \"Mü\", first 30", small.searchFirstMs, large.searchFirstMs, "ms", "about 1");
    Row("  the same, up to 1000", small.searchAllMs, large.searchAllMs, "ms", "about 1");
    Row("ancestor tree, 10 generations (average)", small.treeAverageMs, large.treeAverageMs, "ms", "about 1");
    Row("  the slowest", small.treeWorstMs, large.treeWorstMs, "ms", "about 1");
    Row("the same trees again (average)", small.treeWarmAverageMs, large.treeWarmAverageMs, "ms", "about 1");
    Row("  the slowest", small.treeWarmWorstMs, large.treeWarmWorstMs, "ms", "about 1");
    std::cout << "tree nodes on average: " << small.treeNodes << " / " << large.treeNodes << "\n";
  });
}
