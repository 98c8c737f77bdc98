// ged_import_bench: times the GEDCOM import of a synthetic file of N persons
// (default 100,000) into a new database: the pre-scan, the import with its
// keywords, and the peak memory of the import alone. Run on demand; it
// prints figures and never fails on them.
//   ged_import_bench [--persons N] [--keep DIR]
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <string>

#include "bench/BenchMain.h"
#include "bench/BenchSupport.h"
#include "bench/SyntheticDb.h"
#include "bench/SyntheticGedcom.h"
#include "core/Host.h"
#include "core/Paths.h"
#include "core/Project.h"
#include "db/AhnenDB.h"
#include "exchange/gedcom/GedImport.h"

namespace {

// The peak resident size is reset here, so that it tells the import's own
// need and not that of writing the file before (Linux: "5" to clear_refs).
void ResetPeakMemory() { std::ofstream("/proc/self/clear_refs") << "5"; }

double PeakMemoryMb() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::atof(line.c_str() + 6) / 1024.0;
  return 0;
}

// Notes when the records are stored, the keywords begin and the helper
// lists take the values read.
class TQuiet : public IGedRunReport {
 public:
  void Status(const std::string& text) override {
    if (text == "Schlüsselworte werden erstellt...") keywordsFrom = Clock::now();
    if (text == "Hilfslisten werden ergänzt...") listsFrom = Clock::now();
  }
  void AddMessage(const std::string&) override { ++messages; }
  long messages = 0;
  Clock::time_point keywordsFrom, listsFrom;
};

}  // namespace

int main(int argc, char* argv[]) {
  return BenchMain(argc, argv, "orvelin-gedbench", nullptr, [&](TBenchRun& run) {
    TSyntheticGedcomSize size;
    size.persons = run.size.persons;
    const std::string file = run.dir + "synthetic.ged";
    auto started = Clock::now();
    const TSyntheticGedcomCounts written = WriteSyntheticGedcom(file, size);
    std::cout << written.persons << " persons, " << written.families << " families, " << written.lines << " lines, "
              << std::filesystem::file_size(file) / (1024 * 1024) << " MB written in " << std::setprecision(2)
              << std::fixed << Seconds(started) << " s\n";
    const std::string project = CreateSyntheticProject(run.dir + "db/", "Benchmark");
    OpenProject(project);
    ResetPeakMemory();

    started = Clock::now();
    TGedImport import(file);
    // The first reading runs on its own thread: the window is open
    // meanwhile; it has ended once its pre-scan is there.
    const double opened = Seconds(started);
    import.Info();
    const double scan = Seconds(started);
    TQuiet quiet;
    const auto importStarted = Clock::now();
    const TGedImportResult r = import.Run(quiet, nullptr);
    const double importing = Seconds(importStarted);
    const double total = Seconds(started);
    const double peak = PeakMemoryMb();
    std::cout << r.counts.persons << " persons, " << r.counts.marriages << " marriages, "
              << AhnenDB->RecordCount(TableId::Key) << " keywords, " << quiet.messages << " messages\n";
    Line("import window open", opened, "s", "-");
    Line("pre-scan (Datei-Info)", scan, "s", "-");
    Line("  records into the tables", std::chrono::duration<double>(quiet.keywordsFrom - importStarted).count(), "s",
         "-");
    Line("  keywords", std::chrono::duration<double>(quiet.listsFrom - quiet.keywordsFrom).count(), "s", "-");
    Line("  helper lists", Seconds(quiet.listsFrom), "s", "-");
    Line("import with keywords", importing, "s", "-");
    Line("pre-scan and import", total, "s", "<= 5 s");
    Line("peak memory of the import (VmHWM)", peak, "MB", "<= 300 MB");
    CloseProject();
  });
}
