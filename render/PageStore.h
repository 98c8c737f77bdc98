// The pages of one print job kept for the preview and for printing: each
// page is recorded as a QPicture through TQtCanvas at a printer-like
// resolution (the setup's dpi), so the preview, the printer and the PDF
// play the very same drawing. A listener hears of each finished page, so a
// preview can show the first one while the job goes on.
#pragma once

#include <QPainter>
#include <QPicture>
#include <functional>
#include <memory>
#include <vector>

#include "render/PageTarget.h"
#include "render/QtCanvas.h"

class TPageStore : public TPageTarget {
 public:
  explicit TPageStore(const TPageSetup& setup);
  ~TPageStore() override;

  ICanvas& Canvas() override { return *canvas_; }
  void NewPage() override;
  // Keeps the last page; nothing may be drawn after it.
  void Finish() override;

  // The pages finished so far (every page once Finish has run).
  int PageCount() const { return static_cast<int>(pages_.size()); }
  bool Finished() const { return finished_; }
  // The page (from 1) drawn into target, scaled to its size, on white.
  void PlayPage(QPainter& painter, int page, const QRectF& target) const;
  // The page's size in device units.
  QSize PageDots() const { return dots_; }

  // Called with the number of finished pages after each one.
  void SetPageListener(std::function<void(int pages)> listener) { listener_ = std::move(listener); }

 private:
  void BeginPicture();
  void EndPicture();

  QSize dots_;
  std::vector<std::unique_ptr<QPicture>> pages_;
  std::unique_ptr<QPicture> current_;
  QPainter painter_;
  std::unique_ptr<TQtCanvas> canvas_;
  bool finished_ = false;
  std::function<void(int)> listener_;
};
