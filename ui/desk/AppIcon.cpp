/*
 * Renders the compiled-in SVG into transparent, antialiased square images at eight sizes from 16
 * to 256 pixels. All of them go into one QIcon, so Qt can pick the closest size for each place.
 */
#include "ui/desk/AppIcon.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

#include "AppIconSvg.h"

QIcon AppIcon() {
  QSvgRenderer svg{QByteArray(kAppIconSvg)};
  QIcon icon;
  for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    svg.render(&painter);
    painter.end();
    icon.addPixmap(QPixmap::fromImage(image));
  }
  return icon;
}
