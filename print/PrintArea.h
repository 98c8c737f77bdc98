// The record a print window hands to the person text renderer: where the
// current line stands on the page, in the canvas's device units, and whether
// the page printer writes a text file instead (textFile set). The host owns
// it and the canvas; the renderer only moves y and x.
#pragma once

#include <array>

#include "print/Canvas.h"

class IPrintTextFile;

// The vertical line of one generation level in tree lists.
struct TLevelLine {
  bool continues = false;  // more entries of this level follow
  int x = 0;
  int yStart = 0;      // where the line starts on the current page
  bool drawn = false;  // its entries are indented, so the line has room
};

struct TPrintArea {
  int level = 0;  // generation of the entry in tree lists, 0 elsewhere
  int left = 0;   // left edge of continuation lines
  int y = 0;      // top of the current line
  int right = 0;
  int bottom = 0;          // no line may reach below it
  int x = 0;               // position in the current line
  TCanvasRect box;         // the frame of the entry
  bool continued = false;  // the entry began on an earlier page
  ICanvas* canvas = nullptr;
  IPrintTextFile* textFile = nullptr;   // set while printing into a text file
  std::array<TLevelLine, 50> levels{};  // levels 1 to 50

  bool ToTextFile() const { return textFile != nullptr; }
};
