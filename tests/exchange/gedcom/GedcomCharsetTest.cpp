/*
 * Checks how GEDCOM bytes become text: which character set the header's CHAR line declares, which
 * one the decoder actually reads the bytes as after looking at byte-order marks and the bytes
 * themselves, and which problems it reports. A table of cases goes through TGedReader, which
 * yields records, and through a bare TGedDecoder fed either in one piece or one byte at a time,
 * and the two runs must agree. Smaller tests cover the lookup of declared names, byte-order
 * detection and the search for the CHAR line. Further tests cover the line and file positions in
 * problem reports, the cap on how many bad bytes are listed one by one, and UTF-16 that is cut off
 * at the end.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "exchange/gedcom/GedcomCharset.h"
#include "exchange/gedcom/GedcomDecoder.h"
#include "exchange/gedcom/GedcomReader.h"
#include "tests/exchange/gedcom/ExchangeTestSupport.h"

namespace {

using C = TGedCharset;

// A small file with one person; charLine empty: no CHAR line at all.
std::string Ged(const std::string& charValue, const std::string& name) {
  // CR LF line ends throughout, so the file positions in the problem tests count two bytes for
  // each line end.
  std::string s = "0 HEAD\r\n";
  if (!charValue.empty()) s += "1 CHAR " + charValue + "\r\n";
  return s + "0 @I1@ INDI\r\n1 NAME " + name + "\r\n0 TRLR\r\n";
}

const std::string kName = "Jürgen /Groß/";
// Used in the UTF-16 cases, where a character beyond the BMP must come back from its surrogate
// pair as the same UTF-8 text.
const std::string kWide = "Jürgen /Groß/ \U0001D504";  // beyond the BMP: a surrogate pair

struct TCase {
  const char* label;
  std::string bytes;
  std::string name;  // the NAME value expected
  // What the CHAR line names, as CharsetFromDeclaration maps it.
  C declared;
  // What the decoder actually read the bytes as; it differs from declared when a byte-order mark
  // or the bytes themselves contradict the header.
  C used;
  bool bom;
  const char* problem;  // part of a reported problem, or "" for none at all
};

// gtest calls PrintTo for a parameter, so failure messages show the label instead of the raw
// bytes.
void PrintTo(const TCase& c, std::ostream* os) { *os << c.label; }

// In the UNICODE cases the used set is the byte order found, Utf16LE or Utf16BE, with or without a
// mark; a UTF-8 mark outweighs an ANSEL declaration, and bytes that are not valid UTF-8 are read
// as ANSI.
const TCase kCases[] = {
    {"BomUtf8", "\xEF\xBB\xBF" + Ged("UTF-8", kName), kName, C::Utf8, C::Utf8, true, ""},
    {"Utf8WithoutBom", Ged("UTF-8", kName), kName, C::Utf8, C::Utf8, false, ""},
    {"Utf16LeBom", Utf16(Ged("UNICODE", kWide), true, true), kWide, C::Unicode, C::Utf16LE, true, ""},
    {"Utf16BeBom", Utf16(Ged("UNICODE", kWide), false, true), kWide, C::Unicode, C::Utf16BE, true, ""},
    {"Utf16LeWithoutBom", Utf16(Ged("UNICODE", kWide), true, false), kWide, C::Unicode, C::Utf16LE, false, ""},
    {"Utf16BeWithoutBom", Utf16(Ged("UNICODE", kWide), false, false), kWide, C::Unicode, C::Utf16BE, false, ""},
    {"AnsiDeclaredUtf8Bytes", Ged("ANSI", kName), kName, C::Ansi, C::Utf8, false, "ihre Bytes sind aber UTF-8"},
    {"Utf8Declared1252Bytes", Ged("UTF-8", "J\xFCrgen /Gro\xDF/"), kName, C::Utf8, C::Ansi, false,
     "ihre Bytes sind aber kein gültiges UTF-8; sie wird als ANSI (Windows-1252) gelesen"},
    {"Ansel", Ged("ANSEL", "J\xE8urgen /Gro\xCF/"), kName, C::Ansel, C::Ansel, false, ""},
    {"AnselInLowerCase", Ged("ansel", "J\xE8urgen /Gro\xCF/"), kName, C::Ansel, C::Ansel, false, ""},
    {"IbmPc", Ged("IBMPC", "J\x81rgen /Gro\xE1/"), kName, C::IbmPc, C::IbmPc, false, ""},
    {"IbmWindows", Ged("IBM WINDOWS", "J\xFCrgen /Gro\xDF/"), kName, C::Ansi, C::Ansi, false, ""},
    {"AsciiWith1252Bytes", Ged("ASCII", "J\xFCrgen /Gro\xDF/"), kName, C::Ascii, C::Ansi, false,
     "enthält aber Bytes über 127"},
    {"NoCharLineUtf8Bytes", Ged("", kName), kName, C::Unbekannt, C::Utf8, false, "keinen Zeichensatz"},
    {"AnselDeclaredUtf8Bom", "\xEF\xBB\xBF" + Ged("ANSEL", kName), kName, C::Ansel, C::Utf8, true, "Kennung von UTF-8"},
    {"UnknownName", Ged("MACINTOSH", "J\xFCrgen /Gro\xDF/"), kName, C::Unbekannt, C::Ansi, false,
     "\"MACINTOSH\" ist unbekannt"},
    {"AsciiOnly", Ged("ASCII", "Hans /Muster/"), "Hans /Muster/", C::Ascii, C::Ascii, false, ""},
};

class CharsetCaseTest : public ::testing::TestWithParam<TCase> {};

}  // namespace

TEST_P(CharsetCaseTest, ReadsTheNameAndTellsWhatWasUsed) {
  const TCase& c = GetParam();
  TProblems problems;
  std::istringstream in(c.bytes);
  // The reader reports into problems through the sink, and the list is checked only after all
  // records have been read.
  TGedReader reader(in, problems.Sink());
  std::vector<TGedRecord> records;
  TGedRecord r;
  while (reader.Next(r)) records.push_back(r);
  // Exactly HEAD, INDI and TRLR; a misread mark or line end would change the count or the first
  // tag.
  ASSERT_EQ(records.size(), 3u) << Dump(records);
  EXPECT_EQ(records[1].ChildValue("NAME"), c.name);
  EXPECT_EQ(records[0].tag, "HEAD");  // no byte-order mark left in the text
  EXPECT_EQ(reader.Decoder().Declared(), c.declared);
  EXPECT_EQ(reader.Decoder().Used(), c.used);
  EXPECT_EQ(reader.Decoder().HasByteOrderMark(), c.bom);
  // An empty problem text means the file must produce no report at all, not merely none that
  // matches.
  if (*c.problem) EXPECT_TRUE(problems.Has(c.problem)) << problems.All();
  else EXPECT_TRUE(problems.list.empty()) << problems.All();
}

TEST_P(CharsetCaseTest, PiecesOfOneByteDecodeLikeTheWhole) {
  const TCase& c = GetParam();
  TGedDecoder whole, bytewise;
  std::string a, b;
  whole.Feed(c.bytes, a);
  whole.Finish(a);
  // One byte per call splits every mark, multi-byte sequence and UTF-16 unit, so the decoder must
  // carry partial bytes and its choice of character set from one Feed to the next.
  for (char ch : c.bytes) bytewise.Feed(std::string_view(&ch, 1), b);
  bytewise.Finish(b);
  EXPECT_EQ(a, b);
  EXPECT_EQ(whole.Used(), bytewise.Used());
  EXPECT_NE(a.find(c.name), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Table, CharsetCaseTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(CharsetTest, KnowsTheDeclaredNames) {
  const std::pair<const char*, C> cases[] = {
      {"ANSEL", C::Ansel},      {"UTF-8", C::Utf8},          {"utf8", C::Utf8},   {"UNICODE", C::Unicode},
      {"ASCII", C::Ascii},      {"ANSI", C::Ansi},           {"IBMPC", C::IbmPc}, {"IBM PC", C::IbmPc},
      {"IBM WINDOWS", C::Ansi}, {"Windows-1252", C::Ansi},   {"LATIN1", C::Ansi}, {"IBM DOS", C::IbmPc},
      {"UTF-16LE", C::Utf16LE}, {"MACINTOSH", C::Unbekannt}, {"", C::Unbekannt}};
  // The lookup accepts lower case, as "utf8" shows, and several aliases; unknown or empty text
  // gives Unbekannt.
  for (const auto& [text, expected] : cases) EXPECT_EQ(CharsetFromDeclaration(text), expected) << text;
}

TEST(CharsetTest, RecognisesByteOrderFromTheFirstBytes) {
  // A mark sets both charset and bomLength, 3 for UTF-8; without one, NULs in alternate positions
  // give UTF-16LE when they follow the characters and UTF-16BE when they precede them, with
  // bomLength 0.
  EXPECT_EQ(DetectByteOrder("\xEF\xBB\xBF"
                            "0 HEAD")
                .charset,
            C::Utf8);
  EXPECT_EQ(DetectByteOrder("\xEF\xBB\xBF"
                            "0 HEAD")
                .bomLength,
            3u);
  EXPECT_EQ(DetectByteOrder(std::string("\xFF\xFE"
                                        "0\0",
                                        4))
                .charset,
            C::Utf16LE);
  EXPECT_EQ(DetectByteOrder(std::string("\xFE\xFF\0"
                                        "0",
                                        4))
                .charset,
            C::Utf16BE);
  EXPECT_EQ(DetectByteOrder(std::string("0\0 \0H\0", 6)).charset, C::Utf16LE);
  EXPECT_EQ(DetectByteOrder(std::string("0\0 \0H\0", 6)).bomLength, 0u);
  EXPECT_EQ(DetectByteOrder(std::string("\0"
                                        "0\0 \0H",
                                        6))
                .charset,
            C::Utf16BE);
  // Plain ASCII without a mark leaves the choice to the CHAR line and the bytes.
  EXPECT_EQ(DetectByteOrder("0 HEAD").charset, C::Unbekannt);
  // One stray NUL is no UTF-16.
  EXPECT_EQ(DetectByteOrder(std::string("0\0 HEAD", 7)).charset, C::Unbekannt);
}

TEST(CharsetTest, FindsTheCharLineOnlyInTheHeader) {
  // The tag is found after leading blanks and a tab and in any letter case, and the value comes
  // back without the blanks around it.
  auto found = FindDeclaredCharset("0 HEAD\n1 SOUR X\n  1\tchar   ANSEL  \r\n0 @I1@ INDI\n", false);
  EXPECT_TRUE(found.found);
  EXPECT_EQ(found.value, "ANSEL");
  // A CHAR line after the header has ended is not taken, and complete tells that the header was
  // seen to its end.
  found = FindDeclaredCharset("0 HEAD\n1 SOUR X\n0 @I1@ INDI\n1 CHAR ANSI\n", false);
  EXPECT_FALSE(found.found);
  EXPECT_TRUE(found.complete);
  // The header may still go on: wait.
  EXPECT_FALSE(FindDeclaredCharset("0 HEAD\n1 SOUR X\n1 CHA", false).complete);
  // With the second argument true no more input follows, so the search counts as complete even
  // without a following level-0 line.
  EXPECT_TRUE(FindDeclaredCharset("0 HEAD\n1 SOUR X\n1 CHA", true).complete);
  // A tag that only begins with CHAR is not taken as the declaration.
  EXPECT_FALSE(FindDeclaredCharset("0 HEAD\n2 CHARACTERS x\n", true).found);
}

TEST(CharsetTest, ReportsBadBytesWithLineAndFilePosition) {
  TProblems problems;
  // The byte 0x81 stands at position 8 + 13 + 13 + 8 = 42, in line 4.
  auto records = ReadAll("0 HEAD\r\n1 CHAR ANSI\r\n0 @I1@ INDI\r\n1 NAME A\x81\r\n0 TRLR\r\n", problems);
  ASSERT_EQ(problems.list.size(), 1u) << problems.All();
  EXPECT_EQ(problems.list[0].line, 4);
  // The message gives both the line number and the byte offset from the start of the file.
  EXPECT_EQ(problems.list[0].text, "Zeile 4: Byte 0x81 ist im Zeichensatz ANSI nicht belegt (Dateiposition 42)");
  EXPECT_EQ(records[1].ChildValue("NAME"), "A\u0081");  // kept, not dropped

  // A stray 1252 byte in a UTF-8 file: position 8 + 14 + 13 + 7 + 8 + 1 = 51.
  problems.list.clear();
  // Unlike the table case where every high byte is Windows-1252, this line mixes proper UTF-8 with
  // one stray byte, which is reported once and read as its ANSI character.
  records = ReadAll(Ged("UTF-8", "Jürgen J\xFCrgen"), problems);
  EXPECT_EQ(records[1].ChildValue("NAME"), "Jürgen Jürgen");
  ASSERT_EQ(problems.list.size(), 1u) << problems.All();
  EXPECT_EQ(problems.list[0].text,
            "Zeile 4: Byte 0xFC ist kein gültiges UTF-8; gelesen als ANSI-Zeichen \"ü\" (Dateiposition 51)");
}

TEST(CharsetTest, CountsLineEndsOfEveryKindWhateverThePiecesTheBytesComeIn) {
  // Lines 1 to 8: CR LF, CR LF, LF, CR alone, CR LF, CR and an empty line
  // ended by CR LF, then the bad byte in line 8. The long runs of letters
  // are counted eight bytes at a time, the pieces split every pair.
  const std::string bytes =
      "0 HEAD\r\n1 CHAR UTF-8\r\n0 @I1@ INDI\n1 NAME Aaaaaaaaaaaaaaaa\r"
      "1 NOTE bbbbbbbbbbbbbbbbbbbbbbb\r\n2 CONT\r\r\n2 CONT x\xFC\n0 TRLR\n";
  // Piece sizes run from 1 to the whole length, so every split point, including the one inside
  // each CR LF, is tried.
  for (std::size_t piece = 1; piece <= bytes.size(); ++piece) {
    TProblems problems;
    TGedDecoder d(problems.Sink());
    std::string out;
    for (std::size_t at = 0; at < bytes.size(); at += piece) d.Feed(std::string_view(bytes).substr(at, piece), out);
    d.Finish(out);
    ASSERT_EQ(problems.list.size(), 1u) << "pieces of " << piece << ": " << problems.All();
    EXPECT_EQ(problems.list[0].line, 8) << "pieces of " << piece;
  }
}

TEST(CharsetTest, ManyBadBytesAreSummedUpAfterTheFirstHundred) {
  TProblems problems;
  std::string name = "ü";
  // 250 stray bytes after a valid "ü": 100 are reported one by one, and the other 250 − 100 = 150
  // are summed up in one closing line, 101 entries in all.
  for (int i = 0; i < 250; ++i) name += "\xFC";
  ReadAll(Ged("UTF-8", name), problems);
  EXPECT_EQ(problems.list.size(), 101u);
  EXPECT_TRUE(problems.Has("Weitere 150 Bytes")) << problems.list.back().text;
}

TEST(CharsetTest, ReportsHalfCharactersAtTheEnd) {
  TProblems problems;
  TGedDecoder d(problems.Sink());
  std::string out;
  // "0 H" as UTF-16LE behind its mark, then a lone high surrogate and one odd byte; the output
  // ends in a single U+FFFD, and both kinds of fault must be reported.
  d.Feed(std::string("\xFF\xFE"
                     "0\0 \0H\0",
                     8) +
             "\x3D\xD8"
             "x",
         out);  // high surrogate, odd byte
  d.Finish(out);
  EXPECT_EQ(out, "0 H\uFFFD");
  EXPECT_TRUE(problems.Has("Halbes UTF-16-Zeichen")) << problems.All();
  EXPECT_TRUE(problems.Has("Unvollständiges UTF-16-Zeichen am Dateiende")) << problems.All();
}
