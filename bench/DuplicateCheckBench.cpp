// duplicate_check_bench: times the duplicate search with the standard
// criteria (target: at most 10 s) and the plausibility check (at most 5 s)
// on a synthetic database of 100,000 persons, each from reading the tables
// to the sorted result. For the record also the search with a birth range
// of "1 Jahr" and the circular rule. With each search its peak memory
// (target: at most 500 MB, at 1,000,000 persons too). Run on demand; it
// prints figures and never fails on them.
//   duplicate_check_bench [--persons N] [--keep DIR]
// --keep leaves the database in DIR; a later run with the same DIR reuses it.
#include <iostream>
#include <string>

#include "analysis/DuplicateSearch.h"
#include "analysis/PlausibilityCheck.h"
#include "bench/BenchMain.h"
#include "bench/BenchSupport.h"
#include "bench/SyntheticDb.h"
#include "core/Project.h"
#include "core/RunProgress.h"
#include "db/AhnenDB.h"

namespace {

void Duplicates(TAhnenDB& db, const std::string& what, const TDuplicateSettings& settings) {
  ResetPeakRss();
  const auto started = Clock::now();
  const TDupPersons persons = ReadDupPersons(db, false);
  const double read = Seconds(started);
  const TDuplicateResult r = FindDuplicates(persons, settings, UnwatchedRun());
  Line(what + " (" + std::to_string(r.pairs.size()) + " pairs, " + std::to_string(r.comparisons) + " compared)",
       Seconds(started), "s", "<= 10 s", 64);
  Line("  of which reading the persons", read, "s", "-", 64);
  Line("  peak memory", PeakRssSinceResetMb(), "MB", "<= 500 MB", 64, 0);
}

void Check(TAhnenDB& db, const std::string& what, const TPlausiOptions& options) {
  const auto started = Clock::now();
  const int n = CheckPlausibility(db, options, UnwatchedRun(), [](const TPlausiFinding&) {});
  Line(what + " (" + std::to_string(n) + " findings)", Seconds(started), "s", "<= 5 s", 64);
}

}  // namespace

int main(int argc, char* argv[]) {
  return BenchMain(argc, argv, "orvelin-bench", nullptr, [&](TBenchRun& run) {
    OpenProject(SyntheticProject(run.dir, run.Kept(), [&](TAhnenDB& fresh) { FillSyntheticDb(fresh, run.size); }));
    TAhnenDB& db = *AhnenDB;
    std::cout << db.RecordCount(TableId::Person) << " persons\n";

    Duplicates(db, "duplicates, standard criteria", TDuplicateSettings::Standard());
    TDuplicateSettings range = TDuplicateSettings::Standard();
    range.relevance[dsGeburtNear] = 2;
    range.geburtTolerance = 4;
    Duplicates(db, "duplicates, standard and births within 1 year", range);

    Check(db, "plausibility, dates", {true, false, {}});
    Check(db, "plausibility, dates and circular relations", {true, true, {}});
    CloseProject();
  });
}
