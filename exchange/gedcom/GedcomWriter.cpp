#include "exchange/gedcom/GedcomWriter.h"

#include <algorithm>
#include <cstdio>

#include "core/ByteScan.h"
#include "core/CodePage.h"
#include "core/Errors.h"
#include "core/Utf8.h"
#include "exchange/gedcom/Ansel.h"
#include "exchange/gedcom/GedTransliterate.h"
#include "exchange/gedcom/LatinCompose.h"

namespace {

void AppendReference(std::string& out, char32_t cp) {
  out += "&#" + std::to_string(static_cast<unsigned long>(cp)) + ";";
}

// Loose marks after a letter are merged into it where a precomposed letter
// exists, so that "e" + U+0301 still fits into 1252 as "é".
std::string Composed(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  std::size_t pos = 0;
  while (pos < s.size()) {
    std::vector<char32_t> marks;
    const char32_t base = latin::NextCluster(s, pos, marks);
    latin::AppendComposed(out, base, marks);
  }
  return out;
}

std::string Hex(char32_t cp) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(cp));
  return buf;
}

// ASCII is the same bytes in all three sets.
bool IsAscii(std::string_view s) { return bytescan::AsciiRunEnd(s) == s.size(); }

// Text of ASCII and the Latin-1 letters U+00A0..U+00FF only (umlauts, ß):
// 1252 holds each as the byte of its number, and none is a mark to merge,
// so the bytes follow without decoding. False for anything else.
bool Latin1Bytes(std::string_view s, std::string& out) {
  out.clear();
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) {
      out += static_cast<char>(c);
      continue;
    }
    if ((c != 0xC2 && c != 0xC3) || i + 1 == s.size()) return false;
    const auto next = static_cast<unsigned char>(s[i + 1]);
    if ((next & 0xC0) != 0x80) return false;
    const unsigned cp = ((c & 0x1Fu) << 6) | (next & 0x3Fu);
    if (cp < 0xA0) return false;  // C1 controls: 1252 puts other characters there
    out += static_cast<char>(cp);
    ++i;
  }
  return true;
}

// Decimal digits of a level (never negative).
std::size_t DigitCount(int n) {
  std::size_t digits = 1;
  for (; n >= 10; n /= 10) ++digits;
  return digits;
}

void AppendNumber(std::string& out, int n) {
  if (n >= 0 && n < 10) {
    out += static_cast<char>('0' + n);
    return;
  }
  out += std::to_string(n);
}

// The parts of a value between its line breaks (CR LF, LF or CR).
std::vector<std::string_view> SplitLines(std::string_view v) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  for (std::size_t i = 0; i < v.size(); ++i) {
    if (v[i] != '\r' && v[i] != '\n') continue;
    parts.push_back(v.substr(start, i - start));
    if (v[i] == '\r' && i + 1 < v.size() && v[i + 1] == '\n') ++i;
    start = i + 1;
  }
  parts.push_back(v.substr(start));
  return parts;
}

}  // namespace

const char* GedCharValue(TGedEncoding encoding) {
  switch (encoding) {
    case TGedEncoding::Ansel: return kGedCharAnsel;
    case TGedEncoding::Utf8: return kGedCharUtf8;
    case TGedEncoding::Ansi: break;
  }
  return kGedCharAnsi;
}

