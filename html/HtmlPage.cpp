#include "html/HtmlPage.h"

#include <algorithm>
#include <charconv>
#include <cstring>

#include "core/ByteScan.h"
#include "core/CodePage.h"
#include "core/Errors.h"
#include "core/ReplacingFile.h"
#include "core/Utf8.h"
#include "html/HtmlEscape.h"

THtmlPage& THtmlPage::operator<<(int number) {
  char buf[16];
  const auto end = std::to_chars(buf, buf + sizeof buf, number).ptr;
  text_.append(buf, end);
  return *this;
}

THtmlPage& THtmlPage::Plain(std::string_view text) {
  AppendHtmlText(text_, text);
  return *this;
}

THtmlPage& THtmlPage::Attr(std::string_view text) {
  AppendHtmlAttr(text_, text);
  return *this;
}

THtmlPage& THtmlPage::Url(std::string_view path) {
  AppendUrlPath(text_, path);
  return *this;
}

THtmlPage& THtmlPage::Span(std::string_view cssClass, std::string_view markup) {
  if (markup.empty()) return *this;
  text_ += "<span class=\"";
  text_ += cssClass;
  text_ += "\">";
  text_ += markup;
  text_ += "</span>";
  return *this;
}

THtmlPage& THtmlPage::PlainSpan(std::string_view cssClass, std::string_view text) {
  AppendHtmlTextSpan(text_, cssClass, text);
  return *this;
}

void AppendEncodedHtmlPage(std::string& out, std::string_view text, THtmlCharset charset) {
  out.reserve(out.size() + text.size() + text.size() / 24);
  // UTF-8 without a carriage return, as nearly every page: only the line
  // ends change, found by the library's search.
  if (charset == THtmlCharset::Utf8 && std::memchr(text.data(), '\r', text.size()) == nullptr) {
    const char* p = text.data();
    const char* end = p + text.size();
    while (p < end) {
      const auto* nl = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
      if (!nl) {
        out.append(p, end);
        break;
      }
      out.append(p, nl);
      out += "\r\n";
      p = nl + 1;
    }
    return;
  }
  // Runs of plain bytes are copied whole: most of a page is ASCII, and in
  // UTF-8 everything but the line ends stays as it is.
  std::size_t pos = 0;
  const bool utf8 = charset == THtmlCharset::Utf8;
  while (pos < text.size()) {
    std::size_t end = bytescan::FindLineEnd(text, pos);
    if (end == std::string_view::npos) end = text.size();
    if (!utf8) end = std::min(end, bytescan::AsciiRunEnd(text.substr(0, end), pos));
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
}

std::string EncodeHtmlPage(std::string_view text, THtmlCharset charset) {
  std::string out;
  AppendEncodedHtmlPage(out, text, charset);
  return out;
}

void THtmlPage::Save(const std::string& path) const {
  // One buffer for the bytes of every page of the thread: a run saves a
  // page per person.
  thread_local std::string bytes;
  bytes.clear();
  AppendEncodedHtmlPage(bytes, text_, CurrentHtmlCharset());
  // Thousands of sheets are written per run: the rename keeps an earlier
  // page whole when this one fails, without flushing every page to the
  // disk. A page new to the folder is made in place; the run's page list
  // tells a run killed while writing it.
  SaveHtmlFile(path, bytes);
  // A huge page (a whole family book) gives its memory back.
  if (bytes.capacity() > (8u << 20)) std::string().swap(bytes);
}
