/*
 * Saves and restores a widget's size and place, keyed by the class name of its meta-object.
 * Restore passes the widget's present geometry and an apply callback to the core registry, so
 * every field the registry leaves empty keeps its current value. Sub-windows are stored under a
 * class name given by the caller and measured by their frame.
 */
#include "ui/FormPosition.h"

#include <QWidget>

#include "core/CachingRegistry.h"

namespace {

std::string ClassNameOf(const QWidget* widget) { return widget->metaObject()->className(); }

TFormGeometry GeometryOf(const QWidget* widget) {
  return {widget->width(), widget->height(), widget->y(), widget->x()};
}

void Apply(QWidget* widget, const TFormGeometry& g) {
  // An empty field keeps the current value: with only the width set to 500, a 300×200 widget
  // becomes 500×200.
  widget->resize(g.width.value_or(widget->width()), g.height.value_or(widget->height()));
  widget->move(g.left.value_or(widget->x()), g.top.value_or(widget->y()));
}

void Restore(QWidget* widget, const std::string& className, bool withPlace) {
  if (!widget) return;
  TFormGeometry geometry = GeometryOf(widget);
  const auto apply = [widget](const TFormGeometry& g) { Apply(widget, g); };
  if (withPlace)
    RestoreFormPosition(className, geometry, apply);
  else
    RestoreViewSize(className, geometry, apply);
}

}  // namespace

void SaveFormPosition(QWidget* widget) {
  if (widget) SaveFormPosition(ClassNameOf(widget), GeometryOf(widget));
}

void RestoreFormPosition(QWidget* widget) {
  if (widget) Restore(widget, ClassNameOf(widget), true);
}

void RestoreViewSize(QWidget* widget) {
  if (widget) Restore(widget, ClassNameOf(widget), false);
}

void SaveSubWindowPosition(QWidget* window, const char* className) {
  // Saves nothing for a hidden window or one without a frame.
  if (QWidget* frame = window->parentWidget(); frame && window->isVisible())
    SaveFormPosition(className, GeometryOf(frame));
}

void RestoreSubWindowPosition(QWidget* frame, const char* className) { Restore(frame, className, true); }
