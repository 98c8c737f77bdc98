#include "html/HtmlPage.h"

#include <cstdio>

#include "core/CodePage.h"
#include "core/Errors.h"
#include "core/ReplacingFile.h"
#include "core/Utf8.h"

std::string EncodeHtmlPage(std::string_view text, THtmlCharset charset) {
  // One pass: ASCII as it is (most of a page), line ends as CR LF, other
  // characters as their 1252 byte or a numeric reference.
  std::string out;
  out.reserve(text.size() + text.size() / 24);
  std::size_t pos = 0;
  while (pos < text.size()) {
    const char c = text[pos];
    if (static_cast<unsigned char>(c) < 0x80) {
      ++pos;
      if (c == '\r') continue;
      if (c == '\n') out += '\r';
      out += c;
      continue;
    }
    if (charset == THtmlCharset::Utf8) {
      out += c;
      ++pos;
      continue;
    }
    const char32_t cp = utf8::Next(text, pos);
    const int byte = cp1252::ByteOf(cp);
    if (byte >= 0) out += static_cast<char>(byte);
    else out += "&#" + std::to_string(static_cast<unsigned long>(cp)) + ";";
  }
  return out;
}

void THtmlPage::Save(const std::string& path) const {
  const std::string bytes = EncodeHtmlPage(text_, CurrentHtmlCharset());
  // Thousands of sheets are written per run: the rename keeps an earlier
  // page whole when this one fails, without flushing every page to the disk.
  TReplacingFile file(path, "Datei " + path + " konnte nicht geschrieben werden!", false);
  file.Write(bytes);
  file.Commit();
  NoteHtmlFile(path);
}
