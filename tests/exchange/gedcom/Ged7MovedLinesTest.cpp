// The GEDCOM 7.0 writer given 5.5 lines 7.0 does not allow where they stand:
// each is written in its 7.0 form or kept as a note of the name or fact it
// stood below, and the message names it once per record.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "exchange/gedcom/Ged7Export.h"
#include "tests/core/CaseName.h"

namespace {

// One parameterised case. Its name also becomes the test name through NameCases.
struct TMovedCase {
  const char* name;
  const char* lines;    // 5.5 lines below "0 @I1@ INDI", "\n" between them
  const char* written;  // the 7.0 lines written for them
  const char* message;  // what the message list says, empty: nothing
};

// "level [@xref@] TAG [value]" lines into the writer; the record's lines
// and the messages come back.
struct TWritten {
  // The record's written body, with CRLF turned into LF and without the opening record line and
  // the trailer.
  std::string lines;
  // Every text the writer passed to its message callback, in order.
  std::vector<std::string> messages;
};

// Wraps the body in "0 @I1@ INDI" and "0 TRLR", feeds each line to the writer with no xref, and
// calls Finish before reading the output.
TWritten Write(const std::string& body) {
  std::ostringstream out;
  TWritten written;
  TGed7Writer seven(out, {}, [&](const std::string& m) { written.messages.push_back(m); });
  seven.Line(0, "INDI", "", "@I1@");
  std::istringstream in(body);
  for (std::string line; std::getline(in, line);) {
    // The level runs up to the first blank and the tag up to the second; the rest, blanks
    // included, is the value. "2 TYPE Maiden Name" gives level 2, tag TYPE and value "Maiden
    // Name", and "1 SEX" has no value.
    const std::size_t a = line.find(' ');
    std::size_t b = line.find(' ', a + 1);
    std::string tag = line.substr(a + 1, b == std::string::npos ? std::string::npos : b - a - 1);
    const std::string value = b == std::string::npos ? "" : line.substr(b + 1);
    seven.Line(std::stoi(line.substr(0, a)), tag, value, "");
  }
  seven.Line(0, "TRLR", "", "");
  seven.Finish();
  std::string all = out.str();
  // After each replacement the search resumes at the same position, which now holds the remaining
  // '\n'.
  for (std::size_t at = all.find("\r\n"); at != std::string::npos; at = all.find("\r\n", at)) all.replace(at, 2, "\n");
  // Between the record's own line and the trailer.
  const std::string head = "0 @I1@ INDI\n", tail = "0 TRLR\n";
  // This relies on the output starting exactly with the record line and ending exactly with the
  // trailer line.
  written.lines = all.substr(head.size(), all.size() - head.size() - tail.size());
  return written;
}

// Each case gives its input lines, the exact text expected back and the single message expected;
// an empty message means no message at all.
const TMovedCase kCases[] = {
    {"restriction below a name", "1 NAME Hans /Muster/\n2 RESN confidential\n1 SEX M",
     "1 NAME Hans /Muster/\n2 NOTE RESN confidential\n1 SEX M\n",
     "Person @I1@: Zeilen, die GEDCOM 7 dort nicht erlaubt (RESN unter NAME), stehen als Notiz darüber in der Datei"},
    {"romanised name with its type and a continued value",
     "1 NAME Taro /Yamada/\n2 GIVN Taro\n2 ROMN Taro\n3 CONT Yamada\n3 TYPE romaji\n2 SURN Yamada",
     "1 NAME Taro /Yamada/\n2 GIVN Taro\n2 NOTE ROMN Taro\n3 CONT Yamada\n3 CONT   TYPE romaji\n2 SURN Yamada\n",
     "Person @I1@: Zeilen, die GEDCOM 7 dort nicht erlaubt (ROMN unter NAME), stehen als Notiz darüber in der Datei"},
    {"two lines one after another make two notes, named once per record",
     "1 NAME A /B/\n2 FONE A\n2 FONE B\n1 NAME C /D/\n2 FONE C\n2 URL x",
     "1 NAME A /B/\n2 NOTE FONE A\n2 NOTE FONE B\n1 NAME C /D/\n2 NOTE FONE C\n2 NOTE URL x\n",
     "Person @I1@: Zeilen, die GEDCOM 7 dort nicht erlaubt (FONE unter NAME, URL unter NAME), stehen als Notiz "
     "darüber in der Datei"},
    {"record number below a description", "1 DSCR gross\n2 RIN 17\n2 DATE 1900",
     "1 DSCR gross\n2 NOTE RIN 17\n2 DATE 1900\n",
     "Person @I1@: Zeilen, die GEDCOM 7 dort nicht erlaubt (RIN unter DSCR), stehen als Notiz darüber in der Datei"},
    {"a note at the end of the record", "1 BIRT\n2 DATE 1900\n2 QUAY 3",
     "1 BIRT\n2 DATE 1900\n2 NOTE QUAY 3\n",
     "Person @I1@: Zeilen, die GEDCOM 7 dort nicht erlaubt (QUAY unter BIRT), stehen als Notiz darüber in der Datei"},
    {"5.5 spellings of mail and web address below a fact", "1 OCCU Schreiber\n2 EMAI a@b.ch\n2 URL http://b.ch",
     "1 OCCU Schreiber\n2 EMAIL a@b.ch\n2 WWW http://b.ch\n", ""},
    {"an empty fact with a place below it", "1 RESI\n2 PLAC Bern\n1 RELI\n2 DATE 1900",
     "1 RESI unbekannt\n2 PLAC Bern\n1 RELI unbekannt\n2 DATE 1900\n", ""},
    {"an empty fact with nothing below it says nothing", "1 OCCU\n1 SEX F", "1 SEX F\n", ""},
    {"an empty fact with only a moved line below it", "1 TITL\n2 QUAY 1",
     "1 TITL unbekannt\n2 NOTE QUAY 1\n",
     "Person @I1@: Zeilen, die GEDCOM 7 dort nicht erlaubt (QUAY unter TITL), stehen als Notiz darüber in der Datei"},
    {"no name with a citation below it", "1 NAME //\n2 SOUR @S1@\n1 SEX F", "1 NAME //\n2 SOUR @S1@\n1 SEX F\n", ""},
    {"no name with nothing below it", "1 NAME //\n1 SEX F", "1 SEX F\n", ""},
    {"kinds of name in 7.0's words",
     "1 NAME A /B/\n2 TYPE birth\n1 NAME C /D/\n2 TYPE Also Known As\n1 NAME E /F/\n2 TYPE NameMarried\n"
     "1 NAME G /H/\n2 TYPE Maiden Name",
     "1 NAME A /B/\n2 TYPE BIRTH\n1 NAME C /D/\n2 TYPE AKA\n1 NAME E /F/\n2 TYPE MARRIED\n1 NAME G /H/\n2 TYPE MAIDEN\n",
     ""},
    {"a kind of name 7.0 has no word for is its phrase", "1 NAME A /B/\n2 TYPE Screen",
     "1 NAME A /B/\n2 TYPE OTHER\n3 PHRASE Screen\n", ""},
    {"lines 7.0 allows stay as they are",
     "1 NAME A /B/\n2 NICK Hansi\n2 NOTE n\n1 DEAT\n2 CAUS Fieber\n2 AGNC Spital\n2 RESN privacy\n2 FAX 123",
     "1 NAME A /B/\n2 NICK Hansi\n2 NOTE n\n1 DEAT\n2 CAUS Fieber\n2 AGNC Spital\n2 RESN privacy\n2 FAX 123\n", ""},
    {"extensions below a fact are their own", "1 BIRT\n2 _MYTAG x\n3 DATA y",
     "1 BIRT\n2 _MYTAG x\n3 DATA y\n", ""},
};

class Ged7MovedLines : public ::testing::TestWithParam<TMovedCase> {};

TEST_P(Ged7MovedLines, AreWrittenWhere7AllowsThemAndNamed) {
  const TMovedCase& c = GetParam();
  const TWritten written = Write(c.lines);
  EXPECT_EQ(written.lines, c.written);
  // Anything other than exactly the expected messages, an extra repeat included, makes the test
  // fail.
  const std::vector<std::string> expected =
      std::string(c.message).empty() ? std::vector<std::string>{} : std::vector<std::string>{c.message};
  EXPECT_EQ(written.messages, expected);
}

INSTANTIATE_TEST_SUITE_P(Lines, Ged7MovedLines, ::testing::ValuesIn(kCases), NameCases(&TMovedCase::name));

}  // namespace
