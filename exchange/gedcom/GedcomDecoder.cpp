/*
 * Turns GEDCOM bytes into UTF-8 as a stream. Feed holds bytes until Decide has seen the header (or
 * 64 KiB, or the end of the file), then Decide picks a mode from the byte-order mark, the UTF-16
 * zero bytes and the CHAR value. Decode dispatches by mode. The only mode that changes is
 * Undecided8Bit: at the first byte above 127 it hands over to UTF-8 or a single-byte reading, and
 * Decode goes on in the new mode at that byte. The bytes of a character split across pieces wait
 * in held_ for the next Feed or Finish. line_ follows CR, LF and CR LF in every mode so reports
 * name the line, and offset_ counts file positions for ReportByte.
 */
#include "exchange/gedcom/GedcomDecoder.h"

#include <algorithm>
#include <cstdio>

#include "core/ByteScan.h"
#include "core/CodePage.h"
#include "core/Utf8.h"
#include "exchange/gedcom/Cp437.h"

namespace {

// Once this much is held, the header search is called as if no more text were coming, so a file
// whose first record never ends still gets decided.
constexpr std::size_t kMaxHeader = 64 * 1024;
// A file in the wrong character set would otherwise bury every other message.
constexpr long kMaxByteReports = 100;

std::string Hex(unsigned char b) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "0x%02X", b);
  return buf;
}

// Length of the UTF-8 sequence a lead byte starts, 0 for no lead byte.
std::size_t SequenceLength(unsigned char c) {
  // 0xC0, 0xC1 and bytes above 0xF4 can only start overlong or out-of-range sequences, so they
  // count as no lead byte and are judged as 8-bit bytes.
  if (c >= 0xC2 && c <= 0xDF) return 2;
  if (c >= 0xE0 && c <= 0xEF) return 3;
  if (c >= 0xF0 && c <= 0xF4) return 4;
  return 0;
}

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// True when the bytes from i may still become a valid sequence once more come.
bool MayComplete(std::string_view d, std::size_t i, std::size_t len) {
  // Example: E2 82 at the end of d: 0x82 is a continuation byte and 2 < 3, so true and the bytes
  // wait. E9 followed by 'x' gives false, and E9 can be judged at once.
  for (std::size_t k = i + 1; k < d.size(); ++k)
    if (!IsContinuation(static_cast<unsigned char>(d[k]))) return false;
  return d.size() - i < len;
}

}  // namespace

TGedDecoder::TGedDecoder(TGedProblemSink sink) : sink_(std::move(sink)) {}

void TGedDecoder::Report(const std::string& text) {
  if (sink_) sink_(GedProblem(line_, text));
}

void TGedDecoder::ReportByte(std::uint64_t offset, const std::string& text) {
  // Every bad byte counts in byteProblems_; from the 101st on only unreported_ grows, and Finish
  // sums those up in one message.
  ++byteProblems_;
  if (byteProblems_ > kMaxByteReports) {
    ++unreported_;
    return;
  }
  Report(text + " (Dateiposition " + std::to_string(offset) + ")");
}

void TGedDecoder::NoteByte(unsigned char c) {
  // Line ends are counted as the reader splits them: CR, LF or CR LF.
  if (c == '\n') {
    // The LF of a CR LF was already counted with its CR.
    if (!lastCr_) ++line_;
    lastCr_ = false;
  } else if (c == '\r') {
    ++line_;
    lastCr_ = true;
  } else {
    lastCr_ = false;
  }
}

