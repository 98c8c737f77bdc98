// Colour choices of the windows go through here, so that tests (which
// cannot answer a modal colour dialog offscreen) can answer them like the
// prompter. Colours are the project's integers, 0x00BBGGRR.
#pragma once

#include <functional>
#include <optional>

class QWidget;

// The chosen colour, or nothing when the user cancelled.
std::optional<int> ChooseColor(QWidget* parent, int initial);
// Replaces the dialog (tests); an empty function restores it.
void SetColorChooser(std::function<std::optional<int>(int)> chooser);
