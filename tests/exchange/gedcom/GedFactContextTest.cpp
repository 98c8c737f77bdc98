// What stands below a fact stays with it: a table of facts with lines below
// them, each imported and exported again, the exported fact equal to the
// input line for line where the database holds it; citations keep their page
// and text; pointers give the text of their records; notes on links survive.
#include <gtest/gtest.h>

#include <sstream>

#include "db/Citations.h"
#include "exchange/gedcom/GedExport.h"
#include "tests/core/CaseName.h"
#include "tests/exchange/gedcom/GedImportTestSupport.h"

namespace {

struct TQuietExport : IGedRunReport {
  void AddMessage(const std::string&) override {}
};

// Records the facts point to.
const char* const kRecords =
    "0 @S1@ SOUR\n1 TITL Kirchenbuch Pagan\n"
    "0 @N1@ NOTE Aus dem Brief\n"
    "0 @O1@ OBJE\n1 FILE haus.jpg\n1 TITL Napkin Drawing\n";

class GedFactContextTest : public GedImportTest {
 protected:
  // Imports one person with the lines below its NAME and returns the export
  // of the database (UTF-8), line ends as "\n".
  std::string RoundTrip(const std::string& lines) {
    Import(Ged("0 @I1@ INDI\n1 NAME Anna /Muster/\n" + lines + std::string(kRecords)));
    TGedExportOptions o;
    o.Charset = TGedEncoding::Utf8;
    TQuietExport quiet;
    RunGedExport(db(), dir.File("export.ged"), o, quiet);
    std::string text = dir.Read("export.ged");
    std::string out;
    for (char c : text)
      if (c != '\r') out += c;
    return out;
  }
  // Entries whose title is a tag of a line that stood below a fact.
  std::vector<std::string> LooseEntries() {
    std::vector<std::string> loose;
    for (const std::string& d : DiversesOf(Person("Anna")->Id))
      for (const char* tag : {"PLAC:", "DATE:", "PAGE:", "DATA:", "ADDR:", "NOTE:", "SOUR:", "AGE:", "CAUS:"})
        if (d.rfind(tag, 0) == 0) loose.push_back(d);
    return loose;
  }
};

struct TFactCase {
  const char* name;
  const char* lines;     // below the person, as written in the file
  const char* exported;  // the same fact in the export; null: as written
  std::string TPersonDetail::*field;
  const char* value;  // of the field
};

const TFactCase kFacts[] = {
    {"religion with place", "1 RELI katholisch\n2 PLAC Pagan\n", nullptr, &TPersonDetail::Religion, "katholisch"},
    {"occupation with date and place", "1 OCCU Bauer\n2 DATE 1900\n2 PLAC Berlin\n", nullptr, &TPersonDetail::Beruf,
     "Bauer"},
    {"work address stays with the occupation", "1 OCCU Schreiner\n2 ADDR Werkstattgasse 3\n", nullptr,
     &TPersonDetail::Strasse, ""},
    {"education with a period and a note", "1 EDUC Lehre\n2 DATE FROM 1890 TO 1893\n2 NOTE bei Meister Hans\n",
     nullptr, &TPersonDetail::Ausbildung, "Lehre"},
    {"occupation with age and cause", "1 OCCU Bauer\n2 AGE 30\n2 CAUS Erbe des Hofes\n", nullptr,
     &TPersonDetail::Beruf, "Bauer"},
    {"two occupations each with a date", "1 OCCU Bauer\n2 DATE 1900\n1 OCCU Lehrer\n2 DATE 1910\n", nullptr,
     &TPersonDetail::Beruf, "Bauer Lehrer"},
    // The export writes the blank after a tag without value, as on every such line.
    {"residence", "1 RESI\n2 DATE 1910\n2 PLAC Hamburg, Deutschland\n",
     "1 RESI \n2 DATE 1910\n2 PLAC Hamburg, Deutschland\n", nullptr, nullptr},
    {"title with a date", "1 TITL Dr. phil.\n2 DATE 1920\n", nullptr, nullptr, nullptr},
    {"religion with a pointed note", "1 RELI evangelisch\n2 NOTE @N1@\n",
     "1 RELI evangelisch\n2 NOTE Aus dem Brief\n", &TPersonDetail::Religion, "evangelisch"},
    {"nationality with a citation", "1 NATI Schweiz\n2 SOUR @S1@\n3 PAGE 12\n",
     // As an entry, the fact comes back as NATI; kept in the comment, the
     // citation stands below the field its value went into (_BUERGERORT).
     "Schweiz\n2 SOUR @Q1@\n3 PAGE 12\n", &TPersonDetail::Buergerort, "Schweiz"},
    // A calendar escape is the date's syntax: its at signs are not doubled.
    {"birth in the Julian calendar", "1 BIRT\n2 DATE @#DJULIAN@ 1401\n", "1 BIRT \n2 DATE @#DJULIAN@ 1401\n",
     nullptr, nullptr},
    {"description with a pointed object", "1 DSCR gross\n2 OBJE @O1@\n",
     "1 DSCR gross\n2 OBJE Napkin Drawing (haus.jpg)\n", nullptr, nullptr},
};

class GedFactLines : public GedFactContextTest, public ::testing::WithParamInterface<TFactCase> {};

TEST_P(GedFactLines, ComeBackWithTheirFact) {
  const TFactCase& c = GetParam();
  const std::string exported = RoundTrip(c.lines);
  EXPECT_NE(exported.find(c.exported ? c.exported : c.lines), std::string::npos) << exported;
  EXPECT_EQ(LooseEntries(), std::vector<std::string>{});
  if (c.field) {
    EXPECT_EQ((*Person("Anna")).*c.field, c.value);
  }
  EXPECT_EQ(exported.find("@@"), std::string::npos) << exported;
}

INSTANTIATE_TEST_SUITE_P(Facts, GedFactLines, ::testing::ValuesIn(kFacts), NameCases(&TFactCase::name));

// Put into the comment by the import's choice, the facts come back as facts
// with their lines, as they do from entries, and leave the comment.
class GedFactLinesInTheComment : public GedFactLines {
 protected:
  void SetUp() override {
    GedFactLines::SetUp();
    options.UserDefTags = TUserDefTags::Kommentar;
  }
};

TEST_P(GedFactLinesInTheComment, ComeBackAsFacts) {
  const TFactCase& c = GetParam();
  const std::string exported = RoundTrip(c.lines);
  EXPECT_NE(exported.find(c.exported ? c.exported : c.lines), std::string::npos) << exported;
  EXPECT_EQ(exported.find("1 NOTE"), std::string::npos) << exported;
  if (c.field) {
    EXPECT_EQ((*Person("Anna")).*c.field, c.value);
  }
}

INSTANTIATE_TEST_SUITE_P(Facts, GedFactLinesInTheComment, ::testing::ValuesIn(kFacts), NameCases(&TFactCase::name));

TEST_F(GedFactContextTest, CommentLinesAroundAFactStayInTheirOrder) {
  options.UserDefTags = TUserDefTags::Kommentar;
  const std::string exported =
      RoundTrip("1 NOTE erste Zeile\n1 OCCU Bauer\n2 PLAC Berlin\n1 NOTE zweite Zeile\n1 TITL Dr.\n");
  EXPECT_NE(exported.find("1 NOTE erste Zeile\n1 OCCU Bauer\n2 PLAC Berlin\n1 NOTE zweite Zeile\n"),
            std::string::npos)
      << exported;
  EXPECT_NE(exported.find("Titel: Dr."), std::string::npos) << "a fact without lines stays a line of the comment";
}

TEST_F(GedFactContextTest, TheFactsFieldIsNotWrittenASecondTime) {
  const std::string exported = RoundTrip("1 OCCU Bauer\n2 PLAC Berlin\n");
  EXPECT_EQ(exported.find("1 OCCU Bauer\n1"), std::string::npos) << exported;
  std::size_t n = 0;
  for (std::size_t at = exported.find("1 OCCU "); at != std::string::npos; at = exported.find("1 OCCU ", at + 1)) ++n;
  EXPECT_EQ(n, 1u) << exported;
}

TEST_F(GedFactContextTest, AFieldChangedSinceStaysBesideItsFacts) {
  Import(Ged("0 @I1@ INDI\n1 NAME Anna /Muster/\n1 OCCU Bauer\n2 PLAC Berlin\n"));
  auto anna = Person("Anna");
  anna->Beruf = "Müller";
  db().update(*anna);
  TGedExportOptions o;
  o.Charset = TGedEncoding::Utf8;
  TQuietExport quiet;
  RunGedExport(db(), dir.File("export.ged"), o, quiet);
  const std::string text = dir.Read("export.ged");
  EXPECT_NE(text.find("1 OCCU Müller\r\n"), std::string::npos) << text;
  EXPECT_NE(text.find("1 OCCU Bauer\r\n2 PLAC Berlin\r\n"), std::string::npos) << text;
}

TEST_F(GedFactContextTest, ACitationKeepsItsPageAndText) {
  Import(Ged("0 @I1@ INDI\n1 NAME Anna /Muster/\n1 SOUR @S1@\n2 PAGE 12\n2 DATA\n3 TEXT Taufeintrag\n"
             "1 BIRT\n2 DATE 1 JAN 1900\n2 SOUR @S1@\n3 PAGE 7\n" +
             std::string(kRecords)));
  const auto anna = Person("Anna");
  EXPECT_EQ(anna->Quelle, "Kirchenbuch Pagan: 12");
  EXPECT_EQ(anna->GeburtQuelle, "Kirchenbuch Pagan: 7");
  const auto cited = ReadCitations(db(), PersonSource(anna->Id, TSourceField::Quelle));
  ASSERT_EQ(cited.size(), 1u);
  EXPECT_EQ(cited[0].page, "12");
  EXPECT_EQ(cited[0].text, "Taufeintrag");
  EXPECT_EQ(LooseEntries(), std::vector<std::string>{});
  EXPECT_EQ(anna->Kommentar, std::vector<std::string>{});
}

TEST_F(GedFactContextTest, PointersBelowEventsAndLinksGiveTheirText) {
  Import(Ged("0 @I1@ INDI\n1 NAME Anna /Muster/\n1 EMIG\n2 DATE 1880\n2 SOUR @S1@\n2 NOTE @N1@\n"
             "1 FAMC @F1@\n2 NOTE @N1@\n1 ASSO @I2@\n2 RELA Pate\n2 SOUR @S1@\n"
             "1 OBJE @O1@\n2 NOTE Das Elternhaus\n"
             "0 @I2@ INDI\n1 NAME Otto /Pate/\n0 @F1@ FAM\n1 CHIL @I1@\n" +
             std::string(kRecords)));
  const auto anna = Person("Anna");
  std::string all;
  for (const std::string& d : DiversesOf(anna->Id)) all += d + "\n";
  for (const std::string& line : anna->Kommentar) all += line + "\n";
  EXPECT_EQ(all.find('@'), std::string::npos) << all;
  EXPECT_NE(all.find("EMIG: Datum 1880, NOTE Aus dem Brief"), std::string::npos) << all;
  EXPECT_NE(all.find("Notiz zur Herkunftsfamilie: Aus dem Brief"), std::string::npos) << all;
  // The citations are the entry's that keeps the event, and the person's below the link.
  const auto entries = db().getDiverse(*anna);
  ASSERT_EQ(entries->Count(), 1u);
  EXPECT_EQ((*entries)[0].Quelle, "Kirchenbuch Pagan");
  const auto cited = ReadCitations(db(), PersonSource(anna->Id, TSourceField::Quelle));
  ASSERT_EQ(cited.size(), 1u);
  EXPECT_EQ(cited[0].title, "Kirchenbuch Pagan");
  EXPECT_EQ(cited[0].placement, "ASSO");
  EXPECT_NE(all.find("Notiz zum Medium \"Napkin Drawing\": Das Elternhaus"), std::string::npos) << all;
}

TEST_F(GedFactContextTest, FactsWithoutLinesBelowStayAsTheyWere) {
  Import(Ged("0 @I1@ INDI\n1 NAME Anna /Muster/\n1 OCCU Bauer\n1 TITL Dr.\n"));
  EXPECT_EQ(Person("Anna")->Beruf, "Bauer");
  EXPECT_EQ(DiversesOf(Person("Anna")->Id), std::vector<std::string>{"Titel: Dr."});
}

}  // namespace
