// A NAME with a title, nickname or suffix around the given name: the first
// name is the given name (so a search finds it), the NAME as written and its
// pieces come back in the export, and read back give the same person.
#include <gtest/gtest.h>

#include "exchange/gedcom/GedExport.h"
#include "exchange/gedcom/GedNamePieces.h"
#include "tests/core/CaseName.h"
#include "tests/exchange/gedcom/GedImportTestSupport.h"

namespace {

struct TNamePiecesCase {
  const char* name;
  const char* lines;  // the NAME line and those below it
  const char* vorname;
  const char* nachname;
};

// Each case's `vorname` is the given name without title, nickname or suffix, and `nachname`
// includes a surname prefix such as "de".
const TNamePiecesCase kCases[] = {
    {"every piece with the given name",
     "1 NAME Lt. Cmndr. Joseph \"John\" /de Allen/ jr.\n2 NPFX Lt. Cmndr.\n2 GIVN Joseph\n2 NICK John\n"
     "2 SPFX de\n2 SURN Allen\n2 NSFX jr.\n",
     "Joseph", "de Allen"},
    {"title without the given name", "1 NAME Dr. Anna Maria /Muster/\n2 NPFX Dr.\n", "Anna Maria", "Muster"},
    {"nickname in quotes", "1 NAME Wilhelm \"Willi\" /Meier/\n2 NICK Willi\n", "Wilhelm", "Meier"},
    {"nickname in brackets", "1 NAME Wilhelm (Willi) /Meier/\n2 NICK Willi\n", "Wilhelm", "Meier"},
    {"suffix", "1 NAME Hans /Huber/ jun.\n2 NSFX jun.\n", "Hans", "Huber"},
    {"given name beside the name", "1 NAME Maria /Berg/\n2 GIVN Anna Maria\n", "Anna Maria", "Berg"},
};

class GedNamePieces : public GedImportTest, public ::testing::WithParamInterface<TNamePiecesCase> {};

TEST_P(GedNamePieces, TheGivenNameIsTheFirstNameAndTheNameComesBack) {
  const TNamePiecesCase& c = GetParam();
  Import(Ged("0 @I1@ INDI\n" + std::string(c.lines)));
  const auto p = Person(c.vorname);
  EXPECT_EQ(p->Nachname, c.nachname);
  // Each version is exported, read into a fresh database and exported again, so a piece lost on
  // either side fails the test.
  for (const bool seven : {false, true}) {
    const std::string file = Exported(seven, true);
    EXPECT_NE(file.find(c.lines), std::string::npos) << file;
    NewDatabase(seven ? "from7" : "from55");
    Import(file);
    const auto back = Person(c.vorname);
    EXPECT_EQ(back->Nachname, c.nachname);
    // The comparison starts at the first record, since the header differs between exports.
    EXPECT_EQ(Exported(seven, true).substr(file.find("0 @")), file.substr(file.find("0 @")));
  }
}

INSTANTIATE_TEST_SUITE_P(Names, GedNamePieces, ::testing::ValuesIn(kCases), NameCases(&TNamePiecesCase::name));

struct TGivenCase {
  const char* firstName;
  std::vector<TGedFactPart> parts;
  const char* given;
};

// `GedGivenName` removes from the first name only whole words equal to an NPFX or NSFX: "Dr.Anna"
// and "Annabell" stay, a nickname equal to the whole name stays, spacing is kept when nothing is
// removed, and "Sir Hans jr." gives "Hans".
TEST(GedGivenName, LeavesTheWordsThatAreNoPiece) {
  const TGivenCase cases[] = {
      {"Dr.Anna", {{"NPFX", "Dr."}}, "Dr.Anna"},
      {"Annabell", {{"NSFX", "bell"}}, "Annabell"},
      {"Willi", {{"NICK", "Willi"}}, "Willi"},
      {"Hans Peter", {{"NICK", "Pete"}}, "Hans Peter"},
      {"Hans", {}, "Hans"},
      {"Hans  Peter", {{"NPFX", "Dr."}}, "Hans  Peter"},
      {"Sir Hans jr.", {{"NPFX", "Sir"}, {"NSFX", "jr."}}, "Hans"},
  };
  for (const TGivenCase& c : cases) EXPECT_EQ(GedGivenName(c.firstName, c.parts), c.given) << c.firstName;
  // The first name joins the words on both sides of the slashed surname, with title and suffix
  // included.
  EXPECT_EQ(GedFirstNameOf("Lt. Joseph /de Allen/ jr."), "Lt. Joseph jr.");
  EXPECT_EQ(GedSurnameOf("Lt. Joseph /de Allen/ jr."), "de Allen");
}

}  // namespace
