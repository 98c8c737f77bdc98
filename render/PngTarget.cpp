/*
 * Paints one page into a white RGB32 QImage sized from the paper's millimetres at the setup's dpi.
 * Finish encodes it as PNG in memory and writes it with WriteFileBytesAtomic, and NewPage always
 * throws.
 */
#include "render/PngTarget.h"

#include <QBuffer>
#include <cmath>

#include "core/Errors.h"
#include "core/TextFile.h"

TPngTarget::TPngTarget(const std::string& path, const TPageSetup& setup) : TPageTarget(setup), path_(path) {
  // For A4 portrait at 300 dpi, 210 × 300 / 25.4 = 2480.3 rounds to 2480 pixels wide, and 297 ×
  // 300 / 25.4 = 3507.9 rounds to 3508 high.
  image_ = QImage(static_cast<int>(std::lround(setup.PageWidthMm() * setup.dpi / 25.4)),
                  static_cast<int>(std::lround(setup.PageHeightMm() * setup.dpi / 25.4)), QImage::Format_RGB32);
  if (image_.isNull()) throw EInOutError("Die Datei \"" + path + "\" kann nicht geschrieben werden.");
  // The resolution is what the canvas maps millimetres and points with.
  const int dotsPerMeter = static_cast<int>(std::lround(setup.dpi / 0.0254));
  image_.setDotsPerMeterX(dotsPerMeter);
  image_.setDotsPerMeterY(dotsPerMeter);
  image_.fill(Qt::white);
  painter_.begin(&image_);
  painter_.setRenderHint(QPainter::Antialiasing);
  painter_.setRenderHint(QPainter::TextAntialiasing);
  canvas_ = std::make_unique<TQtCanvas>(painter_);
}

TPngTarget::~TPngTarget() {
  if (painter_.isActive()) painter_.end();
}

void TPngTarget::NewPage() { throw EOrvelin("Eine PNG-Datei nimmt nur eine Seite auf."); }

void TPngTarget::Finish() {
  painter_.end();
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!image_.save(&buffer, "PNG")) throw EInOutError("Die Datei \"" + path_ + "\" kann nicht geschrieben werden.");
  WriteFileBytesAtomic(path_, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}
