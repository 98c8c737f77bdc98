// A single-page PNG image of the page size at the set resolution on a white
// background (previews, pictures of the graphic); written whole by Finish.
#pragma once

#include <QImage>
#include <QPainter>
#include <memory>
#include <string>

#include "render/PageTarget.h"
#include "render/QtCanvas.h"

class TPngTarget : public TPageTarget {
 public:
  TPngTarget(const std::string& path, const TPageSetup& setup);
  ~TPngTarget() override;

  ICanvas& Canvas() override { return *canvas_; }
  // Throws: a PNG file holds one page.
  void NewPage() override;
  void Finish() override;

  // The image as drawn so far (for tests and the clipboard).
  const QImage& Image() const { return image_; }

 private:
  std::string path_;
  QImage image_;
  QPainter painter_;
  std::unique_ptr<TQtCanvas> canvas_;
};
