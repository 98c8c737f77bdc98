/*
 * Records a single page as SVG into an in-memory buffer. The generator's size and view box are
 * both the page in dots at the setup's dpi, so one canvas unit is one SVG user unit. Finish writes
 * the buffer to the path, while TakeBytes instead returns the bytes and empties the buffer.
 */
#include "render/SvgTarget.h"

#include <cmath>

#include "core/Errors.h"
#include "core/TextFile.h"

TSvgTarget::TSvgTarget(const std::string& path, const TPageSetup& setup, const std::string& title)
    : TPageTarget(setup), path_(path) {
  buffer_.open(QIODevice::WriteOnly);
  generator_.setOutputDevice(&buffer_);
  generator_.setResolution(setup.dpi);
  const QSize pixels(static_cast<int>(std::lround(setup.PageWidthMm() * setup.dpi / 25.4)),
                     static_cast<int>(std::lround(setup.PageHeightMm() * setup.dpi / 25.4)));
  generator_.setSize(pixels);
  generator_.setViewBox(QRect(QPoint(0, 0), pixels));
  generator_.setTitle(QString::fromStdString(title));
  if (!painter_.begin(&generator_)) throw EInOutError("Die Datei \"" + path + "\" kann nicht geschrieben werden.");
  canvas_ = std::make_unique<TQtCanvas>(painter_);
}

TSvgTarget::~TSvgTarget() {
  if (painter_.isActive()) painter_.end();
}

void TSvgTarget::NewPage() { throw EOrvelin("Eine SVG-Datei nimmt nur eine Seite auf."); }

void TSvgTarget::Finish() {
  painter_.end();
  buffer_.close();
  const QByteArray& bytes = buffer_.data();
  WriteFileBytesAtomic(path_, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

std::string TSvgTarget::TakeBytes() {
  // The painter ends here as in Finish, and the buffer is then cleared, so the bytes are held only
  // by the returned string.
  painter_.end();
  buffer_.close();
  std::string bytes(buffer_.data().constData(), static_cast<std::size_t>(buffer_.data().size()));
  buffer_.setData(QByteArray());
  return bytes;
}
