// html_publish_bench: the HTML pages beside the import they are measured
// against, in one run on the same synthetic file of N persons (default
// 100,000): the GEDCOM import, then the person sheets with every list, the
// local family book and the ancestor pages of every person as proband, each
// as a ratio to the import; and the largest page file each wrote (a browser
// must open every page), and the peak memory each generator took. Run on
// demand; it prints figures and never fails on them. The machine's load at
// the start is printed too, and the peak memory of the whole run at the end.
// --only picks one generator (a run of 1,000,000 persons takes long enough
// with one).
//   html_publish_bench [--persons N] [--keep DIR] [--only sheets|book|ancestors]
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>

#include "bench/BenchMain.h"
#include "bench/BenchSupport.h"
#include "bench/SyntheticDb.h"
#include "bench/SyntheticGedcom.h"
#include "core/Configuration.h"
#include "core/Project.h"
#include "core/Prompter.h"
#include "core/RunProgress.h"
#include "db/AhnenDB.h"
#include "exchange/gedcom/GedImport.h"
#include "html/AncestorListPages.h"
#include "html/FamilyBookPages.h"
#include "html/HtmlSettings.h"
#include "html/HtmlSheetGenerator.h"

namespace {

class TQuiet : public IGedRunReport {
 public:
  void Status(const std::string&) override {}
  void AddMessage(const std::string&) override {}
};

struct TFolderSize {
  double totalMb = 0, largestMb = 0;
  std::string largest;
  int files = 0;  // pages (.html) only
};

TFolderSize SizeOf(const std::string& dir) {
  TFolderSize s;
  // The sheets lie in folders of their own.
  for (const auto& e : std::filesystem::recursive_directory_iterator(dir)) {
    if (!e.is_regular_file() || e.path().extension() != ".html") continue;
    const double mb = static_cast<double>(e.file_size()) / 1e6;
    ++s.files;
    s.totalMb += mb;
    if (mb > s.largestMb) s.largestMb = mb, s.largest = e.path().filename().string();
  }
  return s;
}

std::string Load() {
  std::ifstream in("/proc/loadavg");
  std::string one;
  in >> one;
  return one;
}

struct TTimes {
  double wall = 0, cpu = 0;
};

// On a shared machine the wall clock mostly measures waiting: the processor
// time (user and system, all threads) is given beside it.
void Report(const std::string& what, TTimes t, TTimes import, const std::string& dir, const char* target,
            const std::string& memoryTarget) {
  const double peak = PeakRssSinceResetMb();
  const TFolderSize s = SizeOf(dir);
  Line(what + " (" + std::to_string(s.files) + " files, " + std::to_string(static_cast<int>(s.totalMb)) + " MB)",
       t.wall, "s", "-", 64);
  Line("  processor time", t.cpu, "s", "-", 64);
  Line("  the same / the import, wall clock", t.wall / import.wall, "x", target, 64);
  Line("  the same / the import, processor time", t.cpu / import.cpu, "x", target, 64);
  Line("  largest page " + s.largest, s.largestMb, "MB", "< 1 MB", 64);
  Line("  peak memory (VmHWM)", peak, "MB", memoryTarget, 64);
}

}  // namespace

int main(int argc, char* argv[]) {
  std::string only;
  const auto own = [&](const std::string& a, const char* value) {
    if (a != "--only") return false;
    only = value;
    if (only != "sheets" && only != "book" && only != "ancestors") {
      std::cerr << "--only sheets|book|ancestors\n";
      std::exit(1);
    }
    return true;
  };
  return BenchMain(argc, argv, "orvelin-html-publish-bench", own, [&](TBenchRun& run) {
    std::cout << "load average at the start: " << Load() << "\n";
    TSyntheticGedcomSize size;
    size.persons = run.size.persons;
    const std::string file = run.dir + "synthetic.ged";
    WriteSyntheticGedcom(file, size);
    OpenProject(CreateSyntheticProject(run.dir + "db/", "Benchmark"));

    auto started = Clock::now();
    double cpu = CpuSeconds();
    TQuiet quiet;
    TGedImport(file).Run(quiet, nullptr);
    const TTimes import{Seconds(started), CpuSeconds() - cpu};
    std::cout << AhnenDB->RecordCount(TableId::Person) << " persons, " << AhnenDB->RecordCount(TableId::Ehe)
              << " marriages\n";
    Line("GEDCOM import of the same file, keywords included", import.wall, "s", "-", 64);
    Line("  processor time", import.cpu, "s", "-", 64);
    TScriptedPrompter yes;
    // Each generator's peak alone: 500 MB at 100,000 persons, 1 GB at 1,000,000.
    const std::string memory = run.size.persons > 100000 ? "<= 1000 MB" : "<= 500 MB";
    // One generator into a folder of its own, timed against the import, its
    // peak counted from its start.
    const auto measure = [&](const char* generator, const char* what, const char* folder, const char* target,
                             const std::function<void(const std::string&)>& write) {
      if (!only.empty() && only != generator) return;
      const std::string dir = run.dir + folder;
      ResetPeakRss();
      const auto wallFrom = Clock::now();
      const double cpuFrom = CpuSeconds();
      write(dir);
      Report(what, TTimes{Seconds(wallFrom), CpuSeconds() - cpuFrom}, import, dir, target, memory);
    };
    measure("sheets", "person sheets with every list", "karteiblaetter/", "<= 1 x", [&](const std::string& dir) {
      THtmlSheetGenerator(*AhnenDB, ReadHtmlSettings(*Config), THtmlSheetOptions()).Run(dir, yes, UnwatchedRun());
    });
    measure("book", "family book with its index pages", "ofb/", "<= 0.5 x", [&](const std::string& dir) {
      TFamilyBookPages(*AhnenDB, ReadHtmlSettings(*Config), TFamilyBookOptions()).Run(dir, yes, UnwatchedRun());
    });
    measure("ancestors", "ancestor pages of every person as proband", "vorfahren/", "<= 2 x",
            [&](const std::string& dir) {
              TAncestorListOptions ancestors;
              ancestors.selectedOnly = false;
              TAncestorListPages(*AhnenDB, ReadHtmlSettings(*Config), TreeListAttributes(), ancestors)
                  .Run(dir, yes, UnwatchedRun());
            });
    // The ancestor pages hold the most: every person's entry and references.
    Line("peak memory of the whole run (ru_maxrss)", PeakRssMb(), "MB", "-", 64);
    std::cout << "load average at the end: " << Load() << "\n";
    CloseProject();
  });
}
