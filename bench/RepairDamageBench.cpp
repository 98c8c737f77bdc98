// repair_damage_bench: times the check and repair of a copy of the
// synthetic database (100,000 persons) with one page of rows overwritten in
// Person.DB and one in key.DB, so that both are rebuilt from every readable
// row, the page reader included (target: at most 30 s, the safety copy
// included). Prints the figures and the two tables' reports; never fails on
// them. The kept database itself is never damaged. --first-page overwrites
// the first page (the schema) of both instead: every row is then read by
// the page reader alone.
//   repair_damage_bench [--persons N] [--keep DIR] [--first-page]
#include <filesystem>
#include <fstream>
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
#include "db/Repair.h"

namespace fs = std::filesystem;

namespace {

// Overwrites a page of rows (a table leaf, type 13, with some rows on it)
// near the middle of the file, or the first page; gives its number, 0 when
// there is none.
long long DamagePage(const std::string& path, bool firstPage) {
  std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
  unsigned char head[100];
  f.read(reinterpret_cast<char*>(head), sizeof head);
  const long long size = head[16] * 256 + head[17] == 1 ? 65536 : head[16] * 256 + head[17];
  if (firstPage) {
    const std::string junk(static_cast<std::size_t>(size), '\x55');
    f.seekp(0);
    f.write(junk.data(), static_cast<std::streamsize>(size));
    return 1;
  }
  const long long pages = static_cast<long long>(fs::file_size(path)) / size;
  for (long long page = pages / 2; page > 2; --page) {
    unsigned char h[8];
    f.seekg((page - 1) * size);
    f.read(reinterpret_cast<char*>(h), sizeof h);
    if (h[0] != 13 || h[3] * 256 + h[4] < 5) continue;
    const std::string junk(static_cast<std::size_t>(size), '\x55');
    f.seekp((page - 1) * size);
    f.write(junk.data(), static_cast<std::streamsize>(size));
    return page;
  }
  return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
  bool firstPage = false;
  const TBenchOption own = [&](const std::string& option, const char*) {
    if (option == "--first-page") firstPage = true;
    return false;
  };
  return BenchMain(argc, argv, "orvelin-bench", own, [&](TBenchRun& run) {
    const std::string project =
        SyntheticProject(run.dir, run.Kept(), [&](TAhnenDB& fresh) { FillSyntheticDb(fresh, run.size); });
    OpenProject(project);
    std::cout << AhnenDB->RecordCount(TableId::Person) << " persons, " << AhnenDB->RecordCount(TableId::Key)
              << " keywords\n";
    const std::string source = Config->DBPath;
    CloseProject();

    const std::string dir = run.dir + "damaged/";
    fs::remove_all(dir);
    fs::create_directories(dir);
    for (const auto& e : fs::directory_iterator(source))
      if (e.is_regular_file()) fs::copy_file(e.path(), dir + e.path().filename().string());
    std::cout << "Person.DB page " << DamagePage(TableFilePath(dir, "Person.DB"), firstPage) << " and key.DB page "
              << DamagePage(TableFilePath(dir, "key.DB"), firstPage) << " overwritten\n";

    Line("peak resident size before the repair", PeakRssMb(), "MB", "-", 64);
    TScriptedPrompter yes;
    yes.answers = {PromptAnswer::Yes, PromptAnswer::Yes};
    SetPrompter(&yes);
    const auto started = Clock::now();
    const double cpu = CpuSeconds();
    const TRepairOutcome o = RepairDatabase(dir, UnwatchedRun());
    Line("repair with two damaged tables, copy included", Seconds(started), "s", "<= 30 s", 64);
    Line("  processor time", CpuSeconds() - cpu, "s", "-", 64);
    Line("peak resident size after it", PeakRssMb(), "MB", "-", 64);
    SetPrompter(nullptr);
    for (const TTableRepairReport& t : o.tables)
      if (t.rebuilt || !t.error.empty()) std::cout << t.Text() << '\n';
    fs::remove_all(dir);
  });
}
