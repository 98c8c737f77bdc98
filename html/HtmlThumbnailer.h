// Small copies of pictures for the pages, so a list or the photo album loads
// a few kilobytes a picture and links the original. The core cannot read
// pictures; the windows and ovtool hand the generators one implementation
// (render/QtThumbnailer.h) through the HTML settings.
#pragma once

#include <string>

// The longest side of a thumbnail in pixels.
inline constexpr int kThumbnailSide = 200;

class IHtmlThumbnailer {
 public:
  virtual ~IHtmlThumbnailer() = default;
  // Writes the picture at source as a JPEG file at target, scaled so that
  // its longest side is at most longestSide pixels (a smaller picture keeps
  // its size). False when the picture cannot be read or target not written;
  // no file is left at target then.
  virtual bool Write(const std::string& source, const std::string& target, int longestSide) const = 0;
};
