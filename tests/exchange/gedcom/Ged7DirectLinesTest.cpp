// The GEDCOM 7.0 export writes the common lines of persons and families in
// their 7.0 form straight; every other line goes as 5.5 and is converted.
// Both ways must give the same file and the same messages, whatever stands
// before a line written straight (a note made of lines 7.0 does not allow,
// a child's lines, a gathered address, an extension, a text that needs
// converting).
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "db/KeptLines.h"
#include "exchange/gedcom/Ged7Export.h"
#include "exchange/gedcom/GedExport.h"
#include "exchange/gedcom/GedImport.h"
#include "tests/core/CaseName.h"
#include "tests/exchange/gedcom/ExchangeTestSupport.h"
#include "tests/exchange/gedcom/GedImportTestSupport.h"

namespace fs = std::filesystem;

namespace {

// The 7.0 file of the database and the messages of its writing.
struct TSeven {
  std::string bytes;
  std::vector<std::string> messages;
};

TSeven ExportSeven(TAhnenDB& db, bool direct) {
  TGedExportOptions options;
  options.Gedcom7 = true;
  options.Charset = TGedEncoding::Utf8;
  TRecordedImport progress;
  std::ostringstream out;
  TGedExportRun run(db, out, options, progress);
  TGed7Writer seven(out, {}, [&](const std::string& m) { progress.AddMessage(m); });
  run.WriteAs7(&seven, direct);
  run.WriteHeader("seven.ged");
  run.WriteIndividuals();
  run.WriteFamilies();
  run.WriteParentPairFamilies();
  run.WriteTrailer();
  seven.Finish();
  TSeven written{out.str(), progress.messages};
  // The header's date is the day of the export: two runs may straddle midnight.
  const std::size_t date = written.bytes.find("\r\n1 DATE ");
  const std::size_t record = written.bytes.find("\r\n0 @");
  if (date != std::string::npos && date < record)
    written.bytes.erase(date, written.bytes.find("\r\n", date + 2) - date);
  return written;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const std::string& l : lines) all += l + "\n";
  return all;
}

// Where two files part: the first line that differs in each, with its
// number; empty when they are the same. A big file's difference stays short.
std::string FirstDifference(const std::string& a, const std::string& b) {
  if (a == b) return {};
  std::istringstream one(a), two(b);
  std::string x, y;
  for (int n = 1;; ++n) {
    const bool more = static_cast<bool>(std::getline(one, x)), further = static_cast<bool>(std::getline(two, y));
    if (!more && !further) return "line endings";
    if (x != y || more != further) return "line " + std::to_string(n) + ": \"" + x + "\" / \"" + y + "\"";
  }
}

class Ged7DirectLinesTest : public GedImportTest {
 protected:
  // Written straight and converted: the same bytes and messages, returned.
  std::string BothWaysAlike() {
    const TSeven direct = ExportSeven(db(), true), converted = ExportSeven(db(), false);
    EXPECT_EQ(FirstDifference(direct.bytes, converted.bytes), "");
    EXPECT_EQ(Joined(direct.messages), Joined(converted.messages));
    return direct.bytes;
  }
  void EmptyTables() {
    for (TableId id : AllTables()) db().Connection().Exec("DELETE FROM " + TableDef(id).Qualified());
    ClearKeptLines(db());
  }
};

struct TDirectCase {
  const char* name;
  const char* body;     // 5.5 records, "\n" between the lines
  const char* written;  // lines the 7.0 file holds one after another, "\n" between them
};

