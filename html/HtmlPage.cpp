#include "html/HtmlPage.h"

#include <cstdio>

#include "core/CodePage.h"
#include "core/Errors.h"
#include "core/ReplacingFile.h"
#include "core/Utf8.h"

std::string EncodeHtmlPage(std::string_view text, THtmlCharset charset) {
  // Runs of plain bytes are copied whole: most of a page is ASCII, and in
  // UTF-8 everything but the line ends stays as it is.
  std::string out;
  out.reserve(text.size() + text.size() / 24);
  std::size_t pos = 0;
  const bool utf8 = charset == THtmlCharset::Utf8;
  while (pos < text.size()) {
    std::size_t end = pos;
    while (end < text.size()) {
      const unsigned char c = static_cast<unsigned char>(text[end]);
      if (c == '\n' || c == '\r' || (!utf8 && c >= 0x80)) break;
      ++end;
    }
    out.append(text.data() + pos, end - pos);
    pos = end;
    if (pos == text.size()) break;
    const char c = text[pos];
    if (c == '\r') {
      ++pos;
      continue;
    }
    if (c == '\n') {
      out += "\r\n";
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
