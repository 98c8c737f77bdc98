// person_view_bench: times opening the person view offscreen on a synthetic
// database of 100,000 persons, for persons whose five source fields hold 20
// citations and, beside them, for the same persons before they had any:
// the view made, given its person, shown and painted. Run on demand; it
// prints figures and never fails on them.
//   person_view_bench [--persons N] [--keep DIR] [--samples K]
#include <QApplication>
#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchMain.h"
#include "bench/BenchSupport.h"
#include "bench/SyntheticDb.h"
#include "core/Project.h"
#include "db/AhnenDB.h"
#include "db/Citations.h"
#include "ui/person/PersonStdView.h"

namespace {

void Line(const std::string& what, double ms, const std::string& target) { ::Line(what, ms, "ms", target, 52, 2); }

// Opens and paints the view of each person; the average and slowest milliseconds.
std::pair<double, double> OpenViews(const std::vector<int>& ids) {
  double total = 0, worst = 0;
  for (int id : ids) {
    const auto started = Clock::now();
    auto view = std::make_unique<TPersonStdView>();
    view->setPerson(AhnenDB->getPerson(id));
    view->show();
    view->repaint();
    QApplication::processEvents();
    const double ms = Millis(started);
    total += ms;
    worst = std::max(worst, ms);
  }
  return {total / static_cast<double>(ids.size()), worst};
}

// Four citations in each of the five source fields of a person.
void Cite(int id) {
  auto p = AhnenDB->getPersonDetail(id);
  for (TSourceField field : {TSourceField::Quelle, TSourceField::GeburtQuelle, TSourceField::TaufeQuelle,
                             TSourceField::TodQuelle, TSourceField::BestattungQuelle}) {
    TGivenCitations given{field, {}};
    for (int n = 0; n < 4; ++n) {
      TCitation c;
      c.title = "Kirchenbuch " + std::to_string((id + n) % 40);
      c.page = "S. " + std::to_string(id % 700 + n) + ", Nr. " + std::to_string(n + 1);
      c.quality = n % 4;
      c.date = "12 JAN 1900";
      c.text = "Abschrift des Eintrags " + std::to_string(n);
      given.citations.push_back(std::move(c));
    }
    p->Citations.push_back(std::move(given));
  }
  AhnenDB->update(*p);
}

}  // namespace

int main(int argc, char* argv[]) {
  int samples = 50;
  const auto own = [&](const std::string& a, const char* value) {
    if (a != "--samples") return false;
    samples = std::max(1, std::atoi(value));
    return true;
  };
  return BenchMain(argc, argv, "orvelin-person-view-bench", own, [&](TBenchRun& run) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    OpenProject(SyntheticProject(run.dir, run.Kept(), [&](TAhnenDB& fresh) { FillSyntheticDb(fresh, run.size); }));
    const int persons = AhnenDB->RecordCount(TableId::Person);
    std::vector<int> ids;
    for (int i = 0; i < samples; ++i) ids.push_back(1 + (persons - 1) * i / std::max(1, samples - 1));
    OpenViews({ids.front()});  // the first view of a run loads what every later one shares
    const auto plain = OpenViews(ids);
    {
      auto tx = AhnenDB->Transaction();
      for (int id : ids) Cite(id);
      tx->Commit();
    }
    const auto cited = OpenViews(ids);
    std::cout << persons << " persons; " << ids.size() << " person views, " << AhnenDB->RecordCount(TableId::Fact)
              << " citations stored\n";
    Line("person view, no citations (average)", plain.first, "-");
    Line("person view, no citations (slowest)", plain.second, "-");
    Line("person view, 20 citations (average)", cited.first, "<= 20 ms");
    Line("person view, 20 citations (slowest)", cited.second, "<= 20 ms");
    CloseProject();
  });
}
