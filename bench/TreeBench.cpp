// tree_bench: times the ancestor tree of 10 generations on a synthetic
// database of 100,000 persons, for persons of the youngest generation: the
// core's build alone and, offscreen, with the tree view's Qt tree filled.
// Run on demand; it prints figures and never fails on them.
//   tree_bench [--persons N] [--keep DIR] [--roots K] [--generations G]
// --keep leaves the database in DIR; a later run with the same DIR reuses it.
#include <QApplication>
#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "bench/BenchMain.h"
#include "bench/BenchSupport.h"
#include "bench/SyntheticDb.h"
#include "core/Configuration.h"
#include "core/Host.h"
#include "core/Project.h"
#include "db/AhnenDB.h"
#include "db/AhnenTree.h"
#include "ui/trees/VorfahrenView.h"

namespace {

// The milliseconds as figure lines with wider names than the shared default.
void Line(const std::string& what, double ms, const std::string& target) { ::Line(what, ms, "ms", target, 52, 2); }

int Depth(const TTreeNode& node) {
  int deepest = 0;
  for (const TTreeNode& child : node.Children) deepest = std::max(deepest, Depth(child));
  return node.Children.empty() ? 0 : deepest + 1;
}

}  // namespace

int main(int argc, char* argv[]) {
  int roots = 50;
  int generations = 10;
  const auto own = [&](const std::string& a, const char* value) {
    if (a == "--roots") roots = std::max(1, std::atoi(value));
    else if (a == "--generations") generations = std::atoi(value);
    else return false;
    return true;
  };
  return BenchMain(argc, argv, "orvelin-tree-bench", own, [&](TBenchRun& run) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    OpenProject(SyntheticProject(run.dir, run.Kept(), [&](TAhnenDB& fresh) { FillSyntheticDb(fresh, run.size); }));
    Config->MaxBaumGenerationen = generations;
    TAhnenDB& db = *AhnenDB;
    const int persons = db.RecordCount(TableId::Person);

    // The youngest persons with parents: ids are given in birth order.
    std::vector<std::unique_ptr<TPerson>> sample;
    for (int id = persons; id > 0 && static_cast<int>(sample.size()) < roots; --id)
      if (auto p = db.getPerson(id); p->Vater > 0 && p->Mutter > 0) sample.push_back(std::move(p));

    double total = 0, worst = 0;
    int nodes = 0, most = 0, deepest = 0;
    for (const auto& root : sample) {
      const auto started = Clock::now();
      const TAhnenTree tree = BuildAhnenTree(db, *root, TTreeDirection::Vorfahren, generations);
      const double ms = Millis(started);
      total += ms;
      worst = std::max(worst, ms);
      nodes += tree.Count;
      most = std::max(most, tree.Count);
      deepest = std::max(deepest, Depth(tree.Root));
    }
    const double n = static_cast<double>(sample.size());
    std::cout << persons << " persons; " << sample.size() << " roots of the youngest generation, " << generations
              << " generations: on average " << nodes / static_cast<int>(sample.size()) << " nodes, at most " << most
              << ", " << deepest << " generations deep\n";
    Line("ancestor tree, core build (average)", total / n, "<= 100 ms");
    Line("ancestor tree, core build (slowest)", worst, "<= 100 ms");

    TVorfahrenView view;
    total = worst = 0;
    for (const auto& root : sample) {
      const auto started = Clock::now();
      view.setPerson(std::make_unique<TPerson>(*root));
      const double ms = Millis(started);
      total += ms;
      worst = std::max(worst, ms);
    }
    Line("ancestor tree view, build and Qt tree (average)", total / n, "<= 100 ms");
    Line("ancestor tree view, build and Qt tree (slowest)", worst, "<= 100 ms");
    CloseProject();
  });
}
