/*
 * Measures text for the text-file mode from the font size alone: the height is points turned into
 * millimetres and then units, and the width is the character count times one character's width.
 */
#include "print/TextCanvas.h"

#include <algorithm>
#include <cmath>

#include "core/Utf8.h"

TTextCanvas::TTextCanvas() : font_(CourierFont()) {}

TCanvasFont TTextCanvas::CourierFont() {
  TCanvasFont font;
  font.name = "Courier";
  font.sizePt = 10;
  return font;
}

// For example, 10 pt is 10 × 25.4 / 72 ≈ 3.53 mm, which at 10 units per mm rounds to 35 units.
int TTextCanvas::FontHeight() { return static_cast<int>(std::lround(font_.sizePt * 25.4 / 72 * UnitsPerMmY())); }

// Courier's characters are 600 of its 1000 units per em wide.
int TTextCanvas::CharWidth() {
  // At 10 pt this is 0.6 × 3.53 mm × 10 ≈ 21.2, which rounds to 21 units; it is never less than 1.
  return std::max(1, static_cast<int>(std::lround(font_.sizePt * 0.6 * 25.4 / 72 * UnitsPerMmX())));
}

// Counts characters through utf8::Length rather than bytes, so a multibyte letter takes one
// column.
int TTextCanvas::TextWidth(const std::string& text) { return static_cast<int>(utf8::Length(text)) * CharWidth(); }
