// ged_floor_bench: the GEDCOM import of a synthetic file of N persons
// (default 100,000) beside its floor, in one run: a bare SQLite program that
// writes the same rows into the same tables in one transaction, indexes made
// after the load. Prints both, wall clock and processor time, and their
// ratios; --repeat R takes turns R times (each into new files), so that the
// figures of a shared machine can be compared pair by pair. Never fails on
// the figures. --file F measures the GEDCOM file F instead of the synthetic
// one, against the floor of its own rows.
//   ged_floor_bench [--persons N | --file F] [--repeat R] [--keep DIR]
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iomanip>
#include <iostream>
#include <string>
#include <vector>

#include "bench/BenchMain.h"
#include "bench/BenchSupport.h"
#include "bench/SqliteFloor.h"
#include "bench/SyntheticDb.h"
#include "bench/SyntheticGedcom.h"
#include "core/Errors.h"
#include "core/Project.h"
#include "db/AhnenDB.h"
#include "exchange/gedcom/GedImport.h"

namespace {

class TQuiet : public IGedRunReport {
 public:
  void AddMessage(const std::string&) override {}
};

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

struct TTimes {
  double wall = 0, cpu = 0;
};

// The pre-scan and the import into a new database in dir.
TTimes Import(const std::string& file, const std::string& dir) {
  const std::string project = CreateSyntheticProject(dir, "Benchmark");
  OpenProject(project);
  const auto started = Clock::now();
  const double cpu = CpuSeconds();
  TGedImport import(file);
  TQuiet quiet;
  import.Run(quiet, nullptr);
  const TTimes t{Seconds(started), CpuSeconds() - cpu};
  CloseProject();
  return t;
}

void Pair(const char* what, const TTimes& import, const TTimes& floor) {
  std::cout << what << std::fixed << std::setprecision(2) << "import " << import.wall << " s (processor " << import.cpu
            << " s), floor " << floor.wall << " s (processor " << floor.cpu << " s): " << import.wall / floor.wall
            << " x (processor " << import.cpu / floor.cpu << " x)\n";
}

}  // namespace

int main(int argc, char* argv[]) {
  int repeat = 1;
  std::string given;
  const auto option = [&](const std::string& a, const char* value) {
    if (a == "--repeat") repeat = std::max(1, std::atoi(value));
    else if (a == "--file") given = value;
    else return false;
    return true;
  };
  return BenchMain(argc, argv, "orvelin-floorbench", option, [&](TBenchRun& run) {
    std::string file = given;
    if (file.empty()) {
      TSyntheticGedcomSize size;
      size.persons = run.size.persons;
      file = run.dir + "synthetic.ged";
      const TSyntheticGedcomCounts written = WriteSyntheticGedcom(file, size);
      std::cout << written.persons << " persons, " << written.families << " families, " << written.lines
                << " lines\n";
    } else {
      if (!std::filesystem::is_regular_file(file)) throw EInOutError("\"" + file + "\" ist keine Datei.");
      std::cout << file << ", " << std::filesystem::file_size(file) << " bytes\n";
    }
    TTimes bestImport{1e9, 1e9}, bestFloor{1e9, 1e9};
    std::vector<double> wallRatios, cpuRatios;
    for (int round = 1; round <= repeat; ++round) {
      // The first database stays as the floor's source (and for --keep).
      const std::string db = run.dir + (round == 1 ? std::string("db/") : "db" + std::to_string(round) + "/");
      const std::string to = run.dir + "floor" + std::to_string(round) + "/";
      // The floor goes first in every other round, so that neither always
      // meets the disk still writing out the other's files.
      TSqliteFloor floor;
      const bool floorFirst = round % 2 == 0;
      if (floorFirst) floor = LoadLikeTheImport(run.dir + "db/", to);
      const TTimes import = Import(file, db);
      if (!floorFirst) floor = LoadLikeTheImport(run.dir + "db/", to);
      if (round == 1) std::cout << floor.rows << " rows in the eight tables\n";
      const std::string label = "round " + std::to_string(round) + ": ";
      Pair(label.c_str(), import, TTimes{floor.seconds, floor.cpuSeconds});
      wallRatios.push_back(import.wall / floor.seconds);
      cpuRatios.push_back(import.cpu / floor.cpuSeconds);
      bestImport = {std::min(bestImport.wall, import.wall), std::min(bestImport.cpu, import.cpu)};
      bestFloor = {std::min(bestFloor.wall, floor.seconds), std::min(bestFloor.cpu, floor.cpuSeconds)};
      std::error_code ec;
      if (round > 1) std::filesystem::remove_all(db, ec);
      std::filesystem::remove_all(to, ec);
    }
    // The best of each: the run least disturbed by the machine's other work.
    Line("pre-scan and import, keywords included", bestImport.wall, "s", "-");
    Line("floor: bare SQLite, the same rows", bestFloor.wall, "s", "-");
    Line("import / floor", bestImport.wall / bestFloor.wall, "x", "<= 1.3", 46, 2);
    Line("the same in processor time", bestImport.cpu / bestFloor.cpu, "x", "<= 1.3", 46, 2);
    // Pair by pair: on a shared machine the rounds differ more than the pairs.
    Line("median of the rounds' ratios", Median(wallRatios), "x", "<= 1.3", 46, 2);
    Line("the same in processor time", Median(cpuRatios), "x", "<= 1.3", 46, 2);
  });
}
