// statistic_bench: times each of the six statistics over the whole synthetic
// database of 100,000 persons (target: at most 2 s each), from the walk of
// the tables to the filled chart; for the record also the ancestors of the
// last person and the descendants of the top of its father line. Run on
// demand; it prints figures and never fails on them.
//   statistic_bench [--persons N] [--keep DIR]
#include <iostream>
#include <string>

#include "analysis/Statistics.h"
#include "bench/BenchMain.h"
#include "bench/BenchSupport.h"
#include "bench/SyntheticDb.h"
#include "core/Project.h"
#include "db/AhnenDB.h"
#include "db/Iterators.h"

namespace {

void Time(TAhnenDB& db, const TStatisticRequest& request, const std::string& what) {
  const auto started = Clock::now();
  const TStatisticResult r = ComputeStatistic(db, request, "Bench");
  double total = 0;
  for (const TChartSeries& s : r.chart.series)
    for (double v : s.values) total += v;
  Line(what + " (" + std::to_string(r.chart.PointCount()) + " points, sum " + std::to_string(static_cast<long>(total)) +
           ")",
       Seconds(started), "s", "<= 2 s", 72);
}

}  // namespace

int main(int argc, char* argv[]) {
  return BenchMain(argc, argv, "orvelin-bench", nullptr, [&](TBenchRun& run) {
    OpenProject(SyntheticProject(run.dir, run.Kept(), [&](TAhnenDB& fresh) { FillSyntheticDb(fresh, run.size); }));
    TAhnenDB& db = *AhnenDB;
    std::cout << db.RecordCount(TableId::Person) << " persons\n";
    const std::vector<std::string>& entries = StatisticEntries();
    for (int entry = 0; entry < static_cast<int>(entries.size()); ++entry) {
      TStatisticRequest request;
      request.entry = entry;
      Time(db, request, entries[static_cast<std::size_t>(entry)] + ", whole database");
    }
    int last = 0;
    {
      TPersonIterator it(db, "id");
      for (auto p = it.first(); p; p = it.next()) last = p->Id;
    }
    int top = last;
    for (auto p = db.getPerson(top); p->Id > 0 && p->Vater > 0; p = db.getPerson(p->Vater)) top = p->Vater;
    for (int entry : {3, 5}) {
      TStatisticRequest request;
      request.entry = entry;
      request.set = TStatisticSet::Nachkommen;
      request.startId = top;
      Time(db, request, entries[static_cast<std::size_t>(entry)] + ", descendants of [" + std::to_string(top) + "]");
      request.set = TStatisticSet::Vorfahren;
      request.startId = last;
      Time(db, request, entries[static_cast<std::size_t>(entry)] + ", ancestors of [" + std::to_string(last) + "]");
    }
    CloseProject();
  });
}
