#include "ui/widgets/FontChooser.h"

#include <QFontDialog>
#include <algorithm>

#include "ui/widgets/QtText.h"

namespace {
std::function<std::optional<QFont>(const QFont&)>& Override() {
  static std::function<std::optional<QFont>(const QFont&)> chooser;
  return chooser;
}
}  // namespace

std::optional<QFont> ChooseFont(QWidget* parent, const QFont& initial) {
  if (Override()) return Override()(initial);
  bool ok = false;
  const QFont font = QFontDialog::getFont(&ok, initial, parent);
  if (!ok) return std::nullopt;
  return font;
}

void SetFontChooser(std::function<std::optional<QFont>(const QFont&)> chooser) { Override() = std::move(chooser); }

QFont ToQFont(const TIniFont& f) {
  QFont font(ToQ(f.Name));
  font.setPointSize(std::max(1, f.Size));
  font.setBold((f.Style & TIniFont::Bold) != 0);
  font.setItalic((f.Style & TIniFont::Italic) != 0);
  font.setUnderline((f.Style & TIniFont::Underline) != 0);
  font.setStrikeOut((f.Style & TIniFont::StrikeOut) != 0);
  return font;
}

TIniFont FromQFont(const QFont& font, const TIniFont& base) {
  TIniFont f = base;
  f.Name = FromQ(font.family());
  // A font given in pixels has no point size; keep the old one then.
  if (font.pointSize() > 0) f.Size = font.pointSize();
  f.Style = (font.bold() ? TIniFont::Bold : 0) | (font.italic() ? TIniFont::Italic : 0) |
            (font.underline() ? TIniFont::Underline : 0) | (font.strikeOut() ? TIniFont::StrikeOut : 0);
  return f;
}
