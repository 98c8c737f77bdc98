// graphic_draw_bench: times the drawing of a whole ancestor graphic: the
// ancestors chart of 12 generations of the pedigree the benches add to a
// synthetic database of 100,000 persons (bench/Pedigree.h: 3,071 boxes),
// built and arranged once, then drawn whole (every box, line and text) onto
// a picture of 3840 pixels across, and one screen of it at 100 %, as the
// window draws it. Run on demand; it prints figures and never fails on them.
//   graphic_draw_bench [--persons N] [--keep DIR] [--generations G] [--runs R]
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <iostream>
#include <vector>

#include "bench/BenchMain.h"
#include "bench/BenchSupport.h"
#include "bench/Pedigree.h"
#include "bench/SyntheticDb.h"
#include "core/Configuration.h"
#include "core/Project.h"
#include "core/RunProgress.h"
#include "db/AhnenDB.h"
#include "graphic/GraphBuilder.h"
#include "graphic/GraphLayout.h"
#include "graphic/GraphPainter.h"
#include "graphic/GraphicDoc.h"
#include "print/MappedCanvas.h"
#include "render/GraphicPicture.h"
#include "render/QtCanvas.h"

namespace {

void Line(const std::string& what, double ms, const std::string& target) { ::Line(what, ms, "ms", target, 52, 2); }

// The process's CPU time in milliseconds: on a loaded machine the wall time
// counts the other processes' turns too.
double CpuMillis() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

}  // namespace

int main(int argc, char* argv[]) {
  int generations = 12;
  int runs = 10;
  const auto own = [&](const std::string& a, const char* value) {
    if (a == "--generations") generations = std::atoi(value);
    else if (a == "--runs") runs = std::max(1, std::atoi(value));
    else return false;
    return true;
  };
  return BenchMain(argc, argv, "orvelin-graphic-draw-bench", own, [&](TBenchRun& run) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    OpenProject(SyntheticProject(run.dir, run.Kept(), [&](TAhnenDB& fresh) { FillSyntheticDb(fresh, run.size); }));
    TAhnenDB& db = *AhnenDB;
    const int persons = db.RecordCount(TableId::Person);
    const std::unique_ptr<TPerson> root = db.getPerson(PedigreeProband(db));

    TGraphicMeasure measure;
    TGraphicDoc doc;
    doc.TakeConfiguration(*Config);
    doc.Options.BaumArt = 1;
    doc.Options.Ehepartner = false;  // as the options dialog sets it for ancestors
    doc.Options.Foto = false;
    doc.Options.MinGenerationen = 1 - generations;  // the start person is the first
    doc.Options.MaxPersonen = 100000;
    doc.AttachCanvas(&measure.Canvas());
    BuildFromPerson(doc, db, *root, UnwatchedRun());
    Arrange(doc, measure.Canvas());
    std::cout << persons << " persons; ancestors chart of " << generations << " generations: " << doc.BoxCount()
              << " boxes, " << doc.EdgeCount() << " lines, drawing area " << doc.Extent.Width << " x "
              << doc.Extent.Height << "\n";

    const double scale = 3840.0 / std::max(1, doc.Extent.Width);
    QImage image(3840, std::max(1, static_cast<int>(doc.Extent.Height * scale)), QImage::Format_RGB32);
    std::vector<double> times, cpu;
    for (int i = 0; i < runs; ++i) {
      image.fill(Qt::white);
      QPainter painter(&image);
      TQtCanvas device(painter);
      const auto started = Clock::now();
      const double cpuStarted = CpuMillis();
      DrawGraphic(doc, device, scale, doc.Extent.Width, doc.Extent.Height);
      times.push_back(Millis(started));
      cpu.push_back(CpuMillis() - cpuStarted);
    }
    std::sort(times.begin(), times.end());
    std::sort(cpu.begin(), cpu.end());
    Line("ancestor graphic, whole chart drawn (median)", times[times.size() / 2], "<= 100 ms");
    Line("ancestor graphic, whole chart drawn (slowest)", times.back(), "<= 100 ms");
    Line("ancestor graphic, whole chart drawn (CPU, median)", cpu[cpu.size() / 2], "-");

    // At zoom 1 a window shows a part of it: one screen of 1920 x 1080.
    QImage screen(1920, 1080, QImage::Format_RGB32);
    times.clear();
    for (int i = 0; i < runs; ++i) {
      QPainter painter(&screen);
      TQtCanvas device(painter);
      const auto started = Clock::now();
      TMappedCanvas canvas(device, TMappedCanvas::TMapping{});
      TGraphPainter(doc, canvas, 1.0).Draw({doc.Extent.Width / 2, 0, doc.Extent.Width / 2 + 1920, 1080});
      times.push_back(Millis(started));
    }
    std::sort(times.begin(), times.end());
    Line("ancestor graphic, one screen at 100 % (median)", times[times.size() / 2], "<= 100 ms");
  });
}
