// ged_citation_bench: what the citations cost the GEDCOM import. The same
// synthetic persons and families (default 100,000 persons) imported from a
// file that cites a source record with page and quality on every event and
// marriage, and from the same file without any source: both imports of one
// run, in turns, and their ratio. With --baseline OVTOOL (an ovtool built
// before the register) also the cited file through that ovtool and through
// ours, as whole processes in turns. Prints figures and never fails on them.
//   ged_citation_bench [--persons N] [--repeat R] [--baseline OVTOOL] [--keep DIR]
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "bench/BenchMain.h"
#include "bench/BenchSupport.h"
#include "bench/SyntheticDb.h"
#include "bench/SyntheticGedcom.h"
#include "core/Project.h"
#include "db/AhnenDB.h"
#include "db/SourceRegister.h"
#include "exchange/gedcom/GedImport.h"

namespace {

class TQuiet : public IGedRunReport {
 public:
  void Status(const std::string&) override {}
  void AddMessage(const std::string&) override {}
};

// Seconds of the import of file into a new database in dir.
double Import(const std::string& file, const std::string& dir, int& citations, int& sources) {
  std::filesystem::remove_all(dir);
  const std::string project = CreateSyntheticProject(dir, "Benchmark");
  OpenProject(project);
  const auto started = Clock::now();
  TGedImport import(file);
  import.Info();
  TQuiet quiet;
  import.Run(quiet, nullptr);
  const double seconds = Seconds(started);
  citations = AhnenDB->RecordCount(TableId::Fact);
  sources = static_cast<int>(AllSources(*AhnenDB).size());
  CloseProject();
  return seconds;
}

// Seconds of "ovtool new" and "ovtool import" of file by the given ovtool,
// into a new database in dir; negative when it failed.
double ImportBy(const std::string& ovtool, const std::string& file, const std::string& dir) {
  std::filesystem::remove_all(dir);
  const auto started = Clock::now();
  const std::string cmd = "'" + ovtool + "' new '" + dir + "' >/dev/null && '" + ovtool + "' import '" + dir +
                          "Orvelin.ov' '" + file + "' >/dev/null 2>&1";
  return std::system(cmd.c_str()) == 0 ? Seconds(started) : -1;
}

// Our ovtool: beside this bench in the build tree.
std::string OwnOvtool(const char* argv0) {
  return (std::filesystem::canonical(std::filesystem::path(argv0)).parent_path().parent_path() / "cli" / "ovtool")
      .string();
}

}  // namespace

int main(int argc, char* argv[]) {
  int repeat = 2;
  std::string baseline;
  const std::string own = OwnOvtool(argv[0]);
  return BenchMain(
      argc, argv, "orvelin-citationbench",
      [&](const std::string& a, const char* value) {
        if (a == "--baseline") baseline = value;
        else if (a == "--repeat") repeat = std::max(1, std::stoi(value));
        else return false;
        return true;
      },
      [&](TBenchRun& run) {
        TSyntheticGedcomSize size;
        size.persons = run.size.persons;
        size.citations = TSyntheticGedcomSize::Citations::OnePerEvent;
        const std::string cited = run.dir + "cited.ged", plain = run.dir + "plain.ged";
        const TSyntheticGedcomCounts c = WriteSyntheticGedcom(cited, size);
        size.citations = TSyntheticGedcomSize::Citations::None;
        const TSyntheticGedcomCounts p = WriteSyntheticGedcom(plain, size);
        std::cout << c.persons << " persons, " << c.families << " families; " << c.lines << " lines with citations, "
                  << p.lines << " without\n";
        double best[2] = {1e9, 1e9};
        int citations = 0, sources = 0, none = 0, noSources = 0;
        for (int i = 0; i < repeat; ++i) {
          best[0] = std::min(best[0], Import(cited, run.dir + "db-cited/", citations, sources));
          best[1] = std::min(best[1], Import(plain, run.dir + "db-plain/", none, noSources));
        }
        std::cout << citations << " citations of " << sources << " sources stored (" << none << " without)\n";
        Line("import with a citation per event (best)", best[0], "s", "-");
        Line("import of the same without sources (best)", best[1], "s", "-");
        Line("ratio", best[0] / best[1], "x", "-", 44, 2);
        if (baseline.empty()) return;
        double ours = 1e9, theirs = 1e9;
        for (int i = 0; i < repeat; ++i) {
          theirs = std::min(theirs, ImportBy(baseline, cited, run.dir + "db-baseline/"));
          ours = std::min(ours, ImportBy(own, cited, run.dir + "db-ours/"));
        }
        Line("ovtool import, before the register (best)", theirs, "s", "-");
        Line("ovtool import, with the register (best)", ours, "s", "-");
        Line("ratio", ours / theirs, "x", "<= 1.15", 44, 2);
      });
}
