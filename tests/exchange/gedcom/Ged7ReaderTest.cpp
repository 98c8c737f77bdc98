#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "exchange/gedcom/Ged7Reader.h"
#include "exchange/gedcom/GedcomReader.h"
#include "tests/core/CaseName.h"
#include "tests/exchange/gedcom/ExchangeTestSupport.h"

namespace fs = std::filesystem;

namespace {

// The tree with each line's number: the messages of the import name them.
void DumpNumbered(const TGedLine& l, std::string& out) {
  out += std::to_string(l.line) + ": " + std::to_string(l.level) + " " + l.xref + "|" + l.tag + "|" + l.value + "\n";
  for (const TGedLine& c : l.children) DumpNumbered(c, out);
}

struct TRead {
  std::string tree;
  std::vector<std::string> problems;
  bool failed = false;
};

template <class Reader>
TRead ReadFile(const std::string& path) {
  TRead read;
  Reader reader(path, [&read](const TGedProblem& p) { read.problems.push_back(p.text); });
  for (TGedRecord r; reader.Next(r);) DumpNumbered(r, read.tree);
  if constexpr (std::is_same_v<Reader, TGed7Reader>) read.failed = reader.Failed();
  return read;
}

struct TCase {
  const char* label;
  std::string bytes;
  bool quick;  // read without anything TGedReader must report or repair
};

const TCase kCases[] = {
    {"Lf", "0 HEAD\n1 GEDC\n2 VERS 7.0\n0 @I1@ INDI\n1 NAME Hans /Muster/\n1 BIRT\n2 DATE 1 JAN 1900\n0 TRLR\n", true},
    {"CrLf", "0 HEAD\r\n0 @I1@ INDI\r\n1 NAME Hans\r\n0 TRLR\r\n", true},
    {"Cr", "0 HEAD\r0 @I1@ INDI\r1 NAME Hans\r0 TRLR\r", true},
    // An empty line between: the line numbers after it count it.
    {"LfCr", "0 HEAD\n\r0 @I1@ INDI\n\r1 NAME Hans\n\r0 TRLR\n\r", true},
    {"BlankLines", "0 HEAD\n\n   \n\t\n1 SOUR x\n0 TRLR\n", true},
    {"TabsAndBlanks", "  0 HEAD\n1\tSOUR\tx\n\t0   @I1@   INDI\n 1  NAME Hans\n0 TRLR\n", true},
    {"SecondBlankBelongsToTheValue", "0 @I1@ INDI\n1 NAME  Hans \n0 TRLR\n", true},
    {"TabAtTheEnd", "0 @I1@ INDI\n1 NAME Hans\t\n0 TRLR\n", true},
    {"CrLfLfBecomesAnEmptyLine", "0 HEAD\r\n\n0 TRLR\r\n", true},
    {"CtrlZAtTheEnd", "0 HEAD\r\n0 TRLR\r\n\x1A", true},
    {"ConcAndCont", "0 @N1@ NOTE Hans \n1 CONC ruedi\n1 CONT zweite\n1 CONT\n1 CONC  x\n1 CONT \n0 TRLR\n", true},
    {"ContBelowSubordinates", "0 @I1@ INDI\n1 NOTE a\n2 CONT b\n2 SOUR s\n3 CONC t\n1 SEX F\n0 TRLR\n", true},
    {"LowerCaseTags", "0 @N1@ note a\n1 conc b\n0 trlr\n", true},
    {"LevelWithLeadingZero", "0 HEAD\n01 SOUR x\n0 TRLR\n", true},
    {"PointerValueAndAtSigns", "0 @F1@ FAM\n1 HUSB @I1@\n1 NOTE @@me and @you\n0 TRLR\n", true},
    {"Utf8WithoutCharLine", "0 HEAD\n0 @I1@ INDI\n1 NAME J\xC3\xBCrg /M\xC3\xBCller/\n0 TRLR\n", true},
    {"Utf8WithByteOrderMark", "\xEF\xBB\xBF" "0 HEAD\n0 @I1@ INDI\n1 NAME J\xC3\xBCrg\n0 TRLR\n", true},
    {"AnsiByteInUtf8", "0 HEAD\n1 CHAR UTF-8\n0 @I1@ INDI\n1 NAME J\xFCrg\n0 TRLR\n", true},
    {"LevelJump", "0 @I1@ INDI\n1 BIRT\n3 DATE 1900\n0 TRLR\n", false},
    {"LevelJumpBelowRecord", "0 @I1@ INDI\n2 NAME X\n0 TRLR\n", false},
    {"NulByte", std::string("0 HEAD\n1 SO\0UR x\n0 TRLR\n", 22), false},
    {"MissingTrailer", "0 HEAD\n0 @I1@ INDI\n1 NAME A\n", false},
    {"TruncatedLastLine", "0 HEAD\n0 @I1@ INDI\n1 NAME Hans\n0 TRLR", false},
    {"LineWithoutTag", "0 HEAD\n1\n0 TRLR\n", false},
    {"LevelAndBlankWithoutTag", "0 HEAD\n1 \n0 TRLR\n", false},
    {"XrefWithoutTag", "0 @I1@\n0 TRLR\n", false},
    {"NotANumber", "0 HEAD\nHEAD FOO\n0 TRLR\n", false},
    {"LinesBeforeTheFirstRecord", "1 SOUR X\n0 HEAD\n0 TRLR\n", false},
    {"RecordsAfterTheTrailer", "0 HEAD\n0 TRLR\n0 @I1@ INDI\n", false},
    {"UnterminatedXref", "0 @I1 INDI\n0 TRLR\n", false},
    {"XrefWithABlank", "0 @NoTe ref@ NOTE mixed\n0 TRLR\n", false},
    {"XrefGluedToTheTag", "0 @I1@INDI\n0 TRLR\n", false},
    {"EmptyFile", "", false},
};

class Ged7ReaderCaseTest : public ::testing::TestWithParam<TCase> {};

}  // namespace

