// ged_floor_bench: the GEDCOM import of a synthetic file of N persons
// (default 100,000) beside its floor, in one run: a bare SQLite program that
// writes the same rows into the same tables in one transaction, indexes made
// after the load. Prints both and their ratio; never fails on them.
//   ged_floor_bench [--persons N] [--keep DIR]
#include <iomanip>
#include <iostream>

#include "bench/BenchMain.h"
#include "bench/BenchSupport.h"
#include "bench/SqliteFloor.h"
#include "bench/SyntheticDb.h"
#include "bench/SyntheticGedcom.h"
#include "core/Project.h"
#include "db/AhnenDB.h"
#include "exchange/gedcom/GedImport.h"

namespace {

class TQuiet : public IGedRunReport {
 public:
  void AddMessage(const std::string&) override {}
};

}  // namespace

int main(int argc, char* argv[]) {
  return BenchMain(argc, argv, "orvelin-floorbench", nullptr, [&](TBenchRun& run) {
    TSyntheticGedcomSize size;
    size.persons = run.size.persons;
    const std::string file = run.dir + "synthetic.ged";
    const TSyntheticGedcomCounts written = WriteSyntheticGedcom(file, size);
    std::cout << written.persons << " persons, " << written.families << " families, " << written.lines << " lines\n";
    const std::string project = CreateSyntheticProject(run.dir + "db/", "Benchmark");
    OpenProject(project);
    const auto started = Clock::now();
    TGedImport import(file);
    TQuiet quiet;
    import.Run(quiet, nullptr);
    const double importing = Seconds(started);
    CloseProject();
    const TSqliteFloor floor = LoadLikeTheImport(run.dir + "db/", run.dir + "floor/");
    std::cout << floor.rows << " rows in the eight tables\n";
    Line("pre-scan and import, keywords included", importing, "s", "-");
    Line("floor: bare SQLite, the same rows", floor.seconds, "s", "-");
    Line("import / floor", importing / floor.seconds, "x", "<= 1.3");
  });
}
