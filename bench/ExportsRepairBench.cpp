// exports_repair_bench: times the text export of a synthetic database of
// 100,000 persons (target: at most 5 s) and the check and repair of that
// database undamaged (at most 10 s), the safety copy included; for the
// record also the FOKO and Tiny Tafel tables of the whole database. Run on
// demand; it prints figures and never fails on them.
//   exports_repair_bench [--persons N] [--keep DIR]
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
#include "db/Repair.h"
#include "exchange/foko/FokoTable.h"
#include "exchange/foko/SurnameWalk.h"
#include "exchange/foko/TinyTafelTable.h"
#include "exchange/text/TextExport.h"

namespace {

void SurnameTable(TSurnameTable& table, const std::string& what) {
  const auto started = Clock::now();
  WalkSurnamePersons(*AhnenDB, TSurnameScope::WholeDatabase, 0, UnwatchedRun(),
                     [&](const TPersonDetail& p) { table.AddPerson(p); });
  table.SortRows();
  Line(what + " (" + std::to_string(table.Rows().size()) + " rows)", Seconds(started), "s", "-", 64);
}

}  // namespace

int main(int argc, char* argv[]) {
  return BenchMain(argc, argv, "orvelin-bench", nullptr, [&](TBenchRun& run) {
    const std::string project =
        SyntheticProject(run.dir, run.Kept(), [&](TAhnenDB& fresh) { FillSyntheticDb(fresh, run.size); });
    OpenProject(project);
    std::cout << AhnenDB->RecordCount(TableId::Person) << " persons\n";

    const std::string out = run.dir + "text/";
    std::filesystem::create_directories(out);
    TScriptedPrompter yes;  // replaces the files of an earlier run
    SetPrompter(&yes);
    auto started = Clock::now();
    WriteTextExport(*AhnenDB, out, {}, TextExportInfoLines(*Config), UnwatchedRun());
    Line("text export, five tables and info", Seconds(started), "s", "<= 5 s", 64);
    std::cout << "  person.csv: " << std::filesystem::file_size(out + "person.csv") / 1024 << " KB\n";

    TFokoTable foko(true);
    SurnameTable(foko, "FOKO table, whole database");
    TTinyTafelTable tiny;
    SurnameTable(tiny, "Tiny Tafel table, whole database");

    const std::string dir = Config->DBPath;
    CloseProject();
    started = Clock::now();
    const TRepairOutcome o = RepairDatabase(dir, UnwatchedRun());
    Line("repair of the undamaged database, copy included", Seconds(started), "s", "<= 10 s", 64);
    std::filesystem::remove_all(o.backupDir);
    // Its parts, one by one.
    started = Clock::now();
    CopyDatabaseAside(dir, dir + "bakbench");
    Line("  the safety copy, checked", Seconds(started), "s", "-", 64);
    std::filesystem::remove_all(dir + "bakbench");
    for (TableId id : AllTables()) {
      started = Clock::now();
      IntegrityProblem(TableFilePath(dir, TableDef(id).file), id);
      const double check = Seconds(started);
      started = Clock::now();
      RepairTable(dir, id);
      Line(std::string("  ") + TableDef(id).file + ": check / check, indexes, counter", check, "s", "-", 64);
      Line("", Seconds(started), "s", "-", 64);
    }
    SetPrompter(nullptr);
  });
}