std::vector<std::string_view> SplitForConc(std::string_view value, std::size_t maxChars) {
  // No character is shorter than a byte.
  if (maxChars == 0 || value.size() <= maxChars) return {value};
  std::vector<std::size_t> at;  // byte offset of each character, and the end
  std::vector<char32_t> cps;
  for (std::size_t pos = 0; pos < value.size();) {
    at.push_back(pos);
    cps.push_back(utf8::Next(value, pos));
  }
  at.push_back(value.size());
  const std::size_t n = cps.size();
  if (maxChars == 0 || n <= maxChars) return {value};

  std::vector<std::string_view> parts;
  std::size_t a = 0;
  while (n - a > maxChars) {
    auto good = [&](std::size_t k) {
      return cps[k - 1] != ' ' && cps[k] != ' ' && !latin::IsCombining(cps[k]) && !(cps[k - 1] == '@' && cps[k] == '@');
    };
    std::size_t k = a + maxChars;
    const std::size_t lowest = a + std::max<std::size_t>(1, maxChars / 2);
    while (k > lowest && !good(k)) --k;
    if (!good(k)) {
      // Blanks all the way: cut at the limit, but still not before a mark.
      k = a + maxChars;
      while (k > a + 1 && (latin::IsCombining(cps[k]) || (cps[k - 1] == '@' && cps[k] == '@'))) --k;
    }
    parts.push_back(value.substr(at[a], at[k] - at[a]));
    a = k;
  }
  parts.push_back(value.substr(at[a]));
  return parts;
}

TGedWriter::TGedWriter(std::ostream& out, TGedEncoding encoding, TGedProblemSink sink)
    : out_(out), encoding_(encoding), sink_(std::move(sink)) {}

std::string TGedWriter::Encode(std::string_view s, std::vector<char32_t>& missing, TChanged& changed) const {
  switch (encoding_) {
    case TGedEncoding::Utf8: return std::string(s);
    case TGedEncoding::Ansel: {
      // ANSEL writes marks of its own ("ź" as the acute and "z"); a letter
      // it has no place for is written as the nearest letters it has.
      const auto fits = [](char32_t c) { return ansel::CanEncode(utf8::FromCodePoint(c)); };
      std::string text;
      text.reserve(s.size());
      for (std::size_t pos = 0; pos < s.size();) {
        const std::size_t at = pos;
        const char32_t cp = utf8::Next(s, pos);
        std::string near;
        if (cp >= 0x80 && !latin::IsCombining(cp) && !fits(cp)) near = Transliterate(cp, fits);
        if (near.empty()) {
          text.append(s.substr(at, pos - at));
        } else {
          text += near;
          changed.push_back({cp, near});
        }
      }
      return ansel::FromUtf8(text, &missing);
    }
    case TGedEncoding::Ansi: break;
  }
  std::string out;
  if (Latin1Bytes(s, out)) return out;
  const auto fits = [](char32_t c) { return cp1252::ByteOf(c) >= 0; };
  const std::string text = Composed(s);
  out.clear();
  out.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) {
    const char32_t cp = utf8::Next(text, pos);
    const int b = cp1252::ByteOf(cp);
    if (b >= 0) {
      out += static_cast<char>(b);
      continue;
    }
    const std::string near = Transliterate(cp, fits);
    if (near.empty()) {
      AppendReference(out, cp);
      missing.push_back(cp);
      continue;
    }
    for (std::size_t p = 0; p < near.size();) out += static_cast<char>(cp1252::ByteOf(utf8::Next(near, p)));
    changed.push_back({cp, near});
  }
  return out;
}

void TGedWriter::Physical(int level, std::string_view xref, std::string_view tag, std::string_view value,
                          std::vector<char32_t>& missing, TChanged& changed) {
  // One buffer for every line: most lines need no allocation.
  std::string& line = line_;
  line.clear();
  AppendNumber(line, level);
  line += ' ';
  if (!xref.empty()) {
    line.append(xref);
    line += ' ';
  }
  line.append(tag);
  if (!value.empty() || blankAfterEmpty_) line += ' ';
  line.append(value);
  // UTF-8 text is written as it is, and so is ASCII in every set.
  if (encoding_ != TGedEncoding::Utf8 && !IsAscii(line)) line = Encode(line, missing, changed);
  line += "\r\n";
  Put(line);
  ++lines_;
}

void TGedWriter::Put(std::string_view bytes) {
  // Straight into the stream's buffer; a short write is a failed one.
  const auto size = static_cast<std::streamsize>(bytes.size());
  if (!out_ || out_.rdbuf()->sputn(bytes.data(), size) != size) {
    out_.setstate(std::ios::badbit);
    throw EInOutError("Die GEDCOM-Datei kann nicht geschrieben werden.");
  }
}

