// graphic_bench: times the ancestor graphic on a synthetic database of
// 100,000 persons: building and arranging an ancestor chart of 12
// generations and a descendant chart of about 2,000 boxes (target: at most
// 1 s each), and writing and reading each chart's ".ovg" file (at most
// 0.2 s). Text is measured on a Qt canvas of the screen's resolution, as
// the window and ovtool do.
// - Ancestors: the proband of the pedigree the bench adds (bench/Pedigree.h):
//   11 complete generations and 1,024 persons in the 12th, 3,071 boxes.
// - Descendants: the person whose chart comes nearest to 2,000 boxes, found
//   by bisection over the ids (earlier ids have more descendants) and a
//   look at the 40 ids around, with charts capped at 4,000 boxes while
//   searching.
// Run on demand; it prints figures and never fails on them.
//   graphic_bench [--persons N] [--keep DIR] [--boxes B]
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>

#include "bench/BenchMain.h"
#include "bench/BenchSupport.h"
#include "bench/Pedigree.h"
#include "bench/SyntheticDb.h"
#include "core/Configuration.h"
#include "core/Project.h"
#include "db/AhnenDB.h"
#include "graphic/GraphBuilder.h"
#include "graphic/GraphLayout.h"
#include "graphic/GraphicDoc.h"
#include "render/QtCanvas.h"

namespace {

void Line(const std::string& what, double s, const std::string& target) { ::Line(what, s, "s", target, 56, 3); }

struct TChart {
  int boxes = 0;
  double build = 0, arrange = 0;
};

// Builds (and arranges) the chart of id into doc with the project's
// options, changed by kind and limits.
TChart Chart(TGraphicDoc& doc, ICanvas& canvas, int id, int kind, int maxBoxes, bool arrange) {
  doc.TakeConfiguration(*Config);
  doc.Options.BaumArt = kind;
  doc.Options.Ehepartner = kind != 1;  // as the options dialog sets it
  doc.Options.Foto = false;
  doc.Options.MaxPersonen = maxBoxes;
  doc.Options.MinGenerationen = -11;  // 12 generations with the start person
  doc.Options.MaxGenerationen = 50;
  doc.AttachCanvas(&canvas);
  TChart chart;
  auto started = Clock::now();
  BuildFromPerson(doc, *AhnenDB, *AhnenDB->getPerson(id), UnwatchedRun());
  chart.build = Seconds(started);
  if (arrange) {
    started = Clock::now();
    Arrange(doc, canvas);
    chart.arrange = Seconds(started);
  }
  chart.boxes = doc.BoxCount();
  return chart;
}

void Report(const std::string& name, TGraphicDoc& doc, const TChart& chart, const std::string& file) {
  std::cout << name << ": " << chart.boxes << " boxes, " << doc.ClusterCount() << " clusters, " << doc.EdgeCount()
            << " edges, drawing area " << doc.Extent.Width << " x " << doc.Extent.Height << '\n';
  Line(name + ", build", chart.build, "-");
  Line(name + ", arrange", chart.arrange, "-");
  Line(name + ", build and arrange", chart.build + chart.arrange, "<= 1 s");
  auto started = Clock::now();
  doc.SaveToFile(file);
  Line(name + ", write .ovg", Seconds(started), "<= 0.2 s");
  started = Clock::now();
  TGraphicDoc read;
  read.LoadFromFile(file);
  Line(name + ", read .ovg (" + std::to_string(read.BoxCount()) + " boxes)", Seconds(started), "<= 0.2 s");
}

}  // namespace

int main(int argc, char* argv[]) {
  int wanted = 2000;
  const auto own = [&](const std::string& a, const char* value) {
    if (a != "--boxes") return false;
    wanted = std::max(10, std::atoi(value));
    return true;
  };
  return BenchMain(argc, argv, "orvelin-graphic-bench", own, [&](TBenchRun& run) {
    if (!std::getenv("QT_QPA_PLATFORM")) ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    QImage image(1, 1, QImage::Format_RGB32);
    image.setDotsPerMeterX(3780);  // 96 dpi, the screen's
    image.setDotsPerMeterY(3780);
    QPainter painter(&image);
    TQtCanvas canvas(painter);
    OpenProject(SyntheticProject(run.dir, run.Kept(), [&](TAhnenDB& fresh) { FillSyntheticDb(fresh, run.size); }));
    const int persons = AhnenDB->RecordCount(TableId::Person);

    auto started = Clock::now();
    const int proband = PedigreeProband(*AhnenDB);
    // The synthetic persons only: the pedigree's 11,263 are the last ids.
    int lo = 1, hi = proband - 11263;
    while (hi - lo > 1) {
      const int mid = (lo + hi) / 2;
      TGraphicDoc probe;
      (Chart(probe, canvas, mid, 0, 2 * wanted, false).boxes >= wanted ? lo : hi) = mid;
    }
    // Charts do not shrink evenly with the ids: the nearest one around.
    int founder = lo, nearest = 1 << 30;
    for (int id = std::max(1, lo - 20); id <= lo + 20 && id < proband - 11263; ++id) {
      TGraphicDoc probe;
      const int boxes = Chart(probe, canvas, id, 0, 2 * wanted, false).boxes;
      if (std::abs(boxes - wanted) < nearest) nearest = std::abs(boxes - wanted), founder = id;
    }
    std::cout << persons << " persons; ancestors of " << proband << ", descendants of " << founder << " (found in "
              << Seconds(started) << " s)\n";

    TGraphicDoc ancestors;
    Report("ancestor chart, 12 generations", ancestors, Chart(ancestors, canvas, proband, 1, 100000, true),
           run.dir + "vorfahren.ovg");
    TGraphicDoc descendants;
    Report("descendant chart", descendants, Chart(descendants, canvas, founder, 0, 100000, true),
           run.dir + "nachkommen.ovg");
    std::cout << "peak memory " << PeakRssMb() << " MB\n";
    painter.end();
    CloseProject();
  });
}
