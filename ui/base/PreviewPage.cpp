#include "ui/base/PreviewPage.h"

#include <QPainter>
#include <cmath>

#include "render/PageStore.h"

namespace {
// The grey around the page and the room kept there.
constexpr int kBorder = 10;
}  // namespace

TPreviewPage::TPreviewPage(const TPageStore& store, QWidget* parent) : QWidget(parent), store_(store) {
  setObjectName(QStringLiteral("PageView"));
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, QColor(128, 128, 128));
  setPalette(p);
  resize(sizeHint());
}

QSize TPreviewPage::PageSizeAt(int percent) const {
  const TPageSetup& s = store_.Setup();
  const double w = s.PageWidthMm() / 25.4 * logicalDpiX() * percent / 100.0;
  const double h = s.PageHeightMm() / 25.4 * logicalDpiY() * percent / 100.0;
  return QSize(std::max(1, static_cast<int>(std::lround(w))), std::max(1, static_cast<int>(std::lround(h))));
}

QSize TPreviewPage::sizeHint() const { return PageSizeAt(zoom_) + QSize(2 * kBorder, 2 * kBorder); }

void TPreviewPage::SetPage(int page) {
  if (page == page_) return;
  page_ = page;
  update();
}

void TPreviewPage::SetZoom(int percent) {
  if (percent == zoom_) return;
  zoom_ = percent;
  drawnPage_ = 0;
  resize(sizeHint());
  update();
}

void TPreviewPage::PagesChanged() {
  // A page that was not there yet may be now.
  if (drawnPage_ == 0 || drawnPage_ != page_) update();
}

void TPreviewPage::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QSize size = PageSizeAt(zoom_);
  const QRect page(QPoint(std::max(kBorder, (width() - size.width()) / 2), kBorder), size);
  if (page_ > store_.PageCount()) {
    painter.fillRect(page, Qt::white);  // not finished yet
    return;
  }
  if (drawnPage_ != page_ || drawn_.size() != size) {
    drawn_ = QPixmap(size);
    QPainter p(&drawn_);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    store_.PlayPage(p, page_, QRectF(QPointF(0, 0), QSizeF(size)));
    drawnPage_ = page_;
  }
  painter.fillRect(page.translated(3, 3), QColor(64, 64, 64));  // shadow
  painter.drawPixmap(page.topLeft(), drawn_);
}
