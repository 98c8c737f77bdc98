/*
 * Tests TIniFile, which reads and rewrites INI files in place. Section and key names match
 * regardless of case, and values lose surrounding blanks and matching quotes. ParseInteger reads
 * decimal and hex text into an int or falls back to a default. A rewrite keeps foreign sections,
 * comments, odd bytes and line order, puts new keys at the end of their section and new sections
 * at the end of the file. A file that cannot be written, or could not be read, raises EInOutError
 * and keeps its old content.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "core/Errors.h"
#include "core/IniFile.h"
#include "tests/core/CaseName.h"
#include "tests/core/TestSupport.h"

class IniFileTest : public CoreTest {};

struct IntCase {
  const char* stored;
  int expected;  // with default 77
};

class IniIntegerTest : public ::testing::TestWithParam<IntCase> {};

TEST_P(IniIntegerTest, ReadsLikeTheProfileFunctions) {
  EXPECT_EQ(TIniFile::ParseInteger(GetParam().stored, 77), GetParam().expected) << GetParam().stored;
}

// Blanks around the number and a leading sign are allowed, and 0x, 0X and $ mark hex. A hex value
// above the int range keeps its 32-bit pattern, so 0x8000000F comes back negative. Trailing
// letters, a decimal point, empty text, a bare prefix, a lone sign and a decimal too large for int
// all give the default.
INSTANTIATE_TEST_SUITE_P(Values, IniIntegerTest,
                         ::testing::Values(IntCase{"12", 12}, IntCase{" 12 ", 12}, IntCase{"-2", -2}, IntCase{"+3", 3},
                                           IntCase{"0x1A", 26}, IntCase{"0XFF", 255}, IntCase{"$10", 16},
                                           IntCase{"0xC5C589", 0xC5C589},
                                           IntCase{"0x8000000F", static_cast<int>(0x8000000FU)}, IntCase{"12abc", 77},
                                           IntCase{"abc", 77}, IntCase{"", 77}, IntCase{"0x", 77}, IntCase{"1.5", 77},
                                           IntCase{"99999999999", 77}, IntCase{"-", 77}),
                         NameCases([](const IntCase& c) { return "text_" + CaseName(c.stored); }));

TEST_F(IniFileTest, NamesIgnoreCaseAndValuesLoseBlanksAndQuotes) {
  // CRLF endings and a ';' comment line are read, and blanks around names and values are dropped.
  // Only a value with the same quote mark at both ends loses its quotes, and the blanks inside
  // them stay; Half keeps its lone quote.
  dir.Write("a.ini",
            "; comment\r\n[Allgemein]\r\n  Titel  =  Familie Müller  \r\nQuoted=\"  a b \"\r\n"
            "Single='x'\r\nHalf=\"open\r\nBool=1\r\nBad=ja\r\n");
  const TIniFile ini(dir.File("a.ini"));
  EXPECT_EQ(ini.ReadString("allgemein", "TITEL", "-"), "Familie Müller");
  EXPECT_EQ(ini.ReadString("ALLGEMEIN", "quoted", "-"), "  a b ");
  EXPECT_EQ(ini.ReadString("Allgemein", "Single", "-"), "x");
  EXPECT_EQ(ini.ReadString("Allgemein", "Half", "-"), "\"open");
  EXPECT_EQ(ini.ReadString("Allgemein", "Missing", "-"), "-");
  EXPECT_EQ(ini.ReadString("Nowhere", "Titel", "-"), "-");
  EXPECT_TRUE(ini.ReadBool("Allgemein", "Bool", false));
  // Bad holds no number, so ReadBool returns whichever default it is given.
  EXPECT_TRUE(ini.ReadBool("Allgemein", "Bad", true));
  EXPECT_FALSE(ini.ReadBool("Allgemein", "Bad", false));
}

TEST_F(IniFileTest, RewriteKeepsUnknownSectionsCommentsAndOrder) {
  const std::string original =
      "; from another program\r\n[Fremd]\r\nX=1\r\n\r\n[Allgemein]\r\nTitel=Alt\r\nUnbekannt = bleibt "
      "\r\n\r\n[Z]\r\nk=v\r\n";
  dir.Write("a.ini", original);
  TIniFile ini(dir.File("a.ini"));
  // Titel is changed in its own line and the line with stray blanks is written back verbatim.
  // StartPerson lands after the section's last key, before its blank separator line. The new
  // section is appended at the end with no blank line before it.
  ini.WriteString("allgemein", "Titel", "Neu");
  ini.WriteString("Allgemein", "StartPerson", "5");
  ini.WriteString("Neu", "a", "b");
  ini.UpdateFile();
  EXPECT_EQ(dir.Read("a.ini"),
            "; from another program\r\n[Fremd]\r\nX=1\r\n\r\n[Allgemein]\r\nTitel=Neu\r\nUnbekannt = bleibt \r\n"
            "StartPerson=5\r\n\r\n[Z]\r\nk=v\r\n[Neu]\r\na=b\r\n");
}

TEST_F(IniFileTest, UnchangedFileIsNotWritten) {
  dir.Write("a.ini", "[A]\r\nk=v\r\n");
  TIniFile ini(dir.File("a.ini"));
  // The key differs only in case and the value is equal, so no change is recorded and there is
  // nothing to write.
  ini.WriteString("A", "K", "v");
  EXPECT_FALSE(ini.Modified());
}

TEST_F(IniFileTest, BytesOutsideCodePage1252AndLongLinesSurviveARewrite) {
  const std::string longValue(100 * 1024, 'x');
  // 0x81 and 0x9D are undefined in 1252.
  const std::string original = "[A]\r\nOdd=\x81\x9D\xFC\r\nLong=" + longValue + "\r\n";
  dir.Write("a.ini", original);
  TIniFile ini(dir.File("a.ini"));
  EXPECT_EQ(ini.ReadString("A", "Long", "").size(), longValue.size());
  ini.WriteString("B", "k", "v");
  ini.UpdateFile();
  // Untouched lines are copied byte for byte, so the undefined bytes and the 100 KiB line come
  // back unchanged and only the new section is added.
  EXPECT_EQ(dir.Read("a.ini"), original + "[B]\r\nk=v\r\n");
}

TEST_F(IniFileTest, ValuesThatWouldNotReadBackAreQuoted) {
  TIniFile ini(dir.File("a.ini"));
  // Leading or trailing blanks and surrounding quotes would be stripped on reading, so these
  // values must be quoted when written.
  ini.WriteString("A", "Blank", " x ");
  ini.WriteString("A", "Quotes", "\"x\"");
  ini.WriteString("A", "Break", "a\r\nb");
  ini.WriteString("A", "Umlaut", "Zürich");
  ini.UpdateFile();
  const TIniFile again(dir.File("a.ini"));
  EXPECT_EQ(again.ReadString("A", "Blank", ""), " x ");
  EXPECT_EQ(again.ReadString("A", "Quotes", ""), "\"x\"");
  // A CR LF pair inside a value comes back as two blanks.
  EXPECT_EQ(again.ReadString("A", "Break", ""), "a  b");
  EXPECT_EQ(again.ReadString("A", "Umlaut", ""), "Zürich");
  // The ü is written as a single byte, so this file stays single-byte and gets no byte order mark.
  EXPECT_NE(dir.Read("a.ini").find("Umlaut=Z\xFCrich\r\n"), std::string::npos);
}

TEST_F(IniFileTest, UnencodableTextSwitchesTheFileToUtf8) {
  TIniFile ini(dir.File("a.ini"));
  ini.WriteString("A", "Ort", "Łódź");
  ini.UpdateFile();
  // Ł fits in no single byte, so the whole file is written as UTF-8 behind the UTF-8 byte order
  // mark, and reading it back skips the mark.
  EXPECT_EQ(dir.Read("a.ini"), "\xEF\xBB\xBF[A]\r\nOrt=Łódź\r\n");
  EXPECT_EQ(TIniFile(dir.File("a.ini")).ReadString("a", "ort", ""), "Łódź");
}

TEST_F(IniFileTest, EraseSectionAndSequencesOfKeys) {
  dir.Write("a.ini", "[L]\r\n0=a\r\n1=b\r\n[l]\r\n9=z\r\n[M]\r\nk=v\r\n");
  TIniFile ini(dir.File("a.ini"));
  EXPECT_EQ(ini.ReadSection("L"), (std::vector<std::string>{"0", "1"}));  // the first of two counts
  // Erasing matches names regardless of case and removes both [L] and [l], leaving only [M].
  ini.EraseSection("l");
  EXPECT_FALSE(ini.SectionExists("L"));
  EXPECT_TRUE(ini.SectionExists("m"));
  EXPECT_EQ(ini.ReadSections(), std::vector<std::string>{"M"});
}

TEST_F(IniFileTest, ReadOnlyDirectoryRaisesAndLeavesTheFileAlone) {
  ASSERT_EQ(::mkdir(dir.File("ro").c_str(), 0755), 0);
  dir.Write("ro/a.ini", "[A]\r\nk=v\r\n");
  ::chmod(dir.File("ro/a.ini").c_str(), 0444);
  ::chmod(dir.File("ro").c_str(), 0555);
  ::chmod(dir.Path().c_str(), 0755);
  const std::string path = dir.File("ro/a.ini");
  // The lambda returns true only if the file still reads and UpdateFile raises EInOutError whose
  // message names the path. The content check afterwards shows nothing was half written.
  EXPECT_TRUE(RunWithPermissions([&] {
    TIniFile ini(path);
    if (ini.ReadString("A", "k", "") != "v") return false;
    ini.WriteString("A", "k", "w");
    try {
      ini.UpdateFile();
      return false;
    } catch (const EInOutError& e) {
      return std::string(e.what()).find(path) != std::string::npos;
    }
  }));
  EXPECT_EQ(dir.Read("ro/a.ini"), "[A]\r\nk=v\r\n");
}

TEST_F(IniFileTest, UnreadableFileIsNeverOverwritten) {
  dir.Write("a.ini", "[A]\r\nk=v\r\n");
  ::chmod(dir.File("a.ini").c_str(), 0200);  // writable, not readable
  ::chmod(dir.Path().c_str(), 0777);
  const std::string path = dir.File("a.ini");
  // An unreadable file must report Readable() false, and UpdateFile must raise rather than replace
  // it with a file holding only the new key.
  EXPECT_TRUE(RunWithPermissions([&] {
    // The test directory belongs to root; let "nobody" own nothing but try.
    TIniFile ini(path);
    if (ini.Readable()) return false;
    ini.WriteString("A", "k", "w");
    try {
      ini.UpdateFile();
      return false;
    } catch (const EInOutError&) {
      return true;
    }
  }));
  ::chmod(dir.File("a.ini").c_str(), 0644);
  // Read permission is given back first so the old content can be compared.
  EXPECT_EQ(dir.Read("a.ini"), "[A]\r\nk=v\r\n");
}
