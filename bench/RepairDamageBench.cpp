// repair_damage_bench: times the check and repair of a copy of the
// synthetic database (100,000 persons) with one page of rows overwritten in
// Person.DB and one in key.DB, so that both are rebuilt from every readable
// row, the page reader included (target: at most 30 s, the safety copy
// included). Prints the figures and the two tables' reports; never fails on
// them. The kept database itself is never damaged. --first-page overwrites
// the first page (the schema) of both instead: every row is then read by
// the page reader alone. --damage picks another damage: "column" (one byte
// of a field's name in Person.DB's schema text), "flips" (100 random bytes
// at a fixed seed in each of Person.DB, Ehe.DB and key.DB), "cut" (Person.DB
// cut at 60 %), "emptied" (Person.DB left empty, the other tables full).
// Also prints the rows lost for certain and estimated against the rows
// truly lost, and the status ovtool would exit with.
//   repair_damage_bench [--persons N] [--keep DIR] [--first-page] [--damage KIND]
#include <filesystem>
#include <iostream>
#include <string>

#include "bench/BenchMain.h"
#include "bench/BenchSupport.h"
#include "bench/Damage.h"
#include "bench/SyntheticDb.h"
#include "core/Configuration.h"
#include "core/Project.h"
#include "core/Prompter.h"
#include "core/RunProgress.h"
#include "db/AhnenDB.h"
#include "db/Repair.h"
#include "db/Sqlite.h"

namespace fs = std::filesystem;

namespace {

// Overwrites a page of rows near the middle of the file, or the first
// page; gives its number, 0 when there is none.
long long DamagePage(const std::string& path, bool firstPage) {
  const long long page = firstPage ? 1 : LeafPageNearMiddle(path);
  if (page) OverwritePage(path, page);
  return page;
}

long long Count(const std::string& path, const char* table) {
  TSqliteConnection c(path, false);
  TStatement st(c, std::string("SELECT count(*) FROM \"") + table + "\"");
  return st.Step() ? st.Int64(0) : 0;
}

}  // namespace

int main(int argc, char* argv[]) {
  bool firstPage = false;
  std::string damage = "pages";
  const TBenchOption own = [&](const std::string& option, const char* value) {
    if (option == "--first-page") firstPage = true;
    if (option == "--damage" && value) {
      damage = value;
      return true;
    }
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
    const std::string person = TableFilePath(dir, "Person.DB");
    const long long persons = Count(person, "Person"), marriages = Count(TableFilePath(dir, "Ehe.DB"), "Ehe"),
                    keywords = Count(TableFilePath(dir, "key.DB"), "Keywords");
    if (damage == "column") {
      std::cout << (RenameBerufColumn(person) ? "\"Beruf\" in Person.DB's schema made \"Berux\"\n"
                                              : "no \"Beruf\" found\n");
    } else if (damage == "flips") {
      unsigned seed = 1;
      for (const char* file : {"Person.DB", "Ehe.DB", "key.DB"}) ChangeRandomBytes(TableFilePath(dir, file), seed++);
      std::cout << "100 random bytes in each of Person.DB, Ehe.DB and key.DB\n";
    } else if (damage == "cut") {
      fs::resize_file(person, fs::file_size(person) * 6 / 10);
      std::cout << "Person.DB cut at 60 %\n";
    } else if (damage == "emptied") {
      fs::resize_file(person, 0);
      std::cout << "Person.DB emptied\n";
    } else {
      std::cout << "Person.DB page " << DamagePage(person, firstPage) << " and key.DB page "
                << DamagePage(TableFilePath(dir, "key.DB"), firstPage) << " overwritten\n";
    }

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
    if (!o.SetAsideText().empty()) std::cout << o.SetAsideText() << '\n';
    const long long before[] = {persons, marriages, keywords};
    const char* tables[][2] = {{"Person.DB", "Person"}, {"Ehe.DB", "Ehe"}, {"key.DB", "Keywords"}};
    const std::size_t at[] = {0, 1, 5};
    for (int i = 0; i < 3; ++i) {
      const TTableRepairReport& t = o.tables[at[i]];
      std::cout << tables[i][0] << ": " << before[i] - Count(TableFilePath(dir, tables[i][0]), tables[i][1])
                << " rows lost (set aside ones included), reported at least " << t.lostRows << ", estimated "
                << t.lostEstimate << '\n';
    }
    std::cout << "ovtool would exit with " << (o.Failed() ? 1 : o.Lossy() ? 2 : 0) << '\n';
    fs::remove_all(dir);
  });
}
