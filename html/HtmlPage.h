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
  THtmlPage& operator<<(int number);
  // Appends markup and ends the line.
  void Line(std::string_view markup) {
    text_ += markup;
    text_ += '\n';
  }
  // Appends a plain text escaped as element text (HtmlText), an attribute
  // value (HtmlAttr) or a relative path of a link (UrlPath), without a
  // string of its own.
  THtmlPage& Plain(std::string_view text);
  THtmlPage& Attr(std::string_view text);
  THtmlPage& Url(std::string_view path);
  // "<span class=\"cssClass\">" markup "</span>", nothing for empty markup
  // (HtmlSpan); cssClass is a fixed class name.
  THtmlPage& Span(std::string_view cssClass, std::string_view markup);
  // The same around a plain text, escaped in place.
  THtmlPage& PlainSpan(std::string_view cssClass, std::string_view text);

  const std::string& Text() const { return text_; }
  // The markup itself, for helpers that append to it.
  std::string& Markup() { return text_; }
  // Empties the page, keeping its memory for the next.
  void Clear() { text_.clear(); }

  // Writes the page to path, replacing a file there, and notes it to the
  // current run; EInOutError with "Datei PATH konnte nicht geschrieben
  // werden!" when that fails.
  void Save(const std::string& path) const;

 private:
  std::string text_;
};

// The bytes of a page in the character set with CR LF line ends.
std::string EncodeHtmlPage(std::string_view utf8, THtmlCharset charset);
// The same appended to out.
void AppendEncodedHtmlPage(std::string& out, std::string_view utf8, THtmlCharset charset);
