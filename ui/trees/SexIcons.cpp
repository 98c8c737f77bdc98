#include "ui/trees/SexIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include "core/Sex.h"

namespace {

QIcon Figure(const QColor& fill) {
  QPixmap pm(16, 16);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor ink(0x40, 0x40, 0x50);
  p.setPen(QPen(ink, 1));
  p.setBrush(fill);
  p.drawEllipse(QPointF(8, 4.5), 3.2, 3.2);
  QPainterPath body;
  body.moveTo(2.5, 15);
  body.cubicTo(2.5, 7.5, 13.5, 7.5, 13.5, 15);
  body.closeSubpath();
  p.drawPath(body);
  return QIcon(pm);
}

}  // namespace

QIcon SexIcon(int geschlecht) {
  // Drawn once, as a tree shows thousands of nodes; kept to the end of the
  // process, since pixmaps must not outlive the application object.
  static const QIcon* male = new QIcon(Figure(QColor(0x9b, 0xcd, 0xff)));
  static const QIcon* female = new QIcon(Figure(QColor(0xff, 0x9f, 0x9f)));
  static const QIcon* unknown = new QIcon(Figure(QColor(0xfd, 0xfb, 0xb9)));
  if (geschlecht == sexMale) return *male;
  if (geschlecht == sexFemale) return *female;
  return *unknown;
}
