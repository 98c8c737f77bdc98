// One page while it is written: markup collected as UTF-8, saved in the
// character set of the current run (UTF-8 unless windows-1252 is chosen)
// with CR LF line ends. In windows-1252, characters it lacks become numeric
// character references, so the bytes always match the declaration.
#pragma once

#include <string>
#include <string_view>

#include "html/HtmlOutputRun.h"

class THtmlPage {
 public:
  // Appends markup as it stands; callers escape database texts first.
  THtmlPage& operator<<(std::string_view markup) {
    text_ += markup;
    return *this;
  }
  THtmlPage& operator<<(int number) {
    text_ += std::to_string(number);
    return *this;
  }
  // Appends markup and ends the line.
  void Line(std::string_view markup) {
    text_ += markup;
    text_ += '\n';
  }
  const std::string& Text() const { return text_; }

  // Writes the page to path, replacing a file there, and notes it to the
  // current run; EInOutError with "Datei PATH konnte nicht geschrieben
  // werden!" when that fails.
  void Save(const std::string& path) const;

 private:
  std::string text_;
};

// The bytes of a page in the character set with CR LF line ends.
std::string EncodeHtmlPage(std::string_view utf8, THtmlCharset charset);
