// repair_compare_bench: the damage table beside SQLite's own recovery. For
// each case one table file of a copy of the database is damaged (the first
// page, the table's root page, a page of rows, an index's root page, the
// file cut at half, the header zeroed, 100 random bytes in a row, 100 bytes
// and 100 bits changed at random places, at fixed seeds); SQLite's recovery
// is run on the damaged file, then the repair on the copy. Prints per case
// the rows each kept with every value as before and the rows that are not
// so (changed in place by the damage, or under another rowid), of the rows
// before, and the repair's time. SQLite's recovery is the program that
// ORVELIN_SQLITE_RECOVER names, called as "program in out"; without it only
// the repair's rows are printed. The database is the synthetic one of
// --persons N, or the GEDCOM file of --gedcom FILE imported.
//   repair_compare_bench [--persons N] [--gedcom FILE] [--keep DIR]
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iomanip>
#include <iostream>
#include <map>
#include <string>
#include <vector>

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
#include "exchange/gedcom/GedImport.h"

namespace fs = std::filesystem;

namespace {

class TQuiet : public IGedRunReport {
 public:
  void AddMessage(const std::string&) override {}
};

using TTableRows = std::map<long long, std::vector<std::string>>;

// The table's rows, rowid -> values as text; none where it cannot be read.
TTableRows RowsOf(const std::string& path, TableId id) {
  const TTableDef& def = TableDef(id);
  TTableRows rows;
  try {
    TSqliteConnection c(path, false);
    std::string cols;
    for (const TFieldDef& f : def.fields) cols += std::string(", \"") + f.name + "\"";
    TStatement st(c, "SELECT rowid" + cols + " FROM \"" + def.table + "\"");
    while (st.Step()) {
      std::vector<std::string>& row = rows[st.Int64(0)];
      for (int i = 1; i <= static_cast<int>(def.fields.size()); ++i)
        row.push_back(st.IsNull(i) ? "<NULL>" : st.Text(i));
    }
  } catch (const EDatabaseError&) {
    return {};
  }
  return rows;
}

// Of rows, how many are rows of was with every value as it was, and how
// many are not (a row that was not there, or a value changed).
struct TTally {
  long long right = 0, wrong = 0;
};

TTally Tally(const TTableRows& rows, const TTableRows& was) {
  TTally t;
  for (const auto& [rowid, row] : rows) {
    const auto it = was.find(rowid);
    if (it != was.end() && it->second == row) ++t.right;
    else ++t.wrong;
  }
  return t;
}

struct TCase {
  std::string name;
  // Damages the file of the table; false where the case does not apply.
  std::function<bool(const std::string& path, const TTableDef& def)> damage;
};

std::vector<TCase> Cases() {
  std::vector<TCase> cases = {
      {"page 1", [](const std::string& p, const TTableDef&) { return OverwritePage(p, 1), true; }},
      {"root page",
       [](const std::string& p, const TTableDef& d) {
         const long long page = RootPageOf(p, d.table);
         return page > 1 && (OverwritePage(p, page), true);
       }},
      {"page of rows",
       [](const std::string& p, const TTableDef&) {
         const long long page = LeafPageNearMiddle(p);
         return page > 0 && (OverwritePage(p, page), true);
       }},
      {"index root page",
       [](const std::string& p, const TTableDef& d) {
         const long long page = d.indexes.empty() ? 0 : RootPageOf(p, d.indexes[0].name);
         return page > 1 && (OverwritePage(p, page), true);
       }},
      {"cut at half", [](const std::string& p, const TTableDef&) { return CutFile(p, 0.5), true; }},
      {"header zeroed", [](const std::string& p, const TTableDef&) { return ZeroHeader(p), true; }},
  };
  for (unsigned seed : {1u, 2u, 3u}) {
    cases.push_back({"100 bytes in a row, seed " + std::to_string(seed),
                     [seed](const std::string& p, const TTableDef&) { return WriteRandomRun(p, seed), true; }});
    cases.push_back({"100 random bytes, seed " + std::to_string(seed),
                     [seed](const std::string& p, const TTableDef&) { return ChangeRandomBytes(p, seed), true; }});
    cases.push_back({"100 bit flips, seed " + std::to_string(seed),
                     [seed](const std::string& p, const TTableDef&) { return FlipRandomBits(p, seed), true; }});
  }
  return cases;
}

void CopyFiles(const std::string& from, const std::string& to) {
  fs::remove_all(to);
  fs::create_directories(to);
  for (const auto& e : fs::directory_iterator(from))
    if (e.is_regular_file()) fs::copy_file(e.path(), to + e.path().filename().string());
}

}  // namespace

