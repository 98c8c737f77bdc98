// A picture placed on the ancestor graphic, stretched over its bounds.
// The picture is read through the document's canvas; a file that cannot be
// read leaves Picture unloaded and the object draws nothing.
#pragma once

#include <string>

#include "graphic/GraphicElement.h"
#include "graphic/UserObject.h"

class TUserObjectImage : public TUserObject {
 public:
  using TUserObject::TUserObject;

  // Stretches the picture over the bounds, then sets the pen colour to
  // the document's DefaultPenColor; a picture that fails is dropped.
  void Paint(ICanvas& canvas, const TCanvasRect& clip) override;
  // Picture size times Scale, rounded; unchanged without a picture.
  void CalculateSize() override;

  std::string FileName;
  double Scale = 1.0;
  TLoadedPicture Picture;  // memory only
};