const TDirectCase kCases[] = {
    {"at signs in name, fact, place, source and note",
     "0 @I1@ INDI\n1 NAME Ha@@ns /Mei@@er/\n1 OCCU Bauer @@ Hof\n1 BIRT\n2 DATE 1900\n2 PLAC B@@rn\n"
     "2 SOUR Kirchen@@buch\n1 NOTE @@ am Anfang\n2 CONT ein @@ darin",
     "1 NAME Ha@ns /Mei@er/\n1 SEX U\n1 BIRT\n2 DATE 1900\n2 PLAC B@rn\n2 SOUR @Q1@\n1 OCCU Bauer @ Hof\n"
     "1 NOTE @@ am Anfang\n2 CONT ein @ darin"},
    {"a line 7.0 does not allow below a fact, then a note and the change date",
     "0 @I1@ INDI\n1 NAME Hans /Muster/\n1 DEAT\n2 DATE 1970\n1 OCCU Bauer\n2 RIN 17\n2 DATE 1920\n"
     "1 NOTE Danach\n1 CHAN\n2 DATE 5 MAR 2020",
     "1 OCCU Bauer\n2 NOTE RIN 17\n2 DATE 1920\n1 NOTE Danach\n1 CHAN\n2 DATE 5 MAR 2020"},
    {"lines below a child's CHIL line, then the marriage",
     "0 @I1@ INDI\n1 NAME Hans /Muster/\n1 SEX M\n1 FAMS @F1@\n0 @I2@ INDI\n1 NAME Anna /Meier/\n1 SEX F\n"
     "1 FAMS @F1@\n0 @I3@ INDI\n1 NAME Fritz /Muster/\n1 FAMC @F1@\n0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n"
     "1 CHIL @I3@\n2 _FREL adopted\n2 NOTE Pflegekind\n1 MARR\n2 DATE 2 MAY 1925\n2 PLAC Bern",
     "1 MARR\n2 DATE 2 MAY 1925\n2 PLAC Bern"},
    {"a name with lines below it, then the sex",
     "0 @I1@ INDI\n1 NAME Hans /Muster/\n2 NICK Hänsel\n2 ROMN Hans\n2 SOUR Taufbuch\n1 SEX M\n1 BIRT\n"
     "2 DATE ABT 1900",
     "1 NAME Hans /Muster/\n2 NICK Hänsel"},
    {"no name at all, a fact kept with its lines and an identifier",
     "0 @I1@ INDI\n1 SEX F\n1 RELI ev\n2 PLAC Bern\n2 DATE 1930\n1 REFN 12\n1 REFN A7\n2 TYPE Kartei\n"
     "1 NOTE Nur eine Notiz",
     "0 @I1@ INDI\n1 SEX F"},
    {"dates 7.0 cannot say, in a person and a family",
     "0 @I1@ INDI\n1 NAME Hans /Muster/\n1 SEX M\n1 BIRT\n2 DATE ABT 1715/16\n1 DEAT\n2 DATE BET 1780 AND 1790\n"
     "1 BURI\n2 DATE INT 1790 (im Frühjahr)\n1 FAMS @F1@\n0 @I2@ INDI\n1 NAME Anna /Meier/\n1 SEX F\n1 FAMS @F1@\n"
     "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 MARR\n2 DATE FROM 1740 TO 1741\n1 DIV\n2 DATE @#DJULIAN@ 1750",
     "1 BURI\n2 DATE 1790\n3 PHRASE im Frühjahr"},
    {"address, telephone, association and media between the common lines",
     "0 @I1@ INDI\n1 NAME Hans /Muster/\n1 SEX M\n1 ADDR Hauptstrasse 1\n2 CITY Zürich\n1 PHON 044 123\n"
     "1 ASSO @I2@\n2 RELA Pate\n1 OBJE\n2 FILE bild.jpg\n2 TITL Bild\n1 SOUR Familienbuch\n1 NOTE Danach\n"
     "0 @I2@ INDI\n1 NAME Anna /Meier/\n1 SEX F",
     "2 ROLE GODP"},
    {"the program's own extensions, then notes",
     "0 @I1@ INDI\n1 NAME Hans /Muster/\n1 SEX M\n1 _LEBENSORT Zürich\n1 _BUERGERORT Glarus\n1 _HEIRATNAME Meier\n"
     "1 _DIVERSES\n2 TITL Militär\n2 NOTE Füsilier\n1 NOTE Am Ende",
     "1 _LEBENSORT Zürich\n1 _BUERGERORT Glarus"},
    {"change dates exact and not",
     "0 @I1@ INDI\n1 NAME Hans /Muster/\n1 SEX M\n1 CHAN\n2 DATE 5 MAR 2020\n0 @I2@ INDI\n1 NAME Anna /Meier/\n"
     "1 SEX F\n1 CHAN\n2 DATE MAR 2020",
     "1 CHAN\n2 DATE 5 MAR 2020"},
};

class Ged7DirectLines : public Ged7DirectLinesTest, public ::testing::WithParamInterface<TDirectCase> {};

TEST_P(Ged7DirectLines, AreTheConvertedOnes) {
  const TDirectCase& c = GetParam();
  ASSERT_TRUE(Import(Ged(std::string(c.body) + "\n")).started);
  std::string bytes = BothWaysAlike();
  for (std::size_t at = bytes.find("\r\n"); at != std::string::npos; at = bytes.find("\r\n", at)) bytes.replace(at, 2, "\n");
  EXPECT_NE(bytes.find(std::string("\n") + c.written + "\n"), std::string::npos) << bytes;
}

INSTANTIATE_TEST_SUITE_P(Cases, Ged7DirectLines, ::testing::ValuesIn(kCases), NameCases(&TDirectCase::name));

// The sample family, the GEDCOM 7 test files and every file of the 5.5
// corpus, each read and written both ways.
TEST_F(Ged7DirectLinesTest, EveryFileIsWrittenAlikeBothWays) {
  for (const std::string& file : SampleAndGedcom7Files()) {
    SCOPED_TRACE(file);
    EmptyTables();
    TGedImport import(file);
    ASSERT_TRUE(import.Run(progress, &namer).started);
    EXPECT_NE(BothWaysAlike().find("\r\n0 TRLR\r\n"), std::string::npos);
  }
  if (!fs::is_directory(CorpusDir())) GTEST_SKIP() << "the GEDCOM corpus is not at " << CorpusDir();
  for (const std::string& file : CorpusFiles()) {
    SCOPED_TRACE(file);
    EmptyTables();
    ASSERT_TRUE(ImportFile(file).started);
    EXPECT_NE(BothWaysAlike().find("\r\n0 TRLR\r\n"), std::string::npos);
  }
}

}  // namespace