int main(int argc, char* argv[]) {
  std::string gedcom;
  const TBenchOption own = [&](const std::string& option, const char* value) {
    if (option == "--gedcom" && value) {
      gedcom = value;
      return true;
    }
    return false;
  };
  return BenchMain(argc, argv, "orvelin-bench", own, [&](TBenchRun& run) {
    std::string project;
    if (gedcom.empty()) {
      project = SyntheticProject(run.dir, run.Kept(), [&](TAhnenDB& fresh) { FillSyntheticDb(fresh, run.size); });
      OpenProject(project);
    } else {
      project = CreateSyntheticProject(run.dir + "imported/", "Vergleich");
      OpenProject(project);
      TGedImport import(gedcom);
      TQuiet quiet;
      import.Run(quiet, nullptr);
    }
    std::cout << AhnenDB->RecordCount(TableId::Person) << " persons, " << AhnenDB->RecordCount(TableId::Ehe)
              << " marriages, " << AhnenDB->RecordCount(TableId::Key) << " keywords\n";
    const std::string source = Config->DBPath;
    CloseProject();
    const char* reference = std::getenv("ORVELIN_SQLITE_RECOVER");
    if (!reference || !*reference) std::cout << "ORVELIN_SQLITE_RECOVER not set: SQLite's recovery not run\n";

    TScriptedPrompter yes;
    SetPrompter(&yes);
    const std::string dir = run.dir + "damaged/", recovered = run.dir + "recovered.DB";
    int fewer = 0;
    for (TableId id : {TableId::Person, TableId::Ehe, TableId::Key}) {
      const TTableDef& def = TableDef(id);
      const TTableRows was = RowsOf(TableFilePath(source, def.file), id);
      for (const TCase& k : Cases()) {
        CopyFiles(source, dir);
        const std::string path = TableFilePath(dir, def.file);
        if (!k.damage(path, def)) continue;
        TTally theirs;
        const bool compared = reference && *reference;
        if (compared) {
          fs::remove(recovered);
          const std::string cmd = std::string("'") + reference + "' '" + path + "' '" + recovered + "' >/dev/null 2>&1";
          (void)std::system(cmd.c_str());
          theirs = Tally(RowsOf(recovered, id), was);
        }
        yes.answers = {PromptAnswer::Yes, PromptAnswer::Yes};
        const auto started = Clock::now();
        RepairDatabase(dir, UnwatchedRun());
        const double seconds = Seconds(started);
        const TTally ours = Tally(RowsOf(path, id), was);
        fewer += compared && theirs.right > ours.right;
        std::cout << std::left << std::setw(10) << def.file << std::setw(30) << k.name << std::right << " ours "
                  << std::setw(6) << ours.right << " (" << ours.wrong << " wrong)  SQLite's " << std::setw(6)
                  << (compared ? std::to_string(theirs.right) : std::string("-")) << " ("
                  << (compared ? std::to_string(theirs.wrong) : std::string("-")) << " wrong)  of " << std::setw(6)
                  << was.size() << "  " << std::fixed << std::setprecision(2) << seconds << " s"
                  << (compared && theirs.right > ours.right ? "  FEWER" : "") << '\n';
      }
    }
    SetPrompter(nullptr);
    std::cout << fewer << " cases with fewer rows than SQLite's recovery\n";
    fs::remove_all(dir);
  });
}