void TGedWriter::Line(int level, std::string_view tag, std::string_view value, std::string_view xref) {
  if (divert_) return divert_->Line(level, tag, value, xref);
  if (tag.size() > 1 && tag[0] == '_' &&
      std::find(extensionTags_.begin(), extensionTags_.end(), tag) == extensionTags_.end())
    extensionTags_.emplace_back(tag);
  const long first = lines_ + 1;
  std::vector<char32_t> missing;
  TChanged changed;
  // The same room for every part: that of the longer of the line's own
  // beginning and a continuation's ("2 CONC "), with CR LF. Counted in bytes
  // first, which are never fewer than the characters: a value that fits so
  // fits for sure, and only a longer one needs them counted.
  const auto roomFor = [&](std::size_t xrefChars, std::size_t tagChars) {
    const std::size_t own = DigitCount(level) + 1 + (xref.empty() ? 0 : xrefChars + 1) + tagChars + 1;
    const std::size_t continuation = DigitCount(level + 1) + 6;
    const std::size_t used = std::max(own, continuation) + 2;
    const std::size_t room = maxLine_ > used + 8 ? maxLine_ - used : 8;
    return maxValue_ == 0 ? room : std::min(maxValue_, room);
  };
  const bool breaks = bytescan::FindLineEnd(value) != std::string_view::npos;
  std::size_t max = maxValue_;
  if (maxLine_ > 0) {
    max = roomFor(xref.size(), tag.size());
    if (breaks || value.size() > max) max = roomFor(utf8::Length(xref), utf8::Length(tag));
  }
  // Most values are one physical line: nothing to split.
  if (!breaks && (max == 0 || value.size() <= max)) {
    Physical(level, xref, tag, value, missing, changed);
  } else {
    const std::vector<std::string_view> pieces = SplitLines(value);
    for (std::size_t p = 0; p < pieces.size(); ++p) {
      const std::vector<std::string_view> parts = SplitForConc(pieces[p], max);
      for (std::size_t c = 0; c < parts.size(); ++c) {
        if (p == 0 && c == 0) Physical(level, xref, tag, parts[c], missing, changed);
        else Physical(level + 1, {}, c == 0 ? "CONT" : "CONC", parts[c], missing, changed);
      }
    }
  }
  if (changed.empty() && missing.empty()) return;
  constexpr std::size_t kShown = 80;
  std::string shown = utf8::Truncate(value, kShown);
  if (shown.size() < value.size()) shown += "...";
  if (!changed.empty()) {
    transliterated_ += static_cast<long>(changed.size());
    std::string list;
    for (std::size_t i = 0; i < changed.size(); ++i) {
      bool seen = false;
      for (std::size_t j = 0; j < i; ++j) seen = seen || changed[j].first == changed[i].first;
      if (seen) continue;
      if (!list.empty()) list += ", ";
      list += "\"" + utf8::FromCodePoint(changed[i].first) + "\" als \"" + changed[i].second + "\"";
    }
    if (sink_)
      sink_(GedProblem(first, std::string("Im Zeichensatz ") + GedCharValue(encoding_) + " nicht darstellbar, umschrieben: " +
                                  list + " in " + std::string(tag) + " \"" + shown + "\""));
  }
  if (missing.empty()) return;
  unencodable_ += static_cast<long>(missing.size());
  std::vector<char32_t> distinct;
  for (char32_t cp : missing)
    if (std::find(distinct.begin(), distinct.end(), cp) == distinct.end()) distinct.push_back(cp);
  std::string list;
  for (char32_t cp : distinct) {
    if (!list.empty()) list += ", ";
    list += "\"" + utf8::FromCodePoint(cp) + "\" (" + Hex(cp) + ")";
  }
  if (sink_)
    sink_(GedProblem(first, std::string("Im Zeichensatz ") + GedCharValue(encoding_) + " nicht darstellbar: " + list +
                                " in " + std::string(tag) + " \"" + shown + "\"; geschrieben als &#N;"));
}