void TGedDecoder::NoteBytes(std::string_view bytes) {
  // The same count as NoteByte byte by byte: CR, LF and CR LF each end a
  // line. Eight bytes at a time, a CR LF pair counted once.
  const char* p = bytes.data();
  const std::size_t n = bytes.size();
  std::size_t k = 0;
  long ends = 0;
  bool crBefore = lastCr_;
  // As the masks are read here, a byte's mark is its top bit, with the first byte lowest (0x80 is
  // the first byte, bit 63 the last). Shifting the CR marks up by 8 lines each CR up with the byte
  // after it. Example: "\r\n\r\nabcd" has CRs in bytes 0 and 2 and LFs in bytes 1 and 3; both LFs
  // are paired, so ends = 2.
  for (; k + 8 <= n; k += 8) {
    const std::uint64_t w = bytescan::Word(p + k);
    const std::uint64_t lf = bytescan::ByteMarks(w, '\n'), cr = bytescan::ByteMarks(w, '\r');
    // An LF right after a CR (in this word or at the end of the last one) adds no line.
    const std::uint64_t pairedLf = (lf & (cr << 8)) | (crBefore ? lf & 0x80 : 0);
    ends += bytescan::CountMarks(cr) + bytescan::CountMarks(lf & ~pairedLf);
    crBefore = (cr >> 63) != 0;
  }
  lastCr_ = crBefore;
  line_ += ends;
  // The tail that is shorter than a word goes byte by byte, starting from the lastCr_ that the
  // words left behind.
  for (; k < n; ++k) NoteByte(static_cast<unsigned char>(p[k]));
}

std::size_t TGedDecoder::PassAscii(std::string_view d, std::size_t i, std::string& out) {
  const std::size_t run = bytescan::AsciiRunEnd(d, i);
  NoteBytes(d.substr(i, run - i));
  out.append(d.data() + i, run - i);
  return run;
}

void TGedDecoder::Feed(std::string_view bytes, std::string& out) {
  // Before the decision all bytes gather in held_, and each Decide looks at the whole prefix
  // again.
  if (!decided_) {
    held_.append(bytes);
    Decide(false, out);
    return;
  }
  if (held_.empty()) {
    Decode(bytes, false, out);
  } else {
    // Bytes of an incomplete character go first, so that character gets completed by the new
    // bytes.
    std::string data = std::move(held_);
    held_.clear();
    data.append(bytes);
    Decode(data, false, out);
  }
}

void TGedDecoder::Finish(std::string& out) {
  if (!decided_) {
    Decide(true, out);
  } else if (!held_.empty()) {
    std::string data = std::move(held_);
    held_.clear();
    Decode(data, true, out);
  }
  // An accent still waiting in the ANSEL decoder at this point has no letter left to join.
  if (mode_ == TMode::Ansel && ansel_.Flush(out) == ansel::TAnselDecoder::kLooseMark)
    Report("Akzent ohne Buchstaben am Dateiende");
  if (unreported_ > 0)
    Report("Weitere " + std::to_string(unreported_) +
           " Bytes, die nicht gelesen werden konnten, wurden nicht einzeln gemeldet");
  // Reset so that a second Finish does not repeat the summary.
  unreported_ = 0;
}

