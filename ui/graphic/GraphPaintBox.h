// The paint surface of the ancestor graphic window: a plain widget inside
// the window's scroll area that hands its repaints, mouse events and
// context menu requests to the window (positions in its own pixels).
#pragma once

#include <QWidget>
#include <functional>

class QPainter;

class TGraphPaintBox : public QWidget {
  Q_OBJECT

 public:
  explicit TGraphPaintBox(QWidget* parent = nullptr);

  std::function<void(QPainter&, const QRect&)> onPaint;
  std::function<void(QMouseEvent*)> onPress, onMove, onRelease;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
};
