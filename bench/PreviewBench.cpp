// preview_bench: times the print preview of a long list on a synthetic
// database, offscreen: how long until its first page is painted while the
// job goes on, and the whole job. Run on demand; it prints figures and
// never fails on them.
//   preview_bench [--persons N] [--keep DIR] [--entries K] [--list NAME]
// NAME is a list of print/ListPrinters.h (default "personenliste"); the
// window lists the K youngest persons (default 5000; tree lists: 1, with
// 20 generations).
#include <QApplication>
#include <QPaintEvent>
#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>

#include "bench/BenchMain.h"
#include "bench/BenchSupport.h"
#include "bench/SyntheticDb.h"
#include "core/Configuration.h"
#include "core/Project.h"
#include "db/AhnenDB.h"
#include "render/PageStore.h"
#include "ui/base/Preview2.h"
#include "ui/base/PreviewPage.h"
#include "ui/print/DruckListe.h"
#include "ui/widgets/DialogRunner.h"

namespace {

void Line(const std::string& what, double ms, const std::string& target) { ::Line(what, ms, "ms", target, 52, 2); }

// Notes the first paint of the preview's page.
class TFirstPaint : public QObject {
 public:
  explicit TFirstPaint(Clock::time_point started) : started_(started) {}
  std::optional<double> ms;
  int pagesThen = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!ms && event->type() == QEvent::Paint) {
      if (auto* page = qobject_cast<TPreviewPage*>(watched)) {
        ms = Millis(started_);
        if (auto* preview = qobject_cast<TPreview2*>(page->window())) pagesThen = preview->PageCount();
      }
    }
    return false;
  }

 private:
  Clock::time_point started_;
};

}  // namespace

int main(int argc, char* argv[]) {
  int entries = 5000;
  std::string list = "personenliste";
  const auto own = [&](const std::string& a, const char* value) {
    if (a == "--entries") entries = std::max(1, std::atoi(value));
    else if (a == "--list") list = value;
    else return false;
    return true;
  };
  return BenchMain(argc, argv, "orvelin-preview-bench", own, [&](TBenchRun& run) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    OpenProject(SyntheticProject(run.dir, run.Kept(), [&](TAhnenDB& fresh) { FillSyntheticDb(fresh, run.size); }));
    Config->DruckBaumList.maxGen = 20;
    TAhnenDB& db = *AhnenDB;
    const int persons = db.RecordCount(TableId::Person);
    const bool tree = list != "personenliste" && list != "spitzenahnen";
    if (tree) entries = 1;

    TDruckListe window(list);
    window.ClearList();
    // The youngest persons with parents: ids are given in birth order.
    for (int id = persons, added = 0; id > 0 && added < entries; --id)
      if (auto p = db.getPerson(id); p->Vater > 0) {
        window.AddPerson(id);
        ++added;
      }
    window.UpdateButtons();
    window.show();

    const auto started = Clock::now();
    TFirstPaint firstPaint(started);
    app.installEventFilter(&firstPaint);
    double jobMs = 0;
    int pages = 0;
    SetDialogRunner([&](QDialog& dialog) {
      jobMs = Millis(started);
      if (auto* preview = qobject_cast<TPreview2*>(&dialog)) pages = preview->PageCount();
      return int(QDialog::Rejected);
    });
    window.VorschauClick();
    app.removeEventFilter(&firstPaint);
    std::cout << persons << " persons; list \"" << list << "\" of " << entries << " entries: " << pages << " pages\n";
    if (firstPaint.ms) {
      Line("preview, first page painted", *firstPaint.ms, "<= 1000 ms");
      std::cout << "  (" << firstPaint.pagesThen << " page(s) finished by then)\n";
    } else {
      std::cout << "  the first page was never painted\n";
    }
    Line("preview, whole job", jobMs, "—");
    CloseProject();
  });
}
