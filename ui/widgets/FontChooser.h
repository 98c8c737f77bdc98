// Font choices of the windows go through here, so that tests (which cannot
// answer a modal font dialog offscreen) can answer them like the prompter,
// and the project's fonts (TIniFont) turn into Qt fonts in one place.
#pragma once

#include <QFont>
#include <functional>
#include <optional>

#include "core/ConfigRecords.h"

class QWidget;

// The chosen font, or nothing when the user cancelled.
std::optional<QFont> ChooseFont(QWidget* parent, const QFont& initial);
// Replaces the dialog (tests); an empty function restores it.
void SetFontChooser(std::function<std::optional<QFont>(const QFont&)> chooser);

// Name, size in points and style; the colour is not part of a QFont.
QFont ToQFont(const TIniFont& font);
// The font as the project stores it, with the colour of base.
TIniFont FromQFont(const QFont& font, const TIniFont& base);