void TGedDecoder::Decide(bool final, std::string& out) {
  const TByteOrder order = DetectByteOrder(held_);
  const bool wide = order.charset == TGedCharset::Utf16LE || order.charset == TGedCharset::Utf16BE;
  // The header is ASCII in every character set, so for UTF-16 every other
  // byte is enough to read it.
  std::string ascii;
  if (wide) {
    // In LE the ASCII byte of each unit comes first, in BE second. Example: "0 " as LE is 30 00 20
    // 00, and the even positions give "0 ".
    const std::size_t lowByte = order.charset == TGedCharset::Utf16LE ? 0 : 1;
    for (std::size_t i = order.bomLength + lowByte; i < held_.size(); i += 2) ascii += held_[i];
  }
  const std::string_view text =
      wide ? std::string_view(ascii) : std::string_view(held_).substr(std::min(order.bomLength, held_.size()));
  const THeaderCharset header = FindDeclaredCharset(text, final || held_.size() >= kMaxHeader);
  // Not yet decided: the bytes stay in held_ and the next Feed tries again.
  if (!header.complete && !final) return;

  decided_ = true;
  bom_ = order.bomLength > 0;
  declaredText_ = header.value;
  declared_ = header.found ? CharsetFromDeclaration(header.value) : TGedCharset::Unbekannt;
  const std::string said = header.found ? "Die Datei gibt den Zeichensatz \"" + header.value + "\" an"
                                        : "Die Datei gibt keinen Zeichensatz an";
  if (header.found && declared_ == TGedCharset::Unbekannt)
    Report("Der Zeichensatz \"" + header.value + "\" ist unbekannt; die Datei wird nach ihren Bytes gelesen");

  if (order.charset == TGedCharset::Utf8) {
    mode_ = TMode::Utf8;
    used_ = TGedCharset::Utf8;
    // The UTF-8 mark wins over the declaration. Only a known declaration other than UTF-8 or
    // UNICODE is worth a report.
    if (header.found && declared_ != TGedCharset::Utf8 && declared_ != TGedCharset::Unicode &&
        declared_ != TGedCharset::Unbekannt)
      Report(said + ", beginnt aber mit der Kennung von UTF-8; sie wird als UTF-8 gelesen");
  } else if (wide) {
    mode_ = order.charset == TGedCharset::Utf16LE ? TMode::Utf16LE : TMode::Utf16BE;
    used_ = order.charset;
    if (header.found && declared_ != TGedCharset::Unicode && declared_ != order.charset &&
        declared_ != TGedCharset::Unbekannt)
      Report(said + ", ist aber in " + CharsetName(used_) + " geschrieben; sie wird so gelesen");
  } else {
    // 8-bit bytes: the declaration says how to read them unless the first
    // byte above 127 begins a valid UTF-8 character.
    mode_ = TMode::Undecided8Bit;
    // For 8-bit bytes used_ is only the expectation; DecodeUndecided settles it at the first byte
    // above 127. Example: a file declaring ANSEL gets ANSEL as both fallback and expectation,
    // while one declaring UTF-8 without a mark expects UTF-8 and falls back to ANSI if its bytes
    // are not UTF-8.
    switch (declared_) {
      case TGedCharset::Ansel:
      case TGedCharset::IbmPc:
      case TGedCharset::Ansi: fallback_ = used_ = declared_; break;
      case TGedCharset::Utf8:
      case TGedCharset::Unicode:
      case TGedCharset::Utf16LE:
      case TGedCharset::Utf16BE:
        fallback_ = TGedCharset::Ansi;
        used_ = TGedCharset::Utf8;
        break;
      default:  // ASCII, nothing or unknown: bytes above 127 are not expected
        fallback_ = TGedCharset::Ansi;
        used_ = TGedCharset::Ascii;
        break;
    }
  }
  std::string data = std::move(held_);
  held_.clear();
  // offset_ starts after the mark, so reported positions count from the start of the file.
  offset_ = order.bomLength;
  Decode(std::string_view(data).substr(std::min(order.bomLength, data.size())), final, out);
}

void TGedDecoder::Decode(std::string_view d, bool final, std::string& out) {
  // When DecodeUndecided switches mode_, the loop restarts with the new decoder at the deciding
  // byte. Otherwise the bytes a decoder left (an incomplete character) are held.
  std::size_t i = 0;
  while (i < d.size()) {
    const TMode before = mode_;
    std::size_t stop;
    switch (mode_) {
      case TMode::Undecided8Bit: stop = DecodeUndecided(d, i, final, out); break;
      case TMode::Utf8: stop = DecodeUtf8(d, i, final, out); break;
      case TMode::Utf16LE:
      case TMode::Utf16BE: stop = DecodeUtf16(d, i, final, out); break;
      default: stop = DecodeSingleByte(d, i, out); break;
    }
    offset_ += stop - i;
    i = stop;
    if (mode_ == before) break;  // done, or an incomplete character waits
  }
  // Assigning replaces held_; every caller has already moved held_ out and emptied it before
  // passing its bytes here.
  if (i < d.size()) held_.assign(d.substr(i));
}

