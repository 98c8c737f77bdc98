/*
 * Forwards the widget's paint and mouse events to the callbacks its owner sets; a callback left
 * empty makes that event do nothing.
 */
#include "ui/graphic/GraphPaintBox.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

TGraphPaintBox::TGraphPaintBox(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("PaintBox"));
  // With mouse tracking on, moves without a pressed button also reach onMove.
  setMouseTracking(true);
  // Every repaint fills its own area; nothing is erased before.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void TGraphPaintBox::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  if (onPaint) onPaint(painter, event->rect());
}

void TGraphPaintBox::mousePressEvent(QMouseEvent* event) {
  if (onPress) onPress(event);
}

void TGraphPaintBox::mouseMoveEvent(QMouseEvent* event) {
  if (onMove) onMove(event);
}

void TGraphPaintBox::mouseReleaseEvent(QMouseEvent* event) {
  if (onRelease) onRelease(event);
}
