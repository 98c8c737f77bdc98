// search_bench: times the quick search and the extended search on a
// synthetic database of 100,000 persons. Run on demand; it prints figures
// and never fails on them.
//   search_bench [--persons N] [--keep DIR]
// --keep leaves the database in DIR; a later run with the same DIR skips
// the insert.
#include <algorithm>
#include <cstdlib>
#include <iomanip>
#include <iostream>
#include <string>

#include "bench/BenchMain.h"
#include "bench/BenchSupport.h"
#include "bench/SyntheticDb.h"
#include "core/Host.h"
#include "core/Project.h"
#include "db/AhnenDB.h"
#include "db/ExtendedSearch.h"
#include "db/QuickSearch.h"

namespace {

// The best of a few runs, in milliseconds: the figure a warm cache gives
// while the user types.
template <class F>
double BestMillis(F&& run, std::size_t& hits) {
  double best = 1e9;
  for (int i = 0; i < 5; ++i) {
    const auto started = Clock::now();
    hits = run();
    best = std::min(best, Millis(started));
  }
  return best;
}

void HitsLine(const std::string& what, double ms, std::size_t hits, const char* target) {
  std::cout << std::left << std::setw(52) << what << std::right << std::setw(9) << std::fixed << std::setprecision(2)
            << ms << " ms  " << std::setw(6) << hits << " hits   (target " << target << ")\n";
}

}  // namespace

int main(int argc, char* argv[]) {
  return BenchMain(argc, argv, "orvelin-search-bench", nullptr, [&](TBenchRun& run) {
    OpenProject(SyntheticProject(run.dir, run.Kept(), [&](TAhnenDB& fresh) { FillSyntheticDb(fresh, run.size); }));
    TAhnenDB& db = *AhnenDB;
    std::cout << db.RecordCount(TableId::Person) << " persons, " << db.RecordCount(TableId::Key) << " keywords\n";
    std::size_t hits = 0;

    struct Prefix {
      int field;
      const char* text;
    };
    for (const Prefix& p : {Prefix{qfNachname, "Mü"}, Prefix{qfNachname, "Schm"}, Prefix{qfVorname, "Jo"},
                            Prefix{qfOrt, "Mün"}, Prefix{qfKeywords, "Mü"}}) {
      const std::string what =
          "quick " + QuickSearchFields()[static_cast<std::size_t>(p.field)] + " \"" + p.text + "\"";
      double ms = BestMillis([&] { return QuickSearch(db, p.field, p.text, 30).hits.size(); }, hits);
      HitsLine(what + ", first 30", ms, hits, "<= 20 ms");
      ms = BestMillis([&] { return QuickSearch(db, p.field, p.text, true).hits.size(); }, hits);
      HitsLine(what + ", up to 1000", ms, hits, "-");
    }

    TExtendedFields f;
    f.attr1 = 1;
    f.text1 = "M*er";
    f.geburtStart = "1850.00.00";
    f.geburtEnd = "1900.00.00";
    f.sort1 = 9;
    f.sort2 = 3;
    const TExtendedQuery q = BuildExtendedQuery(f);
    double ms = BestMillis([&] { return RunExtendedSearch(db, q, true).rows.size(); }, hits);
    HitsLine("extended Nachname \"M*er\", birth 1850-1900, up to 1000", ms, hits, "<= 200 ms");
    ms = BestMillis([&] { return RunExtendedSearch(db, q, false).rows.size(); }, hits);
    HitsLine("  the same without limit", ms, hits, "-");
    CloseProject();
  });
}
