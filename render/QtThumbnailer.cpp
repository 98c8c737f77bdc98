#include "render/QtThumbnailer.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QSaveFile>

namespace {

QString Q(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// The size that fits into side x side, never larger than the picture.
QSize Fitted(QSize size, int side) {
  if (size.width() <= side && size.height() <= side) return size;
  return size.scaled(side, side, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

}  // namespace

bool TQtThumbnailer::Write(const std::string& source, const std::string& target, int longestSide) const {
  QImageReader reader(Q(source));
  // Stored media names do not always carry the right extension.
  reader.setDecideFormatFromContent(true);
  reader.setAutoTransform(true);
  const QSize size = reader.size();
  // A JPEG is decoded straight at the small size; the turn keeps the longest side.
  if (size.isValid()) reader.setScaledSize(Fitted(size, longestSide));
  QImage image = reader.read();
  if (image.isNull()) return false;
  if (image.width() > longestSide || image.height() > longestSide)
    image = image.scaled(Fitted(image.size(), longestSide), Qt::KeepAspectRatio, Qt::SmoothTransformation);
  QImage opaque(image.size(), QImage::Format_RGB32);
  opaque.fill(Qt::white);
  {
    QPainter painter(&opaque);
    painter.drawImage(0, 0, image);
  }
  // Through a temporary file: a failed write leaves no half picture.
  QSaveFile file(Q(target));
  if (!file.open(QIODevice::WriteOnly)) return false;
  if (!opaque.save(&file, "JPEG", 85)) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

const IHtmlThumbnailer& QtThumbnailer() {
  static const TQtThumbnailer thumbnailer;
  return thumbnailer;
}
