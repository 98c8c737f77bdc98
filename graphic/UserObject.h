// An object the user places on the ancestor graphic (a text or a picture);
// the arrangement's title lines are text objects marked Generated, which
// the next arrangement deletes (the mark is not stored in the file).
#pragma once

#include "graphic/GenericElement.h"

class ICanvas;

class TUserObject : public TGenericElement {
 public:
  explicit TUserObject(TGraphicDoc* doc = nullptr) : TGenericElement(doc) {
    Top = 50;
    Left = 50;
  }

  // Draws the object on canvas when its bounds meet clip.
  virtual void Paint(ICanvas& canvas, const TCanvasRect& clip) = 0;
  // Sets Width and Height from the content (on the document's canvas).
  virtual void CalculateSize() = 0;

  bool Generated = false;
};
