/*
 * Renders a graphic document to SVG, PNG or PDF, or to an in-memory image, all through
 * DrawGraphic, which maps the drawing onto a device canvas at a scale, clips to the area and fills
 * the background. SVG is written in strips through one TReplacingFile, so each part's text stays
 * bounded. PNG files and images are fitted by FitPicture and may return a note that the picture
 * was reduced. PDF counts its pages before drawing. TGraphicMeasure keeps a 1×1 image at 96 dpi
 * with an active painter for measuring.
 */
#include "render/GraphicPicture.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <string_view>

#include "core/Errors.h"
#include "core/ReplacingFile.h"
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
  // A dot before the last slash belongs to a folder name, so "a.b/c" has no extension.
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
  std::string ext = path.substr(dot);
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  return ext;
}

// The drawing area as a page of the 96-dpi screen, without margins.
TPageSetup AreaPage(int width, int height) {
  TPageSetup setup;
  // For example, 960 pixels give 960 × 25.4 / 96 = 254 mm; a width below 1 counts as 1.
  setup.widthMm = std::max(1, width) * 25.4 / kScreenDpi;
  setup.heightMm = std::max(1, height) * 25.4 / kScreenDpi;
  setup.dpi = kScreenDpi;
  return setup;
}

// Objects drawn in one part of an SVG: the SVG writer holds a part's
// drawing as text until the part ends.
constexpr int kObjectsPerSvgPart = 2000;

// The drawing in parts side by side along the area's longer side, each
// drawn as an SVG of the whole area and written on without its head (all
// but the first) and its end (all but the last): one SVG, every object
// once, of the memory of one part.
void SaveGraphicSvg(TGraphicDoc& doc, int width, int height, const std::string& path) {
  // The sum is taken in 64 bits so that large counts cannot overflow an int.
  const long long objects = static_cast<long long>(doc.BoxCount()) + doc.EdgeCount() + doc.UserObjectCount();
  const bool across = width >= height;
  const int length = across ? width : height;
  // For example, 5000 objects give 5000 / 2000 + 1 = 3 parts; there is at least one part and never
  // more parts than pixels along the length.
  const int parts = static_cast<int>(std::clamp<long long>(objects / kObjectsPerSvgPart + 1, 1, std::max(1, length)));
  const std::string failure = "Die Datei \"" + path + "\" kann nicht geschrieben werden.";
  TReplacingFile file(path, failure, true);
  const std::string end = "</svg>";
  for (int i = 0; i < parts; ++i) {
    // The first and last parts reach out to whatever lies before and beyond the area.
    const int from = i == 0 ? INT_MIN : static_cast<int>(static_cast<long long>(length) * i / parts);
    const int to = i == parts - 1 ? INT_MAX : static_cast<int>(static_cast<long long>(length) * (i + 1) / parts);
    // The strip is bounded only along the chosen side and open along the other.
    const TCanvasRect owned = across ? TCanvasRect{from, INT_MIN, to, INT_MAX} : TCanvasRect{INT_MIN, from, INT_MAX, to};
    TSvgTarget part(path, AreaPage(width, height), "Ahnengrafik");
    DrawGraphic(doc, part.Canvas(), 1.0, width, height, &owned);
    const std::string bytes = part.TakeBytes();
    const std::size_t defsEnd = bytes.find("</defs>");
    const std::size_t bodyEnd = bytes.rfind(end);
    // The file is not committed when a part lacks either marker.
    if (defsEnd == std::string::npos || bodyEnd == std::string::npos) throw EInOutError(failure);
    // Later parts skip everything up to the end of the line holding "</defs>", and every part
    // stops before its last "</svg>", which is written once at the end.
    const std::size_t start = i == 0 ? 0 : bytes.find('\n', defsEnd) + 1;
    file.Write(std::string_view(bytes).substr(start, bodyEnd - start));
  }
  file.Write(end);
  file.Commit();
}

}  // namespace

TGraphicMeasure::TGraphicMeasure() : image_(1, 1, QImage::Format_RGB32) {
  // 96 / 0.0254 ≈ 3779.5, which rounds to 3780 dots per metre.
  const int dotsPerMeter = static_cast<int>(std::lround(kScreenDpi / 0.0254));
  image_.setDotsPerMeterX(dotsPerMeter);
  image_.setDotsPerMeterY(dotsPerMeter);
  painter_.begin(&image_);
  qt_ = std::make_unique<TQtCanvas>(painter_);
  canvas_ = std::make_unique<TMappedCanvas>(*qt_, TMappedCanvas::TMapping{});
}

// The canvases that refer to the painter are released before the painter ends, in the reverse
// order of construction.
TGraphicMeasure::~TGraphicMeasure() {
  canvas_.reset();
  qt_.reset();
  if (painter_.isActive()) painter_.end();
}

void DrawGraphic(TGraphicDoc& doc, ICanvas& device, double scale, int width, int height, const TCanvasRect* owned) {
  TMappedCanvas::TMapping m;
  m.scaleX = m.scaleY = scale;
  TMappedCanvas canvas(device, m);
  const TCanvasRect area{0, 0, width, height};
  canvas.SetClip(area);
  TGraphPainter painter(doc, canvas, scale);
  if (owned) painter.DrawOnlyWhatStartsIn(*owned);
  // The background is painted only once: by the part whose owned strip contains the origin, or
  // always when there are no strips.
  if (!owned || (owned->left <= 0 && 0 < owned->right && owned->top <= 0 && 0 < owned->bottom)) {
    const TColor ground = static_cast<TColor>(doc.Options.backgroundColor);
    canvas.SetPen({ground, 1, TPenStyle::Solid});
    canvas.SetBrush({ground, false});
    canvas.Rectangle(area);
  }
  // Drawing after the background keeps the objects on top of it.
  painter.Draw(area);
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
    SaveGraphicSvg(doc, width, height, path);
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
  // The note is set before drawing, even when the caller only wants the image.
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
  // PrintGraphic sets printed as it draws pages.
  return printed;
}
