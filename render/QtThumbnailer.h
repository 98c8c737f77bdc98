// The thumbnails of the HTML pages on Qt's picture readers: the windows and
// ovtool give this one to every generator. Pictures are turned as their
// camera recorded; transparent parts become white in the JPEG.
#pragma once

#include "html/HtmlThumbnailer.h"

class TQtThumbnailer : public IHtmlThumbnailer {
 public:
  bool Write(const std::string& source, const std::string& target, int longestSide) const override;
};

// The one instance the windows and ovtool share.
const IHtmlThumbnailer& QtThumbnailer();
