// graphic_scale_bench: the ancestor graphic of a whole pedigree of 13
// generations above the proband (16,383 boxes, every ancestor known), in a
// database of only these persons: building, the arrangement, the SVG
// picture, the PDF of all tiles (at the enlargement that keeps the job
// within the PDF page limit, printed with the figures), the PNG picture
// (made smaller to the picture bounds) with the run's peak memory after
// it and the peak while each picture was written, and a step of undo (the
// snapshot and giving it back). Wall and process CPU time are printed side
// by side: on a machine shared with other work the wall time counts their
// turns too. Run on demand; it
// prints figures and never fails on them.
//   graphic_scale_bench [--keep DIR] [--generations G]
#include <QGuiApplication>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <vector>

#include "bench/BenchMain.h"
#include "bench/BenchSupport.h"
#include "bench/Pedigree.h"
#include "core/Configuration.h"
#include "core/Project.h"
#include "db/AhnenDB.h"
#include "graphic/GraphBuilder.h"
#include "graphic/GraphFile.h"
#include "graphic/GraphLayout.h"
#include "graphic/GraphPrinter.h"
#include "graphic/GraphUndo.h"
#include "graphic/GraphicDoc.h"
#include "graphic/OutputBounds.h"
#include "render/GraphicPicture.h"

namespace {

// Every ancestor up to `above` generations over the proband, built from the
// oldest generation down; the proband's identifier.
int FullPedigree(TAhnenDB& db, int above) {
  auto tx = db.Transaction();
  std::vector<int> generation;
  for (int g = above; g >= 0; --g) {
    std::vector<int> next;
    const std::size_t count = std::size_t{1} << g;
    for (std::size_t i = 0; i < count; ++i) {
      const int vater = generation.empty() ? 0 : generation[2 * i];
      const int mutter = generation.empty() ? 0 : generation[2 * i + 1];
      next.push_back(InsertBenchPerson(db, "G" + std::to_string(g) + "-" + std::to_string(i),
                                       static_cast<int>(i % 2), vater, mutter, g == 0 ? "BENCH-FULL" : ""));
    }
    generation = std::move(next);
  }
  tx->Commit();
  return generation.front();
}

// Times one step by the wall clock and the process's CPU.
template <class F>
void Timed(const std::string& what, const std::string& target, F&& step) {
  const auto started = Clock::now();
  const double cpu = CpuSeconds();
  step();
  const double wall = Seconds(started), used = CpuSeconds() - cpu;
  Line(what + " (wall)", wall, "s", target, 60, 2);
  Line(what + " (CPU)", used, "s", "-", 60, 2);
}

}  // namespace

int main(int argc, char* argv[]) {
  int generations = 13;
  const auto own = [&](const std::string& a, const char* value) {
    if (a != "--generations") return false;
    generations = std::clamp(std::atoi(value), 1, 16);
    return true;
  };
  return BenchMain(argc, argv, "orvelin-graphic-scale-bench", own, [&](TBenchRun& run) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    OpenProject(SyntheticProject(run.dir, run.Kept(), [&](TAhnenDB& fresh) { FullPedigree(fresh, generations); }));
    TAhnenDB& db = *AhnenDB;
    const std::unique_ptr<TPerson> root = db.getPerson(db.findByKarteiNr("BENCH-FULL"));

    TGraphicMeasure measure;
    TGraphicDoc doc;
    doc.TakeConfiguration(*Config);
    doc.Options.BaumArt = 1;
    doc.Options.Ehepartner = false;  // as the options dialog sets it for ancestors
    doc.Options.Foto = false;
    doc.Options.MinGenerationen = -generations;
    doc.Options.MaxPersonen = 100000;
    doc.AttachCanvas(&measure.Canvas());
    Timed("build", "-", [&] { BuildFromPerson(doc, db, *root, UnwatchedRun()); });
    Timed("arrangement", "<= 1 s", [&] { Arrange(doc, measure.Canvas()); });
    const int width = doc.Extent.Width, height = doc.Extent.Height;
    std::cout << "pedigree of " << generations << " generations: " << doc.BoxCount() << " boxes, " << doc.EdgeCount()
              << " lines, drawing area " << width << " x " << height << "\n";

    // The PNG first, so that the peak after it is the chart's and the picture's.
    std::string note;
    ResetPeakRss();
    Timed("PNG (bounded)", "<= 10 s",
          [&] { note = SaveGraphicPicture(doc, width, height, run.dir + "chart.png", TPictureKind::Png); });
    std::cout << "  " << (note.empty() ? std::string("picture at full size") : note) << "\n";
    Line("peak memory after the PNG (whole run)", PeakRssMb(), "MB", "<= 1024 MB", 60, 0);
    Line("peak memory while the PNG was written", PeakRssSinceResetMb(), "MB", "<= 1024 MB", 60, 0);

    // The SVG is written in parts: its peak stays near what the chart takes.
    ResetPeakRss();
    const double beforeSvg = PeakRssSinceResetMb();
    Timed("SVG", "<= 5 s", [&] { SaveGraphicPicture(doc, width, height, run.dir + "chart.svg", TPictureKind::Svg); });
    Line("peak memory while the SVG was written", PeakRssSinceResetMb(), "MB", "<= 1024 MB", 60, 0);
    Line("  of it above the chart held before", PeakRssSinceResetMb() - beforeSvg, "MB", "-", 60, 0);
    Line("the SVG file", static_cast<double>(std::filesystem::file_size(run.dir + "chart.svg")) / 1e6, "MB", "-", 60,
         1);

    // A4 without margins at the largest of 100, 50, 25, ... % that stays
    // within the PDF page limit.
    const TPageSetup paper;
    TGraphPrintJob job;
    int pages = 0;
    for (job.zoom = 1; job.zoom > 0.01; job.zoom /= 2) {
      const long long columns = (width + static_cast<long long>(paper.widthMm * 4 / job.zoom) - 1) /
                                static_cast<long long>(paper.widthMm * 4 / job.zoom);
      const long long rows = (height + static_cast<long long>(paper.heightMm * 4 / job.zoom) - 1) /
                             static_cast<long long>(paper.heightMm * 4 / job.zoom);
      if (columns * rows <= kMaxPdfPages) break;
    }
    ResetPeakRss();
    Timed("PDF of all tiles", "<= 10 s",
          [&] { pages = SaveGraphicPdf(doc, width, height, run.dir + "chart.pdf", paper, job); });
    Line("peak memory while the PDF was written", PeakRssSinceResetMb(), "MB", "<= 1024 MB", 60, 0);
    std::cout << "  " << pages << " pages at " << job.zoom * 100 << " %\n";

    TGraphUndo undo;
    Timed("a step of undo: the snapshot before a change", "-", [&] { undo.Record(doc); });
    doc.Box(doc.BoxCount() - 1).MoveBy(5, 0);
    Timed("a step of undo: the chart given back", "-", [&] { undo.Undo(doc); });
    Line("the .ovg of the chart", WriteOvg(doc).size() / 1e6, "MB", "-", 60, 1);
  });
}
