// Sources and citations through a GEDCOM file: a table of citations in every
// place a record gives them (pointer and inline sources; page, quality,
// date, text, note and medium of a citation; a repository with its call
// number; below a name, an event, a fact, an association, a child link, a
// marriage and the family), each imported and exported again as 5.5 and as
// 7.0, the exported lines in their place; one source cited three times is
// one record; a title the register has already; the torture file's
// citations in their places.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>

#include "db/Citations.h"
#include "db/SourceRegister.h"
#include "exchange/gedcom/GedExport.h"
#include "exchange/gedcom/GedSourceRegister.h"
#include "tests/core/CaseName.h"
#include "tests/exchange/gedcom/ExchangeTestSupport.h"
#include "tests/exchange/gedcom/Ged7Grammar.h"
#include "tests/exchange/gedcom/GedImportTestSupport.h"

namespace {

using Lines = std::vector<std::string>;

class GedSourceCitationsTest : public GedImportTest {};

// Anna, child of Otto and Eva, whose family is a marriage; one source record.
std::string File(const std::string& person, const std::string& family, const std::string& records) {
  return "0 @I1@ INDI\n1 NAME Anna /Muster/\n" + person +
         "0 @I2@ INDI\n1 NAME Otto /Muster/\n1 SEX M\n0 @I3@ INDI\n1 NAME Eva /Meier/\n1 SEX F\n"
         "0 @F1@ FAM\n1 HUSB @I2@\n1 WIFE @I3@\n1 CHIL @I1@\n" +
         family + "0 @S1@ SOUR\n1 TITL Kirchenbuch Pagan\n" + records;
}

struct TCitationCase {
  const char* name;
  const char* person;  // lines right below Anna's NAME line
  const char* family;  // lines of the family
  const char* records;
  // Blocks of lines each export holds (the 5.5 export writes a blank
  // after a tag without value). Sources are numbered by their titles.
  Lines in55, in7;
};

const TCitationCase kCases[] = {
    {"page date text and quality below an event",
     "1 BIRT\n2 DATE 1900\n2 SOUR @S1@\n3 PAGE S. 12\n3 DATA\n4 DATE 3 MAR 1900\n4 TEXT Taufeintrag\n3 QUAY 3\n",
     "",
     "",
     {"1 BIRT \n2 DATE 1900\n2 SOUR @Q1@\n3 PAGE S. 12\n3 DATA \n4 DATE 3 MAR 1900\n4 TEXT Taufeintrag\n3 QUAY 3\n",
      "0 @Q1@ SOUR \n1 TITL Kirchenbuch Pagan\n"},
     {"1 BIRT\n2 DATE 1900\n2 SOUR @Q1@\n3 PAGE S. 12\n3 DATA\n4 DATE 3 MAR 1900\n4 TEXT Taufeintrag\n3 QUAY 3\n",
      "0 @Q1@ SOUR\n1 TITL Kirchenbuch Pagan\n"}},
    {"note and medium of a citation",
     "1 DEAT\n2 SOUR @S1@\n3 NOTE Schwer lesbar\n3 OBJE\n4 FILE scan.jpg\n",
     "",
     "",
     {"1 DEAT \n2 SOUR @Q1@\n3 OBJE \n4 FORM jpg\n4 FILE scan.jpg\n3 NOTE Schwer lesbar\n"},
     {"1 DEAT\n2 SOUR @Q1@\n3 OBJE @MED1@\n3 NOTE Schwer lesbar\n", "0 @MED1@ OBJE\n1 FILE "}},
    {"two citations of one event, one inline",
     "1 BURI\n2 SOUR @S1@\n3 PAGE 8\n2 SOUR Grabstein\n",
     "",
     "",
     {"1 BURI \n2 SOUR @Q2@\n3 PAGE 8\n2 SOUR @Q1@\n", "0 @Q1@ SOUR \n1 TITL Grabstein\n"},
     {"1 BURI\n2 SOUR @Q2@\n3 PAGE 8\n2 SOUR @Q1@\n", "0 @Q1@ SOUR\n1 TITL Grabstein\n"}},
    {"inline source with its lines and text",
     "1 SOUR Familienbibel Meier\n2 CONT zweite Seite\n2 TEXT Abschrift\n",
     "",
     "",
     {"1 SOUR @Q1@\n2 DATA \n3 TEXT Abschrift\n",
      "0 @Q1@ SOUR \n1 TITL Familienbibel Meier\n2 CONT zweite Seite\n1 ABBR Familienbibel Meier\n"},
     {"1 SOUR @Q1@\n2 DATA\n3 TEXT Abschrift\n",
      "0 @Q1@ SOUR\n1 TITL Familienbibel Meier\n2 CONT zweite Seite\n1 ABBR Familienbibel Meier\n"}},
    {"source with repository and call number",
     "1 SOUR @S2@\n2 PAGE Nr. 4\n",
     "",
     "0 @S2@ SOUR\n1 TITL Zivilstandsregister Bern\n1 ABBR ZSR Bern\n1 AUTH Kanton Bern\n1 PUBL Bern 1876\n"
     "1 TEXT Eintrag\n1 REPO @R7@\n2 CALN B 12/4\n1 NOTE Lücken 1880\n"
     "0 @R7@ REPO\n1 NAME Staatsarchiv Bern\n1 ADDR Falkenplatz 4\n2 CONT 3012 Bern\n",
     {"1 SOUR @Q2@\n2 PAGE Nr. 4\n",
      "0 @Q2@ SOUR \n1 TITL Zivilstandsregister Bern\n1 ABBR ZSR Bern\n1 AUTH Kanton Bern\n1 PUBL Bern 1876\n"
      "1 TEXT Eintrag\n1 REPO @R1@\n2 CALN B 12/4\n1 NOTE Lücken 1880\n",
      "0 @R1@ REPO \n1 NAME Staatsarchiv Bern\n1 ADDR Falkenplatz 4\n2 CONT 3012 Bern\n"},
     {"1 SOUR @Q2@\n2 PAGE Nr. 4\n",
      "0 @Q2@ SOUR\n1 TITL Zivilstandsregister Bern\n1 ABBR ZSR Bern\n1 AUTH Kanton Bern\n1 PUBL Bern 1876\n"
      "1 TEXT Eintrag\n1 REPO @R1@\n2 CALN B 12/4\n1 NOTE Lücken 1880\n",
      "0 @R1@ REPO\n1 NAME Staatsarchiv Bern\n1 ADDR Falkenplatz 4\n2 CONT 3012 Bern\n"}},
    {"citation of the name",
     "2 SOUR @S1@\n3 PAGE 4\n",
     "",
     "",
     {"1 NAME Anna /Muster/\n2 SOUR @Q1@\n3 PAGE 4\n1 SEX U\n"},
     {"1 NAME Anna /Muster/\n2 SOUR @Q1@\n3 PAGE 4\n1 SEX U\n"}},
    {"citation of an occupation",
     "1 OCCU Bäuerin\n2 SOUR @S1@\n3 PAGE 3\n",
     "",
     "",
     {"1 OCCU Bäuerin\n2 SOUR @Q1@\n3 PAGE 3\n"},
     {"1 OCCU Bäuerin\n2 SOUR @Q1@\n3 PAGE 3\n"}},
    {"citation of an association",
     "1 ASSO @I2@\n2 RELA Firmpate\n2 SOUR @S1@\n3 PAGE 7\n",
     "",
     "",
     {"1 ASSO @I2@\n2 RELA Firmpate\n2 SOUR @Q1@\n3 PAGE 7\n"},
     {"1 ASSO @I2@\n2 ROLE OTHER\n3 PHRASE Firmpate\n2 SOUR @Q1@\n3 PAGE 7\n"}},
    // 7.0 has no citation below a child link: there it is the person's.
    {"citation of the child link",
     "1 FAMC @F1@\n2 SOUR @S1@\n3 PAGE 9\n",
     "",
     "",
     {"1 FAMC @F1@\n2 SOUR @Q1@\n3 PAGE 9\n"},
     {"1 FAMC @F1@\n1 SOUR @Q1@\n2 PAGE 9\n"}},
    {"citations of marriage divorce and family",
     "",
     "1 MARR\n2 DATE 1890\n2 SOUR @S1@\n3 PAGE 5\n1 DIV\n2 SOUR @S1@\n3 QUAY 1\n1 SOUR @S1@\n2 PAGE 6\n",
     "",
     {"1 MARR \n2 DATE 1890\n2 SOUR @Q1@\n3 PAGE 5\n1 DIV \n2 SOUR @Q1@\n3 QUAY 1\n1 SOUR @Q1@\n2 PAGE 6\n"},
     {"1 MARR\n2 DATE 1890\n2 SOUR @Q1@\n3 PAGE 5\n1 DIV\n2 SOUR @Q1@\n3 QUAY 1\n1 SOUR @Q1@\n2 PAGE 6\n"}},
};

class GedCitationLines : public GedSourceCitationsTest, public ::testing::WithParamInterface<TCitationCase> {};

TEST_P(GedCitationLines, ComeBackInTheirPlace) {
  const TCitationCase& c = GetParam();
  Import(Ged(File(c.person, c.family, c.records)));
  const std::string five = Exported(false);
  for (const std::string& block : c.in55)
    EXPECT_NE(five.find("\n" + block), std::string::npos) << block << "---\n" << five;
  const std::string seven = Exported(true);
  for (const std::string& block : c.in7)
    EXPECT_NE(seven.find("\n" + block), std::string::npos) << block << "---\n" << seven;
  EXPECT_EQ(Ged7GrammarFaults(seven), "") << seven;
  // Read back into a new database, each export is written again line for line.
  NewDatabase("five");
  Import(five);
  EXPECT_EQ(Exported(false), five);
  NewDatabase("seven");
  Import(seven);
  EXPECT_EQ(Exported(true), seven);
}

INSTANTIATE_TEST_SUITE_P(Citations, GedCitationLines, ::testing::ValuesIn(kCases), NameCases(&TCitationCase::name));

TEST_F(GedSourceCitationsTest, OneSourceCitedThreeTimesIsOneRecordWithThreeCitations) {
  Import(Ged(File("1 BIRT\n2 SOUR @S1@\n3 PAGE 1\n1 DEAT\n2 SOUR @S1@\n3 PAGE 2\n1 SOUR @S1@\n2 PAGE 3\n", "", "")));
  const auto sources = AllSources(db());
  ASSERT_EQ(sources.size(), 1u);
  EXPECT_EQ(sources[0].title, "Kirchenbuch Pagan");
  EXPECT_EQ(CitationCounts(db()), (std::map<int, int>{{sources[0].id, 3}}));
  const auto anna = Person("Anna");
  EXPECT_EQ(anna->GeburtQuelle, "Kirchenbuch Pagan: 1");
  EXPECT_EQ(anna->TodQuelle, "Kirchenbuch Pagan: 2");
  const std::string five = Exported(false);
  EXPECT_EQ(five.find("0 @Q1@ SOUR"), five.rfind("0 @Q1@ SOUR")) << five;
  EXPECT_EQ(five.find("0 @Q2@"), std::string::npos) << five;
}

TEST_F(GedSourceCitationsTest, ASourceTextLongerThanTheOldFieldsIsKeptWhole) {
  const std::string title = "Kirchenbuch der evangelisch-reformierten Kirchgemeinde Oberdiessbach, Band 3";
  const std::string page = "Taufen 1750-1790, Seite 112, Eintrag 14 (am Rand ein Vermerk des Pfarrers)";
  Import(Ged(File("1 CHR\n2 SOUR " + title + "\n3 PAGE " + page + "\n", "", "")));
  EXPECT_EQ(Person("Anna")->TaufeQuelle, title + ": " + page);
  EXPECT_FALSE(Said("länger als das Feld"));
  EXPECT_NE(Exported(false).find("3 PAGE " + page + "\n"), std::string::npos);
}

// A citation's date typed in the editor as Germans write it goes out in the
// standard's words, in 5.5 and 7.0; one the file gave, or that is no plain
// date, goes out as it is.
TEST_F(GedSourceCitationsTest, ACitationDateTypedInGermanGoesOutInTheStandardsWords) {
  Import(Ged(File("1 BIRT\n2 SOUR @S1@\n3 PAGE 1\n1 DEAT\n2 SOUR @S1@\n3 PAGE 2\n3 DATA\n4 DATE ABT 1790\n", "", "")));
  std::unique_ptr<TPersonDetail> anna = Person("Anna");
  std::vector<TCitation> birth = ReadCitations(db(), PersonSource(anna->Id, TSourceField::GeburtQuelle));
  ASSERT_EQ(birth.size(), 1u);
  birth[0].date = "14.01.1750";
  anna->Citations.push_back({TSourceField::GeburtQuelle, birth});
  db().update(*anna);
  for (bool seven : {false, true}) {
    const std::string out = Exported(seven);
    const std::string data = seven ? "3 DATA\n" : "3 DATA \n";  // 5.5 writes an empty value with its blank
    EXPECT_NE(out.find("3 PAGE 1\n" + data + "4 DATE 14 JAN 1750\n"), std::string::npos) << out;
    EXPECT_NE(out.find("3 PAGE 2\n" + data + "4 DATE ABT 1790\n"), std::string::npos) << out;
    if (seven) EXPECT_EQ(Ged7GrammarFaults(out), "");
  }
}

// A title the register has: the same source when the rest agrees or the
// record there holds its title alone, else one of its own.
struct TClashCase {
  const char* name;
  TSourceRecord there, read;
  const char* title;   // the read one's after registering
  bool same;           // it is the record there
  const char* author;  // the record there afterwards
};

TSourceRecord Record(const char* title, const char* author, const char* full = "") {
  TSourceRecord r;
  r.title = title;
  r.author = author;
  r.fullTitle = full;
  return r;
}

const TClashCase kClashes[] = {
    {"the same", Record("KB Bern", "Pfarrer"), Record("kb bern", "Pfarrer"), "KB Bern", true, "Pfarrer"},
    {"title only there", Record("KB Bern", ""), Record("KB Bern", "Pfarrer", "Kirchenbuch Bern"), "KB Bern", true,
     "Pfarrer"},
    {"other author", Record("KB Bern", "Pfarrer"), Record("KB Bern", "Sigrist"), "KB Bern (2)", false, "Pfarrer"},
    {"full title as title", Record("KB Bern", "", "KB Bern"), Record("KB Bern", ""), "KB Bern", true, ""},
};

class GedSourceClash : public GedSourceCitationsTest, public ::testing::WithParamInterface<TClashCase> {};

TEST_P(GedSourceClash, GivesTheSameRecordOrOneOfItsOwn) {
  const TClashCase& c = GetParam();
  TSourceRecord there = c.there;
  InsertSource(db(), there);
  TSourceRecord read = c.read;
  RegisterSource(db(), read);
  EXPECT_EQ(read.title, c.title);
  EXPECT_EQ(read.id == there.id, c.same);
  EXPECT_EQ(GetSource(db(), there.id)->author, c.author);
  // Registered again, it finds itself.
  TSourceRecord again = c.read;
  RegisterSource(db(), again);
  EXPECT_EQ(again.id, read.id);
}

INSTANTIATE_TEST_SUITE_P(Titles, GedSourceClash, ::testing::ValuesIn(kClashes), NameCases(&TClashCase::name));

TEST_F(GedSourceCitationsTest, TwoRecordsOfOneTitleInAFileStayTwo) {
  Import(Ged(File("1 SOUR @S1@\n1 SOUR @S2@\n", "", "0 @S2@ SOUR\n1 TITL Kirchenbuch Pagan\n1 AUTH Sigrist\n")));
  EXPECT_EQ(Person("Anna")->Quelle, "Kirchenbuch Pagan; Kirchenbuch Pagan (2)");
  EXPECT_EQ(GetSource(db(), FindSource(db(), "Kirchenbuch Pagan (2)"))->author, "Sigrist");
}

}  // namespace

