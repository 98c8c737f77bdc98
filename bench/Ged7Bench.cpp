// ged7_bench: GEDCOM 7.0 beside GEDCOM 5.5 on the same data. The synthetic
// file of N persons (default 100,000) is imported; its database is written
// as 5.5 (UTF-8) and as 7.0, and both files are imported again. The
// two imports (each into a new database) and the two exports take turns in
// every round (--repeat R, default 2), the other one first in every other
// round; each round prints both figures and their ratio. Run on demand; it
// prints figures and never fails on them.
//   ged7_bench [--persons N] [--repeat R] [--keep DIR]
#include <cstdlib>
#include <filesystem>
#include <iomanip>
#include <iostream>
#include <string>

#include "bench/BenchMain.h"
#include "bench/BenchSupport.h"
#include "bench/SyntheticDb.h"
#include "bench/SyntheticGedcom.h"
#include "core/Project.h"
#include "db/AhnenDB.h"
#include "exchange/gedcom/GedExport.h"
#include "exchange/gedcom/GedImport.h"

namespace {

class TQuiet : public IGedRunReport {
 public:
  void AddMessage(const std::string&) override {}
};

// Wall clock and processor time (of every thread) of one step.
struct TTimes {
  double wall = 0, cpu = 0;
};

class TTimer {
 public:
  TTimes Stop() const { return {Seconds(wall_), CpuSeconds() - cpu_}; }

 private:
  Clock::time_point wall_ = Clock::now();
  double cpu_ = CpuSeconds();
};

// Pre-scan and import of the file into a new database.
TTimes Import(const std::string& file, const std::string& dir, int& persons) {
  std::filesystem::remove_all(dir);
  OpenProject(CreateSyntheticProject(dir, "Benchmark"));
  const TTimer timer;
  TGedImport import(file);
  TQuiet quiet;
  const TGedImportResult r = import.Run(quiet, nullptr);
  const TTimes t = timer.Stop();
  persons = r.counts.persons;
  CloseProject();
  return t;
}

TTimes Export(const std::string& file, bool seven) {
  TGedExportOptions options;
  options.Charset = TGedEncoding::Utf8;
  options.Gedcom7 = seven;
  TQuiet quiet;
  const TTimer timer;
  RunGedExport(*AhnenDB, file, options, quiet);
  return timer.Stop();
}

void Pair(const char* what, int round, TTimes five, TTimes seven) {
  std::cout << std::left << std::setw(7) << what << "round " << round << std::right << std::fixed
            << std::setprecision(2) << ": 5.5 " << std::setw(6) << five.wall << " s wall " << std::setw(6) << five.cpu
            << " s cpu, 7.0 " << std::setw(6) << seven.wall << " s wall " << std::setw(6) << seven.cpu
            << " s cpu; ratio " << std::setprecision(3) << seven.wall / five.wall << " wall, " << seven.cpu / five.cpu
            << " cpu (target <= 1.2)\n";
}

}  // namespace

int main(int argc, char* argv[]) {
  int repeat = 2;
  const auto own = [&](const std::string& option, const char* value) {
    if (option != "--repeat") return false;
    repeat = std::max(1, std::atoi(value));
    return true;
  };
  return BenchMain(argc, argv, "orvelin-ged7bench", own, [&](TBenchRun& run) {
    TSyntheticGedcomSize size;
    size.persons = run.size.persons;
    const std::string synthetic = run.dir + "synthetic.ged";
    const std::string five = run.dir + "same55.ged", seven = run.dir + "same70.ged";
    const TSyntheticGedcomCounts written = WriteSyntheticGedcom(synthetic, size);
    std::cout << written.persons << " persons, " << written.families << " families, " << written.lines
              << " lines in 5.5\n";
    // The same data both ways: the synthetic file read once, its database
    // written as 5.5 and as 7.0 (with the same change dates and records).
    int persons = 0;
    Import(synthetic, run.dir + "db55/", persons);
    OpenProject(run.dir + "db55/Orvelin.ov");
    Export(five, false);
    Export(seven, true);
    CloseProject();
    std::cout << std::filesystem::file_size(five) / (1024 * 1024) << " MB as 5.5, "
              << std::filesystem::file_size(seven) / (1024 * 1024) << " MB as 7.0\n";

    for (int round = 1; round <= repeat; ++round) {
      TTimes t5, t7;
      int p5 = 0, p7 = 0;
      if (round % 2) {
        t5 = Import(five, run.dir + "a/", p5);
        t7 = Import(seven, run.dir + "b/", p7);
      } else {
        t7 = Import(seven, run.dir + "b/", p7);
        t5 = Import(five, run.dir + "a/", p5);
      }
      if (p5 != p7) std::cout << "persons differ: " << p5 << " from 5.5, " << p7 << " from 7.0\n";
      Pair("import", round, t5, t7);
    }
    OpenProject(run.dir + "db55/Orvelin.ov");
    for (int round = 1; round <= repeat; ++round) {
      TTimes t5, t7;
      if (round % 2) {
        t5 = Export(run.dir + "out55.ged", false);
        t7 = Export(run.dir + "out7.ged", true);
      } else {
        t7 = Export(run.dir + "out7.ged", true);
        t5 = Export(run.dir + "out55.ged", false);
      }
      Pair("export", round, t5, t7);
    }
    CloseProject();
  });
}
