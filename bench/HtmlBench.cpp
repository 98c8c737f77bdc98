// html_bench: times the person sheet run over the synthetic database of
// 100,000 persons (target: all sheets, directories and lists in at most
// 30 s, at most 500 MB), from the walk of the persons to the last page, and
// prints the pages written and the peak memory. Run on demand; it prints
// figures and never fails on them.
//   html_bench [--persons N] [--keep DIR]

#include <filesystem>
#include <iostream>
#include <string>

#include "bench/BenchMain.h"
#include "bench/BenchSupport.h"
#include "bench/SyntheticDb.h"
#include "core/Configuration.h"
#include "core/Project.h"
#include "core/Prompter.h"
#include "core/RunProgress.h"
#include "db/AhnenDB.h"
#include "html/HtmlSheetGenerator.h"

int main(int argc, char* argv[]) {
  return BenchMain(argc, argv, "orvelin-bench", nullptr, [&](TBenchRun& run) {
    OpenProject(SyntheticProject(run.dir, run.Kept(), [&](TAhnenDB& fresh) { FillSyntheticDb(fresh, run.size); }));
    std::cout << AhnenDB->RecordCount(TableId::Person) << " persons\n";
    const std::string out = run.dir + "web/";
    std::filesystem::remove_all(out);
    THtmlSettings settings = ReadHtmlSettings(*Config);
    // The print settings' default HTML fields and every relative.
    for (int n : {0, 3, 5, 6, 19, 21, 22, 24, 25, 26, 27, 28, 101, 102, 103}) settings.attributes.set(n);
    const auto started = Clock::now();
    const double cpuBefore = CpuSeconds();
    THtmlSheetGenerator generator(*AhnenDB, settings, THtmlSheetOptions());
    TScriptedPrompter prompter;
    const THtmlSheetResult r = generator.Run(out, prompter, UnwatchedRun());
    Line("person sheets, 6 directories, 8 lists, album (" + std::to_string(r.pages) + " pages)", Seconds(started), "s",
         "<= 30 s", 72);
    Line("the same, CPU time (user and system)", CpuSeconds() - cpuBefore, "s", "-", 72);
    std::uintmax_t bytes = 0;
    for (const auto& e : std::filesystem::directory_iterator(out))
      if (e.is_regular_file()) bytes += e.file_size();
    std::cout << r.persons << " persons on the pages, " << bytes / (1024 * 1024) << " MB written\n";
    Line("peak memory of the run", PeakRssMb(), "MB", "<= 500 MB", 72, 0);
    CloseProject();
  });
}
