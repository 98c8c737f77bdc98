#include "render/PageStore.h"

#include <cmath>

#include "core/Errors.h"

namespace {

// A picture that measures as a page of the printer: its resolution decides
// font sizes and the millimetre mapping while the page is recorded.
class TPagePicture : public QPicture {
 public:
  TPagePicture(int dpi, QSize dots) : dpi_(dpi), dots_(dots) {}

 protected:
  int metric(PaintDeviceMetric m) const override {
    switch (m) {
      case PdmDpiX:
      case PdmDpiY:
      case PdmPhysicalDpiX:
      case PdmPhysicalDpiY: return dpi_;
      case PdmWidth: return dots_.width();
      case PdmHeight: return dots_.height();
      case PdmWidthMM: return static_cast<int>(std::lround(dots_.width() * 25.4 / dpi_));
      case PdmHeightMM: return static_cast<int>(std::lround(dots_.height() * 25.4 / dpi_));
      default: return QPicture::metric(m);
    }
  }

 private:
  int dpi_;
  QSize dots_;
};

}  // namespace

TPageStore::TPageStore(const TPageSetup& setup) : TPageTarget(setup) {
  dots_ = QSize(static_cast<int>(std::lround(setup.PageWidthMm() * setup.dpi / 25.4)),
                static_cast<int>(std::lround(setup.PageHeightMm() * setup.dpi / 25.4)));
  BeginPicture();
  canvas_ = std::make_unique<TQtCanvas>(painter_);
}

TPageStore::~TPageStore() {
  if (painter_.isActive()) painter_.end();
}

void TPageStore::BeginPicture() {
  current_ = std::make_unique<TPagePicture>(Setup().dpi, dots_);
  current_->setBoundingRect(QRect(QPoint(0, 0), dots_));
  if (!painter_.begin(current_.get())) throw EOrvelin("Die Druckseite kann nicht angelegt werden.");
}

void TPageStore::EndPicture() {
  painter_.end();
  pages_.push_back(std::move(current_));
}

void TPageStore::NewPage() {
  if (finished_) throw EOrvelin("Der Druckauftrag ist bereits abgeschlossen.");
  // The canvas stays the same object: its font, pen and brush carry over
  // to the new page; the clip does not, as on a printer's page.
  const QFont font = painter_.font();
  const QPen pen = painter_.pen();
  const QBrush brush = painter_.brush();
  EndPicture();
  BeginPicture();
  painter_.setFont(font);
  painter_.setPen(pen);
  painter_.setBrush(brush);
  canvas_->ClearClip();
  if (listener_) listener_(PageCount());
}

void TPageStore::Finish() {
  if (finished_) return;
  EndPicture();
  finished_ = true;
  if (listener_) listener_(PageCount());
}

void TPageStore::PlayPage(QPainter& painter, int page, const QRectF& target) const {
  if (page < 1 || page > PageCount()) return;
  painter.save();
  painter.fillRect(target, Qt::white);
  painter.setClipRect(target, Qt::IntersectClip);
  painter.translate(target.topLeft());
  // A picture plays as if drawn at the default resolution of pictures and
  // scales itself to the device's; that scaling is taken back here, since
  // the page was drawn at the store's resolution.
  const QPicture plain;
  const QPaintDevice* device = painter.device();
  painter.scale(target.width() / dots_.width() * plain.logicalDpiX() / device->logicalDpiX(),
                target.height() / dots_.height() * plain.logicalDpiY() / device->logicalDpiY());
  painter.drawPicture(0, 0, *pages_[static_cast<std::size_t>(page - 1)]);
  painter.restore();
}
