#include "render/GraphicPicture.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "core/Errors.h"
#include "graphic/GraphPainter.h"
#include "graphic/GraphicDoc.h"
#include "graphic/OutputBounds.h"
#include "render/PdfTarget.h"
#include "render/PngTarget.h"
#include "render/SvgTarget.h"

namespace {

constexpr int kScreenDpi = 96;

std::string LowerExtension(const std::string& path) {
  const std::size_t dot = path.rfind('.');
  const std::size_t slash = path.find_last_of("/\\");
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
  std::string ext = path.substr(dot);
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  return ext;
}

// The drawing area as a page of the 96-dpi screen, without margins.
TPageSetup AreaPage(int width, int height) {
  TPageSetup setup;
  setup.widthMm = std::max(1, width) * 25.4 / kScreenDpi;
  setup.heightMm = std::max(1, height) * 25.4 / kScreenDpi;
  setup.dpi = kScreenDpi;
  return setup;
}

}  // namespace

TGraphicMeasure::TGraphicMeasure() : image_(1, 1, QImage::Format_RGB32) {
  const int dotsPerMeter = static_cast<int>(std::lround(kScreenDpi / 0.0254));
  image_.setDotsPerMeterX(dotsPerMeter);
  image_.setDotsPerMeterY(dotsPerMeter);
  painter_.begin(&image_);
  qt_ = std::make_unique<TQtCanvas>(painter_);
  canvas_ = std::make_unique<TMappedCanvas>(*qt_, TMappedCanvas::TMapping{});
}

TGraphicMeasure::~TGraphicMeasure() {
  canvas_.reset();
  qt_.reset();
  if (painter_.isActive()) painter_.end();
}

void DrawGraphic(TGraphicDoc& doc, ICanvas& device, double scale, int width, int height) {
  TMappedCanvas::TMapping m;
  m.scaleX = m.scaleY = scale;
  TMappedCanvas canvas(device, m);
  const TCanvasRect area{0, 0, width, height};
  canvas.SetClip(area);
  const TColor ground = static_cast<TColor>(doc.Options.backgroundColor);
  canvas.SetPen({ground, 1, TPenStyle::Solid});
  canvas.SetBrush({ground, false});
  canvas.Rectangle(area);
  TGraphPainter(doc, canvas, scale).Draw(area);
  canvas.ClearClip();
}

TPictureKind PictureKindOf(const std::string& path) {
  const std::string ext = LowerExtension(path);
  if (ext == ".svg") return TPictureKind::Svg;
  if (ext == ".png") return TPictureKind::Png;
  throw EOrvelin("Die Grafik kann nur als SVG- oder PNG-Datei gespeichert werden: \"" + path + "\"");
}

std::string SaveGraphicPicture(TGraphicDoc& doc, int width, int height, const std::string& path, TPictureKind kind) {
  CheckDrawingArea(width, height);
  if (kind == TPictureKind::Svg) {
    // Drawn, not held: an SVG of any area takes only what its objects take.
    TSvgTarget target(path, AreaPage(width, height), "Ahnengrafik");
    DrawGraphic(doc, target.Canvas(), 1.0, width, height);
    target.Finish();
    return {};
  }
  const TPictureFit fit = FitPicture(width, height);
  TPngTarget target(path, AreaPage(fit.width, fit.height));
  DrawGraphic(doc, target.Canvas(), fit.scale, width, height);
  target.Finish();
  return PictureReducedNote(fit, width, height);
}

QImage GraphicImage(TGraphicDoc& doc, int width, int height, std::string* note) {
  const TPictureFit fit = FitPicture(width, height);
  if (note) *note = PictureReducedNote(fit, width, height);
  QImage image(fit.width, fit.height, QImage::Format_RGB32);
  const int dotsPerMeter = static_cast<int>(std::lround(kScreenDpi / 0.0254));
  image.setDotsPerMeterX(dotsPerMeter);
  image.setDotsPerMeterY(dotsPerMeter);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  TQtCanvas canvas(painter);
  DrawGraphic(doc, canvas, fit.scale, width, height);
  return image;
}

int SaveGraphicPdf(TGraphicDoc& doc, int width, int height, const std::string& path, const TPageSetup& setup,
                   const TGraphPrintJob& job) {
  CheckDrawingArea(width, height);
  TPdfTarget target(path, setup, "Ahnengrafik");
  // Counted before the first page is drawn; nothing is written when refused.
  const long long pages =
      PagesToPrint(PlanGraphicPages(target.Canvas(), target.PrintableArea(), width, height, job), job);
  if (pages > kMaxPdfPages) throw EOrvelin(PdfTooManyPagesMessage(pages));
  int printed = 0;
  PrintGraphic(doc, target, target.PrintableArea(), width, height, job, printed);
  target.Finish();
  return printed;
}
