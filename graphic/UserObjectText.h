// A text placed on the ancestor graphic, written left-aligned at its
// top-left corner in its own font; its size is the text's size in that
// font on the document's canvas.
#pragma once

#include <string>

#include "core/ConfigRecords.h"
#include "graphic/UserObject.h"

class TUserObjectText : public TUserObject {
 public:
  using TUserObject::TUserObject;

  void Paint(ICanvas& canvas, const TCanvasRect& clip) override;
  // Width and height of Text in Font on the document's canvas (unchanged
  // without one).
  void CalculateSize() override;

  std::string Text;
  TIniFont Font;
};