namespace {

// Each line of a citation (the SOUR line and every line below it) of the
// records of persons and families, as "record > path = value": a person by
// its first name line, a family by its partners' names, a pointer to a
// source by the source's title, one to a note by its text. Line for line,
// so that a file's lines can be found in another's.
std::multiset<std::string> CitationLines(const std::vector<TGedRecord>& records) {
  std::map<std::string, std::string> names, titles;
  for (const TGedRecord& r : records) {
    if (r.Is("INDI")) names[r.xref] = r.ChildValue("NAME");
    if (r.Is("SOUR")) titles[r.xref] = r.ChildValue("TITL").empty() ? r.ChildValue("ABBR") : r.ChildValue("TITL");
    if (r.Is("NOTE")) titles[r.xref] = r.value;
  }
  std::multiset<std::string> out;
  const std::function<void(const TGedLine&, const std::string&, bool)> walk = [&](const TGedLine& l,
                                                                                  const std::string& path, bool in) {
    const bool cited = in || l.Is("SOUR");
    const std::string here = path + " > " + l.tag;
    const bool pointer = (l.Is("SOUR") || l.Is("NOTE")) && titles.count(l.value);
    if (cited) out.insert(here + " = " + (pointer ? titles[l.value] : l.value));
    for (const TGedLine& c : l.children) walk(c, here, cited);
  };
  for (const TGedRecord& r : records) {
    std::string key;
    if (r.Is("INDI")) key = "INDI " + names[r.xref];
    else if (r.Is("FAM")) key = "FAM " + names[r.ChildValue("HUSB")] + " + " + names[r.ChildValue("WIFE")];
    else continue;
    for (const TGedLine& c : r.children) walk(c, key, false);
  }
  return out;
}

}  // namespace

