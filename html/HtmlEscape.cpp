/*
 * Escapes text for HTML content and attributes, percent-encodes URL parts and paths, and writes
 * JavaScript string literals. Both HTML escapes share AppendEscaped, each with a byte table built
 * at compile time. The URL functions share AppendUrlPart, which works byte by byte on UTF-8. The
 * forms that return a string wrap the Append forms around a reserved buffer.
 */
#include "html/HtmlEscape.h"

#include <array>
#include <cstdio>

#include "core/Utf8.h"

namespace {

// C0 controls other than tab, line feed and carriage return, and DEL, are
// not allowed in HTML text.
constexpr bool Forbidden(unsigned char c) { return (c < 0x20 && c != '\t' && c != '\n' && c != '\r') || c == 0x7F; }

// Bytes an escape changes or drops: most texts have none and are copied whole.
constexpr std::array<bool, 256> SpecialBytes(bool quotes) {
  // The table for content text keeps quotes; the one for attribute text also escapes both kinds of
  // quote.
  std::array<bool, 256> special{};
  for (int c = 0; c < 256; ++c)
    special[c] = Forbidden(static_cast<unsigned char>(c)) || c == '&' || c == '<' || c == '>' ||
                 (quotes && (c == '"' || c == '\''));
  return special;
}
constexpr std::array<bool, 256> kTextSpecial = SpecialBytes(false);
constexpr std::array<bool, 256> kAttrSpecial = SpecialBytes(true);

void AppendEscaped(std::string& out, std::string_view text, const std::array<bool, 256>& special) {
  // run marks the first byte not yet copied, so unchanged stretches are appended whole: "a<b"
  // appends "a", then "&lt;", then "b".
  std::size_t run = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (!special[c]) continue;
    out.append(text.data() + run, i - run);
    run = i + 1;
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      default: break;  // a forbidden control character is dropped
    }
  }
  out.append(text.data() + run, text.size() - run);
}

bool Unreserved(unsigned char c) {
  // These are the unreserved characters of RFC 3986; every other byte, the slash included, is
  // encoded.
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}

void AppendUrlPart(std::string& out, std::string_view text) {
  static const char* hex = "0123456789ABCDEF";
  std::size_t run = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (Unreserved(c)) continue;
    out.append(text.data() + run, i - run);
    run = i + 1;
    // Each other byte becomes % and two uppercase hex digits: a space gives "%20", and the two
    // UTF-8 bytes of "ä" give "%C3%A4".
    out += '%';
    out += hex[c >> 4];
    out += hex[c & 15];
  }
  out.append(text.data() + run, text.size() - run);
}

}  // namespace

void AppendHtmlText(std::string& out, std::string_view text) { AppendEscaped(out, text, kTextSpecial); }

void AppendHtmlAttr(std::string& out, std::string_view text) { AppendEscaped(out, text, kAttrSpecial); }

void AppendHtmlTextSpan(std::string& out, std::string_view cssClass, std::string_view text) {
  const std::size_t start = out.size();
  out += "<span class=\"";
  out += cssClass;
  out += "\">";
  const std::size_t content = out.size();
  AppendHtmlText(out, text);
  // When the escaped text is empty, including text that held only dropped control characters, the
  // opened span is removed again rather than left empty.
  if (out.size() == content) out.resize(start);
  else out += "</span>";
}

std::string HtmlText(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 8);
  AppendHtmlText(out, text);
  return out;
}

std::string HtmlAttr(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 8);
  AppendHtmlAttr(out, text);
  return out;
}

std::string UrlPart(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  AppendUrlPart(out, text);
  return out;
}

void AppendUrlPath(std::string& out, std::string_view path) {
  std::size_t start = 0;
  while (true) {
    const std::size_t slash = path.find('/', start);
    // Each segment is encoded on its own and the slashes between segments are kept: "a b/c.html"
    // gives "a%20b/c.html".
    AppendUrlPart(out, path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start));
    if (slash == std::string_view::npos) break;
    out += '/';
    start = slash + 1;
  }
}

std::string UrlPath(std::string_view path) {
  std::string out;
  out.reserve(path.size() + 8);
  AppendUrlPath(out, path);
  return out;
}

// An empty key becomes "_", so an anchor never gets an empty name.
std::string AnchorName(std::string_view key) { return key.empty() ? std::string("_") : UrlPart(key); }

std::string ScriptString(std::string_view text) {
  std::string out = "\"";
  auto unit = [&](unsigned u) {
    char hex[8];
    std::snprintf(hex, sizeof hex, "\\u%04x", u & 0xFFFFu);
    out += hex;
  };
  for (std::size_t pos = 0; pos < text.size();) {
    const char32_t cp = utf8::Next(text, pos);
    if (cp == '\\') out += "\\\\";
    else if (cp >= 0x20 && cp < 0x7F && cp != '"' && cp != '<' && cp != '>' && cp != '&') out += static_cast<char>(cp);
    else if (cp < 0x10000) unit(static_cast<unsigned>(cp));
    else {
      // Above U+FFFF a surrogate pair is written: U+1F600 gives v = 0xF600, a high unit of 0xD800
      // + 0x3D = 0xD83D and a low unit of 0xDC00 + 0x200 = 0xDE00.
      const char32_t v = cp - 0x10000;
      unit(0xD800u + static_cast<unsigned>(v >> 10));
      unit(0xDC00u + static_cast<unsigned>(v & 0x3FF));
    }
  }
  return out + "\"";
}
