// db_bench: times the table layer on a synthetic database of 100,000
// persons: the bulk insert, opening, the relative lookups, a full walk in
// index order, the keyword rebuild, and the peak memory. Run on demand;
// it prints figures and never fails on them.
//   db_bench [--persons N] [--marriages M] [--keep DIR] [--no-keywords]
// --keep leaves the database in DIR; a later run with the same DIR skips
// the insert and times the rest on it.
#include <cstdlib>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "bench/BenchMain.h"
#include "bench/BenchSupport.h"
#include "bench/SyntheticDb.h"
#include "core/Configuration.h"
#include "core/Host.h"
#include "core/Paths.h"
#include "core/Project.h"
#include "core/RunProgress.h"
#include "db/AhnenDB.h"
#include "db/Iterators.h"
#include "db/Keywords.h"

namespace {

// The average of one call of lookup over persons, in microseconds.
template <class F>
double Average(const std::vector<std::unique_ptr<TPerson>>& persons, F&& lookup) {
  const auto started = Clock::now();
  std::size_t sink = 0;
  for (const auto& p : persons) sink += lookup(*p);
  const double us = Seconds(started) * 1e6 / static_cast<double>(persons.size());
  if (sink == static_cast<std::size_t>(-1)) std::cout << "";  // keeps the calls from being optimised away
  return us;
}

}  // namespace

int main(int argc, char* argv[]) {
  bool keywords = true;
  // Tells the cost of the keyword index apart from that of the persons; it takes no value.
  const auto own = [&](const std::string& a, const char*) {
    if (a == "--no-keywords") keywords = false;
    return false;
  };
  return BenchMain(argc, argv, "orvelin-bench", own, [&](TBenchRun& run) {
    const std::string project = SyntheticProject(run.dir, run.Kept(), [&](TAhnenDB& fresh) {
      if (!keywords)
        for (int n = 52; n <= 59; ++n) Config->SetOptionBool(n, false);
      const auto started = Clock::now();
      const double sweep = FillSyntheticDb(fresh, run.size);
      const double insert = Seconds(started);
      std::cout << fresh.RecordCount(TableId::Person) << " persons, " << fresh.RecordCount(TableId::Ehe)
                << " marriages, " << fresh.RecordCount(TableId::Key) << " keywords\n";
      Line("bulk insert (one transaction)", insert, "s", "<= 4 s");
      Line("  of which the keyword sweep", sweep, "s", "-");
    });

    auto started = Clock::now();
    OpenProject(project);
    Line("opening the project", Seconds(started) * 1e3, "ms", "<= 300 ms");
    TAhnenDB& db = *AhnenDB;
    const int persons = db.RecordCount(TableId::Person);

    std::mt19937 rng(7);
    std::uniform_int_distribution<int> anyId(1, persons);
    std::vector<std::unique_ptr<TPerson>> sample;
    for (int i = 0; i < 20000; ++i) sample.push_back(db.getPerson(anyId(rng)));
    Line("getChildren", Average(sample, [&](const TPerson& p) { return db.getChildren(p)->Count(); }), "us",
         "<= 100 us");
    Line("getPartners", Average(sample, [&](const TPerson& p) { return db.getPartners(p)->Count(); }), "us",
         "<= 100 us");
    Line("father and mother",
         Average(sample,
                 [&](const TPerson& p) {
                   return static_cast<std::size_t>(db.getPerson(p.Vater)->Id + db.getPerson(p.Mutter)->Id);
                 }),
         "us", "<= 100 us");

    for (const char* order : {"vorname", "id"}) {
      started = Clock::now();
      TPersonIterator it(db, order);
      int walked = 0;
      for (auto p = it.first(); p; p = it.next()) ++walked;
      Line(std::string("walk of ") + std::to_string(walked) + " persons by " + order, Seconds(started), "s",
           "<= 0.5 s");
    }

    started = Clock::now();
    RebuildAllKeys(db, UnwatchedRun());
    Line("keyword rebuild (" + std::to_string(db.RecordCount(TableId::Key)) + " rows)", Seconds(started), "s", "-");
    CloseProject();
    Line("peak memory (ru_maxrss)", PeakRssMb(), "MB", "<= 200 MB");
  });
}
