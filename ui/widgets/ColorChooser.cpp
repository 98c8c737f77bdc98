#include "ui/widgets/ColorChooser.h"

#include <QColorDialog>

#include "render/QtCanvas.h"

namespace {
std::function<std::optional<int>(int)>& Override() {
  static std::function<std::optional<int>(int)> chooser;
  return chooser;
}
}  // namespace

std::optional<int> ChooseColor(QWidget* parent, int initial) {
  if (Override()) return Override()(initial);
  const QColor chosen = QColorDialog::getColor(TQtCanvas::ToQColor(static_cast<TColor>(initial)), parent);
  if (!chosen.isValid()) return std::nullopt;
  return chosen.red() | (chosen.green() << 8) | (chosen.blue() << 16);
}

void SetColorChooser(std::function<std::optional<int>(int)> chooser) { Override() = std::move(chooser); }
