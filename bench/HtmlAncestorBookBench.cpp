// html_ancestor_book_bench: times the HTML ancestor pages and the HTML local
// family book on a synthetic database of 100,000 persons:
// - the ancestor pages of 100 probands, the youngest persons (whose trees
//   are the deepest), with the seven person lists (target: at most 10 s);
// - the family book of every person with its seven index pages (at most
//   30 s);
// and the peak memory of the whole run (at most 500 MB).
// Run on demand; it prints figures and never fails on them.
//   html_ancestor_book_bench [--persons N] [--keep DIR]
#include <filesystem>
#include <iostream>

#include "bench/BenchMain.h"
#include "bench/BenchSupport.h"
#include "bench/SyntheticDb.h"
#include "core/Configuration.h"
#include "core/Project.h"
#include "core/Prompter.h"
#include "core/RunProgress.h"
#include "db/AhnenDB.h"
#include "db/PersonSelection.h"
#include "html/AncestorListPages.h"
#include "html/FamilyBookPages.h"
#include "html/HtmlSettings.h"

namespace {

double Megabytes(const std::string& dir) {
  std::uintmax_t bytes = 0;
  for (const auto& e : std::filesystem::directory_iterator(dir))
    if (e.is_regular_file()) bytes += e.file_size();
  return static_cast<double>(bytes) / 1e6;
}

}  // namespace

int main(int argc, char* argv[]) {
  return BenchMain(argc, argv, "orvelin-html-tree-bench", nullptr, [&](TBenchRun& run) {
    OpenProject(SyntheticProject(run.dir, run.Kept(), [&](TAhnenDB& fresh) { FillSyntheticDb(fresh, run.size); }));
    const int persons = AhnenDB->RecordCount(TableId::Person);
    std::cout << persons << " persons, " << AhnenDB->RecordCount(TableId::Ehe) << " marriages\n";
    TScriptedPrompter yes;

    ClearSelection();
    for (int id = persons; id > persons - 100 && id > 0; --id) SelectPerson(id);
    TAncestorListOptions ancestors;
    ancestors.selectedOnly = true;
    const std::string treeDir = run.dir + "vorfahren/";
    auto started = Clock::now();
    double cpu = CpuSeconds();
    const TAncestorListResult a =
        TAncestorListPages(*AhnenDB, ReadHtmlSettings(*Config), TreeListAttributes(), ancestors)
            .Run(treeDir, yes, UnwatchedRun());
    Line(
        "ancestor pages of " + std::to_string(a.probands) + " probands (" + std::to_string(Megabytes(treeDir)) + " MB)",
        Seconds(started), "s", "<= 10 s", 60);
    Line("the same, CPU time (user and system)", CpuSeconds() - cpu, "s", "-", 60);

    TFamilyBookOptions book;
    const std::string bookDir = run.dir + "ofb/";
    started = Clock::now();
    cpu = CpuSeconds();
    const TFamilyBookResult b =
        TFamilyBookPages(*AhnenDB, ReadHtmlSettings(*Config), book).Run(bookDir, yes, UnwatchedRun());
    Line("family book of " + std::to_string(b.persons) + " persons, " + std::to_string(b.families) + " families (" +
             std::to_string(Megabytes(bookDir)) + " MB)",
         Seconds(started), "s", "<= 30 s", 60);
    Line("the same, CPU time (user and system)", CpuSeconds() - cpu, "s", "-", 60);
    Line("peak memory (ru_maxrss)", PeakRssMb(), "MB", "<= 500 MB", 60);
    CloseProject();
  });
}
