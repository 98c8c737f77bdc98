// The ancestor graphic on Qt's devices: the canvas its charts are laid out
// and measured on (a 96-dpi screen at zoom 1), its drawing area as an SVG
// or PNG file (by the file's extension) or as an image for the clipboard,
// and its tiled pages as a PDF. Everything outside the drawing area is cut;
// no picture is held larger than graphic/OutputBounds.h allows.
#pragma once

#include <QImage>
#include <QPainter>
#include <memory>
#include <string>

#include "graphic/GraphPrinter.h"
#include "print/MappedCanvas.h"
#include "render/PageTarget.h"
#include "render/QtCanvas.h"

class TGraphicDoc;

// The canvas of layout and text measurement; it draws nowhere.
class TGraphicMeasure {
 public:
  TGraphicMeasure();
  ~TGraphicMeasure();
  ICanvas& Canvas() { return *canvas_; }

 private:
  QImage image_;
  QPainter painter_;
  std::unique_ptr<TQtCanvas> qt_;
  std::unique_ptr<TMappedCanvas> canvas_;
};

// The document drawn on device at scale (device units per drawing unit,
// font sizes following), on the background colour, clipped to the area of
// width x height drawing units. With owned, only what starts there
// (TGraphPainter::DrawOnlyWhatStartsIn): one part of a picture drawn in parts.
void DrawGraphic(TGraphicDoc& doc, ICanvas& device, double scale, int width, int height,
                 const TCanvasRect* owned = nullptr);
enum class TPictureKind { Svg, Png };
// By the file's extension: ".svg" or ".png" (any case); any other throws
// EOrvelin.
TPictureKind PictureKindOf(const std::string& path);
// Throws EInOutError when the file cannot be written, EOrvelin for an area
// that is not positive (OutputBounds.h). A PNG larger than FitPicture
// allows is drawn smaller; the result is then the note saying so, else empty.
// An SVG is drawn and written in parts of the area, a few thousand objects
// each, so that a chart of any size takes no more memory than such a part.
std::string SaveGraphicPicture(TGraphicDoc& doc, int width, int height, const std::string& path, TPictureKind kind);
// The picture for the clipboard, as small as a PNG; note receives the same.
QImage GraphicImage(TGraphicDoc& doc, int width, int height, std::string* note = nullptr);
// The tiled pages on the paper of setup; returns the number of pages.
// Throws as SaveGraphicPicture, and EOrvelin naming the count when the job
// prints more than kMaxPdfPages.
int SaveGraphicPdf(TGraphicDoc& doc, int width, int height, const std::string& path, const TPageSetup& setup,
                   const TGraphPrintJob& job);