std::size_t TGedDecoder::DecodeUndecided(std::string_view d, std::size_t i, bool final, std::string& out) {
  for (; i < d.size(); ++i) {
    if ((i = PassAscii(d, i, out)) >= d.size()) break;
    const auto c = static_cast<unsigned char>(d[i]);
    const std::size_t len = SequenceLength(c);
    // A lead byte cut off at the end of the piece is not judged until the file is over. Returning
    // i leaves the mode unchanged, so Decode holds these bytes.
    if (len > 0 && i + len > d.size() && !final && MayComplete(d, i, len)) return i;
    const bool isUtf8 = len > 0 && i + len <= d.size() && utf8::IsValid(d.substr(i, len));
    const bool saidNothing = declaredText_.empty();
    const std::string said = saidNothing ? "Die Datei gibt keinen Zeichensatz an"
                                         : "Die Datei gibt den Zeichensatz \"" + declaredText_ + "\" an";
    // used_ is Utf8 here only when the declaration expected UTF-8, so only an unexpected UTF-8
    // file is reported.
    if (isUtf8) {
      mode_ = TMode::Utf8;
      if (used_ != TGedCharset::Utf8)
        Report(said + (saidNothing ? "; ihre Bytes sind UTF-8" : ", ihre Bytes sind aber UTF-8") +
               "; sie wird als UTF-8 gelesen");
      used_ = TGedCharset::Utf8;
    } else {
      mode_ = fallback_ == TGedCharset::Ansel   ? TMode::Ansel
              : fallback_ == TGedCharset::IbmPc ? TMode::IbmPc
                                                : TMode::Ansi;
      // No report when the declaration named this very fallback (ANSEL, IBMPC or ANSI). Otherwise
      // the reason follows what was expected; for example, a declared ASCII gives "contains bytes
      // above 127".
      if (declared_ != fallback_) {
        std::string why = "";
        if (used_ == TGedCharset::Utf8) why = ", ihre Bytes sind aber kein gültiges UTF-8";
        else if (declared_ == TGedCharset::Ascii) why = ", enthält aber Bytes über 127";
        Report(said + why + "; sie wird als " + CharsetName(fallback_) + " gelesen");
      }
      used_ = fallback_;
    }
    // The deciding byte is not consumed; Decode passes it to the new mode.
    return i;
  }
  return i;
}

std::size_t TGedDecoder::DecodeUtf8(std::string_view d, std::size_t i, bool final, std::string& out) {
  const std::size_t start = i;
  // Valid bytes are passed on in one piece: [copied, i) is checked, not yet written.
  std::size_t copied = i;
  const auto flush = [&] {
    NoteBytes(d.substr(copied, i - copied));
    out.append(d.data() + copied, i - copied);
    copied = i;
  };
  while (i < d.size()) {
    i = bytescan::AsciiRunEnd(d, i);
    if (i >= d.size()) break;
    const auto c = static_cast<unsigned char>(d[i]);
    const std::size_t len = SequenceLength(c);
    // An incomplete sequence at the end of the piece breaks off here. The flush below writes what
    // came before it, and Decode holds the rest. When final, the sequence falls through instead
    // and is read byte by byte as ANSI.
    if (len > 0 && i + len > d.size() && !final && MayComplete(d, i, len)) break;
    if (len > 0 && i + len <= d.size() && utf8::IsValid(d.substr(i, len))) {
      i += len;
      continue;
    }
    // Not UTF-8: most likely a byte of an ANSI text inside a UTF-8 file.
    flush();
    // The byte is read as the Windows-1252 character of that value; for example, 0xE9 becomes "é".
    const std::string as = utf8::FromCodePoint(cp1252::CodePointOf(c));
    ReportByte(offset_ + (i - start),
               "Byte " + Hex(c) + " ist kein gültiges UTF-8; gelesen als ANSI-Zeichen \"" + as + "\"");
    out += as;
    NoteByte(c);
    // copied moves past the byte, so flush never writes it a second time.
    copied = ++i;
  }
  flush();
  return i;
}

