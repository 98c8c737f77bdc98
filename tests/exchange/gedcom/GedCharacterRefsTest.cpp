// "&#N;" references, which the export writes for characters ANSI and ANSEL
// cannot hold, read back as the characters: a table of texts, and Greek
// and Cyrillic names and a long text exported in each such set and
// imported into a new database.
#include <gtest/gtest.h>

#include "exchange/gedcom/GedCharacterRefs.h"
#include "exchange/gedcom/GedExport.h"
#include "tests/exchange/gedcom/GedImportTestSupport.h"

namespace {

struct TRefCase {
  const char* text;
  const char* decoded;
};

TEST(GedCharacterRefs, BecomeTheirCharactersBeyondAscii) {
  const TRefCase cases[] = {
      {"&#913;&#955;&#941;&#958;", "Αλέξ"},
      {"Иван &#1048;&#1074;", "Иван Ив"},
      {"vor &#8364; nach", "vor € nach"},
      {"&#128512;", "😀"},
      // ASCII is in every set: such a reference is the text as written.
      {"A &#38; B", "A &#38; B"},
      // Not a whole reference, or no character at all.
      {"&#913", "&#913"},
      {"&#;", "&#;"},
      {"&#x391;", "&#x391;"},
      {"&#55296;", "&#55296;"},
      {"&#99999999;", "&#99999999;"},
      {"&&#913;;", "&Α;"},
  };
  for (const TRefCase& c : cases) {
    std::string text = c.text;
    EXPECT_EQ(DecodeCharacterRefs(text), std::string(c.text) != c.decoded) << c.text;
    EXPECT_EQ(text, c.decoded) << c.text;
  }
}

struct TQuietExport : IGedRunReport {
  void AddMessage(const std::string&) override {}
};

class GedCharacterRefsRoundTrip : public GedImportTest, public ::testing::WithParamInterface<TGedEncoding> {};

TEST_P(GedCharacterRefsRoundTrip, GreekAndCyrillicComeBackIntact) {
  TPersonDetail p;
  p.Vorname = "Αλέξανδρος";
  p.Nachname = "Иванов";
  p.GeburtOrt = "Θεσσαλονίκη";
  // Long enough for the references to be split on CONC lines.
  std::string comment;
  for (int i = 0; i < 12; ++i) comment += "Жили-были дед да баба. ";
  comment.pop_back();
  p.Kommentar = {comment};
  db().insert(p);
  TGedExportOptions o;
  o.Charset = GetParam();
  TQuietExport quiet;
  RunGedExport(db(), dir.File("refs.ged"), o, quiet);
  const std::string bytes = dir.Read("refs.ged");
  ASSERT_NE(bytes.find("&#913;"), std::string::npos) << "the set holds no Greek: references are written";
  NewDatabase("back");
  Import(bytes);
  const auto back = Person("Αλέξανδρος");
  EXPECT_EQ(back->Nachname, "Иванов");
  EXPECT_EQ(back->GeburtOrt, "Θεσσαλονίκη");
  ASSERT_EQ(back->Kommentar.size(), 1u);
  EXPECT_EQ(back->Kommentar[0], comment);
}

INSTANTIATE_TEST_SUITE_P(Sets, GedCharacterRefsRoundTrip,
                         ::testing::Values(TGedEncoding::Ansi, TGedEncoding::Ansel),
                         [](const auto& info) { return info.param == TGedEncoding::Ansi ? "Ansi" : "Ansel"; });

// A UTF-8 file writes every character itself: a reference there is text.
class GedCharacterRefsInUtf8 : public GedImportTest {};

TEST_F(GedCharacterRefsInUtf8, AreText) {
  Import(Ged("0 @I1@ INDI\n1 NAME Anna /&#913;/\n"));
  EXPECT_EQ(Person("Anna")->Nachname, "&#913;");
}

}  // namespace
