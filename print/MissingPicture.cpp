/*
 * Draws an empty frame with the not-found text centred in it.
 */
#include "print/MissingPicture.h"

#include <string>

#include "core/Media.h"

void DrawMissingPicture(ICanvas& c, const TCanvasRect& frame, int lineHeight) {
  c.SetPen(TCanvasPen{});
  c.SetBrush(TCanvasBrush{});
  c.Rectangle(frame);
  const std::string missing = kPictureNotFound;
  const int width = c.TextWidth(missing);
  const int y = frame.top + (frame.Height() - lineHeight) / 2;
  // The text is centred horizontally when narrower than the frame, otherwise it starts at the left
  // edge and is clipped to the frame and one line.
  c.TextClipped({frame.left, y, frame.right, y + lineHeight},
                width < frame.Width() ? frame.left + (frame.Width() - width) / 2 : frame.left, y, missing);
}
