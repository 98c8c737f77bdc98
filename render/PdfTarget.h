// A PDF document of as many pages as are drawn, at the set resolution and
// paper size; the margins are the printable area, not a clip. The file is
// written whole by Finish (nothing half-written on failure).
#pragma once

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <memory>
#include <string>

#include "render/PageTarget.h"
#include "render/QtCanvas.h"

class TPdfTarget : public TPageTarget {
 public:
  TPdfTarget(const std::string& path, const TPageSetup& setup, const std::string& title = "");
  ~TPdfTarget() override;

  ICanvas& Canvas() override { return *canvas_; }
  void NewPage() override;
  void Finish() override;

 private:
  std::string path_;
  QBuffer buffer_;
  std::unique_ptr<QPdfWriter> writer_;
  QPainter painter_;
  std::unique_ptr<TQtCanvas> canvas_;
};