// The quick reading gives what TGedReader gives, or gives up where
// TGedReader has something to report.
TEST_P(Ged7ReaderCaseTest, ReadsAsTheReaderOrGivesUp) {
  const TCase& c = GetParam();
  TScratchDir dir;
  dir.Write("f.ged", c.bytes);
  const TRead quick = ReadFile<TGed7Reader>(dir.File("f.ged"));
  const TRead full = ReadFile<TGedReader>(dir.File("f.ged"));
  EXPECT_EQ(quick.failed, !c.quick);
  if (!c.quick) return;
  EXPECT_FALSE(full.tree.empty());
  EXPECT_EQ(quick.tree, full.tree);
  EXPECT_EQ(quick.problems, full.problems);
}

INSTANTIATE_TEST_SUITE_P(Table, Ged7ReaderCaseTest, ::testing::ValuesIn(kCases), NameCases(&TCase::label));

TEST(Ged7ReaderTest, GivesUpBelowTheDepthTheReaderCuts) {
  std::string bytes = "0 @I1@ INDI\n";
  for (int level = 1; level <= 150; ++level) bytes += std::to_string(level) + " _X v\n";
  bytes += "0 TRLR\n";
  TScratchDir dir;
  dir.Write("deep.ged", bytes);
  EXPECT_TRUE(ReadFile<TGed7Reader>(dir.File("deep.ged")).failed);
}

// The shared test files, 7.0 and 5.5: every file the quick reading takes
// gives the reader's records and reports.
TEST(Ged7ReaderTest, SharedFilesReadAsTheReaderReadsThem) {
  std::vector<std::string> files;
  if (fs::is_directory(Gedcom7Dir()))
    for (const auto& e : fs::directory_iterator(Gedcom7Dir()))
      if (e.path().extension() == ".ged") files.push_back(e.path().string());
  if (fs::is_directory(CorpusDir()))
    for (const std::string& f : CorpusFiles()) files.push_back(CorpusDir() + "/" + f);
  if (files.empty()) GTEST_SKIP() << "the shared GEDCOM files are not at " << Gedcom7Dir() << " nor " << CorpusDir();
  int quick = 0;
  for (const std::string& f : files) {
    const TRead read = ReadFile<TGed7Reader>(f);
    if (read.failed) continue;
    ++quick;
    const TRead full = ReadFile<TGedReader>(f);
    EXPECT_EQ(read.tree, full.tree) << f;
    EXPECT_EQ(read.problems, full.problems) << f;
  }
  EXPECT_GT(quick, 0);
}