// What of a citation does not come back where it stood, and why.
bool KnownNotInPlace(const std::string& line) {
  // The facts written back with their citations; the others are kept as
  // free-form entries or in the comment, written back otherwise.
  static const char* const kPlaced[] = {"SOUR", "NAME", "BIRT", "DEAT", "BURI", "MARR", "DIV",
                                        "ASSO", "FAMC", "FAMS", "OCCU", "EDUC", "RELI"};
  const std::size_t first = line.find(" > ") + 3;
  const std::string fact = line.substr(first, line.find(' ', first) - first);
  bool placed = false;
  for (const char* tag : kPlaced) placed = placed || fact == tag;
  static const char* const kKept[] = {
      " > SOUR > EVEN",     // the event cited: in the citation's note
      " > SOUR > OBJE > ",  // of a medium the citation keeps the file only
      " > PLAC > SOUR",     // below the place it is the event's
  };
  for (const char* part : kKept)
    if (line.find(part) != std::string::npos) return true;
  // The text of a source given in place is the citation's (DATA, TEXT).
  if (line.find(" > SOUR > TEXT = ") != std::string::npos) return true;
  return !placed;
}

// The torture file's citations, read and written again: those the register
// holds come back in their place; the figure goes to the test's output.
TEST_F(GedSourceCitationsTest, TheTortureFilesCitationsComeBackInTheirPlace) {
  const std::string path = CorpusDir() + "/torture/TGC55C.ged";
  if (!std::filesystem::exists(path)) GTEST_SKIP() << "the GEDCOM corpus is not at " << CorpusDir();
  std::ifstream in(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ImportFile("torture/TGC55C.ged");
  TProblems problems;
  const std::multiset<std::string> before = CitationLines(ReadAll(bytes, problems));
  std::multiset<std::string> after = CitationLines(ReadAll(Exported(false), problems));
  std::size_t back = 0;
  std::string missing;
  for (const std::string& line : before) {
    auto found = after.find(line);
    // A note the citation's other lines were added to (an event cited, say).
    if (found == after.end() && line.find(" > SOUR > NOTE = ") != std::string::npos)
      found = std::find_if(after.begin(), after.end(), [&](const std::string& a) { return a.rfind(line, 0) == 0; });
    if (found != after.end()) {
      after.erase(found);
      ++back;
    } else if (!KnownNotInPlace(line)) {
      missing += line + "\n";
    }
  }
  std::cout << "TGC55C: " << back << " of " << before.size() << " citation lines back in their place\n";
  EXPECT_EQ(missing, "");
}
