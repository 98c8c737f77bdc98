// A single-page SVG drawing of the page size at the set resolution (the
// picture of the ancestor graphic or one page); written whole by Finish.
#pragma once

#include <QBuffer>
#include <QPainter>
#include <QSvgGenerator>
#include <memory>
#include <string>

#include "render/PageTarget.h"
#include "render/QtCanvas.h"

class TSvgTarget : public TPageTarget {
 public:
  TSvgTarget(const std::string& path, const TPageSetup& setup, const std::string& title = "");
  ~TSvgTarget() override;

  ICanvas& Canvas() override { return *canvas_; }
  // Throws: an SVG file holds one page.
  void NewPage() override;
  void Finish() override;
  // Ends the drawing and gives its bytes in place of writing the file.
  std::string TakeBytes();

 private:
  std::string path_;
  QBuffer buffer_;
  QSvgGenerator generator_;
  QPainter painter_;
  std::unique_ptr<TQtCanvas> canvas_;
};