std::size_t TGedDecoder::DecodeUtf16(std::string_view d, std::size_t i, bool final, std::string& out) {
  const bool le = mode_ == TMode::Utf16LE;
  const std::size_t start = i;
  auto unitAt = [&](std::size_t k) {
    const auto a = static_cast<unsigned char>(d[k]), b = static_cast<unsigned char>(d[k + 1]);
    return static_cast<char32_t>(le ? (a | (b << 8)) : ((a << 8) | b));
  };
  while (i + 1 < d.size()) {
    const char32_t u = unitAt(i);
    if (u >= 0xD800 && u <= 0xDBFF) {
      // A high surrogate whose low unit has not fully arrived waits for more bytes, unless the
      // file is over.
      if (i + 3 >= d.size() && !final) return i;
      const char32_t low = i + 3 < d.size() ? unitAt(i + 2) : 0;
      if (low >= 0xDC00 && low <= 0xDFFF) {
        // Example: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = U+1F600.
        utf8::Append(out, 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00));
        lastCr_ = false;
        i += 4;
        continue;
      }
    }
    // This is a lone low unit or a high unit without its low one. Only its own two bytes are used,
    // so the next unit is decoded on its own.
    if (u >= 0xD800 && u <= 0xDFFF) {
      ReportByte(offset_ + (i - start), "Halbes UTF-16-Zeichen; gelesen als \"�\"");
      utf8::Append(out, 0xFFFD);
      lastCr_ = false;
    } else if (u < 0x80) {
      // ASCII units go through NoteByte so that CR and LF count lines. Every other character
      // clears lastCr_, so a later LF starts a new line.
      NoteByte(static_cast<unsigned char>(u));
      out += static_cast<char>(u);
    } else {
      utf8::Append(out, u);
      lastCr_ = false;
    }
    i += 2;
  }
  // A single last byte is held while more may come; at the end of the file it is reported and
  // skipped.
  if (i < d.size() && final) {
    ReportByte(offset_ + (i - start), "Unvollständiges UTF-16-Zeichen am Dateiende");
    ++i;
  }
  return i;
}

std::size_t TGedDecoder::DecodeSingleByte(std::string_view d, std::size_t i, std::string& out) {
  const std::size_t start = i;
  for (; i < d.size(); ++i) {
    // ANSEL skips the ASCII fast path: its decoder must see every byte, because an accent it holds
    // belongs with the letter that follows.
    if (mode_ != TMode::Ansel && (i = PassAscii(d, i, out)) >= d.size()) break;
    const auto c = static_cast<unsigned char>(d[i]);
    if (mode_ == TMode::Ansel) {
      const auto r = ansel_.Put(c, out);
      if (r == ansel::TAnselDecoder::kUndefined)
        ReportByte(offset_ + (i - start),
                   "Byte " + Hex(c) + " ist im Zeichensatz ANSEL nicht belegt; gelesen als \"�\"");
      else if (r == ansel::TAnselDecoder::kLooseMark)
        ReportByte(offset_ + (i - start), "Akzent ohne Buchstaben vor dem Zeilenende");
    } else if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (mode_ == TMode::IbmPc) {
      // Code page 437 gives every byte above 127 a character, so nothing is reported here.
      utf8::Append(out, cp437::CodePointOf(c));
    } else {
      const char32_t cp = cp1252::CodePointOf(c);
      // The five bytes 1252 leaves free keep their value as C1 controls.
      if (cp == c && c < 0xA0)
        ReportByte(offset_ + (i - start), "Byte " + Hex(c) + " ist im Zeichensatz ANSI nicht belegt");
      utf8::Append(out, cp);
    }
    // Counted after the byte, so that a problem it causes names its own line.
    NoteByte(c);
  }
  return i;
}
