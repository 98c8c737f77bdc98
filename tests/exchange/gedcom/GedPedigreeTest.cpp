// The kind of a child's link to its parents: read from PEDI and from an
// adoption event naming the family, kept in the database, written back in
// 5.5 and 7.0 (7.0 by its grammar) and read back the same from both.
#include <gtest/gtest.h>

#include <filesystem>

#include "db/Pedigree.h"
#include "exchange/gedcom/GedExport.h"
#include "exchange/gedcom/GedXref.h"
#include "tests/core/CaseName.h"
#include "tests/exchange/gedcom/ExchangeTestSupport.h"
#include "tests/exchange/gedcom/Ged7Grammar.h"
#include "tests/exchange/gedcom/GedImportTestSupport.h"

namespace {

// Otto and Anna are the parents of family F1, Kind its child.
std::string Family(const std::string& childLines) {
  return "0 @I1@ INDI\n1 NAME Otto /Muster/\n1 SEX M\n"
         "0 @I2@ INDI\n1 NAME Anna /Muster/\n1 SEX F\n"
         "0 @I3@ INDI\n1 NAME Kind /Muster/\n" +
         childLines + "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 CHIL @I3@\n";
}

class GedPedigreeTest : public GedImportTest {
 protected:
  int KindOfChild() { return StoredPedigree(db(), Person("Kind")->Id); }
};

struct TPedigreeCase {
  const char* name;
  const char* lines;  // of the child, below its NAME
  TPedigree kind;
  const char* father;  // beside the parents in the person view
  const char* mother;
  const char* below;  // the lines after the exported "1 FAMC @F…@", in 5.5 words; "@F@" the family
};

const TPedigreeCase kCases[] = {
    {"birth", "1 FAMC @F1@\n2 PEDI birth\n", TPedigree::Birth, "", "", ""},
    {"no pedigree", "1 FAMC @F1@\n", TPedigree::Birth, "", "", ""},
    {"adopted by both", "1 FAMC @F1@\n2 PEDI adopted\n", TPedigree::Adopted, " (adoptiert)", " (adoptiert)",
     "2 PEDI adopted\n1 ADOP\n2 FAMC @F@\n3 ADOP BOTH\n"},
    {"adopted by the father", "1 FAMC @F1@\n2 PEDI adopted\n1 ADOP\n2 FAMC @F1@\n3 ADOP HUSB\n",
     TPedigree::AdoptedByFather, " (adoptiert)", "", "2 PEDI adopted\n1 ADOP\n2 FAMC @F@\n3 ADOP HUSB\n"},
    {"adopted by the mother without pedi", "1 FAMC @F1@\n1 ADOP Y\n2 FAMC @F1@\n3 ADOP WIFE\n",
     TPedigree::AdoptedByMother, "", " (adoptiert)", "2 PEDI adopted\n1 ADOP\n2 FAMC @F@\n3 ADOP WIFE\n"},
    {"foster", "1 FAMC @F1@\n2 PEDI foster\n", TPedigree::Foster, " (Pflegekind)", " (Pflegekind)", "2 PEDI foster\n"},
    {"sealed", "1 FAMC @F1@\n2 PEDI Sealed\n", TPedigree::Sealed, " (gesiegelt)", " (gesiegelt)", "2 PEDI sealed\n"},
};

std::string Replaced(std::string text, const std::string& what, const std::string& by) {
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + by.size()))
    text.replace(at, what.size(), by);
  return text;
}

// The records after the header, which names the time of the export.
std::string Records(const std::string& file) { return file.substr(std::min(file.find("\n0 @"), file.size())); }

// 7.0 writes the same lines, its enumeration values in capitals.
std::string In7(std::string lines) {
  for (const char* word : {"adopted", "foster", "sealed"}) {
    std::string upper = word;
    for (char& c : upper) c = static_cast<char>(c - 'a' + 'A');
    lines = Replaced(lines, std::string("PEDI ") + word, "PEDI " + upper);
  }
  return lines;
}

class GedPedigree : public GedPedigreeTest, public ::testing::WithParamInterface<TPedigreeCase> {};

TEST_P(GedPedigree, IsKeptShownAndWrittenBack) {
  const TPedigreeCase& c = GetParam();
  Import(Ged(Family(c.lines)));
  const auto kind = Person("Kind");
  EXPECT_EQ(kind->Vater, Person("Otto")->Id);
  EXPECT_EQ(kind->Mutter, Person("Anna")->Id);
  EXPECT_EQ(KindOfChild(), static_cast<int>(c.kind));
  EXPECT_EQ(PedigreeAside(KindOfChild(), true), c.father);
  EXPECT_EQ(PedigreeAside(KindOfChild(), false), c.mother);
  // An adoption that only names the family is no entry of its own.
  EXPECT_EQ(DiversesOf(kind->Id), std::vector<std::string>{});
  ASSERT_EQ(AllMarriages().size(), 1u);
  const std::string family = FamilyXref(AllMarriages()[0].Id);
  const std::string five = Exported(false, true), seven = Exported(true, true);
  const std::string below = Replaced(c.below, "@F@", family);
  const std::string famc = "1 FAMC " + family + "\n";
  EXPECT_NE(five.find(famc + below), std::string::npos) << five;
  EXPECT_NE(seven.find(famc + In7(below)), std::string::npos) << seven;
  if (c.kind == TPedigree::Birth) {
    EXPECT_EQ(five.find("PEDI"), std::string::npos) << five;
    EXPECT_EQ(five.find("ADOP"), std::string::npos) << five;
  }
  const std::string grammar = Gedcom7Dir() + "/standard/grammar.gedstruct";
  if (std::filesystem::exists(grammar)) {
    TProblems problems;
    std::string faults;
    for (const std::string& f : TGed7Grammar(grammar).Check(ReadAll(seven, problems))) faults += f + "\n";
    EXPECT_EQ(faults, "") << seven;
  }
  // Both files read back into the same kind, and export the same again.
  for (const bool as7 : {false, true}) {
    NewDatabase(as7 ? "from7" : "from55");
    Import(as7 ? seven : five);
    EXPECT_EQ(KindOfChild(), static_cast<int>(c.kind)) << (as7 ? "7.0" : "5.5");
    EXPECT_EQ(DiversesOf(Person("Kind")->Id), std::vector<std::string>{}) << (as7 ? "7.0" : "5.5");
    EXPECT_EQ(Records(Exported(as7, true)), Records(as7 ? seven : five));
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, GedPedigree, ::testing::ValuesIn(kCases), NameCases(&TPedigreeCase::name));

TEST_F(GedPedigreeTest, SevenWordsAreRead) {
  Import("0 HEAD\n1 GEDC\n2 VERS 7.0\n" + Family("1 FAMC @F1@\n2 PEDI FOSTER\n") + "0 TRLR\n");
  EXPECT_EQ(KindOfChild(), static_cast<int>(TPedigree::Foster));
}

// An adoption that tells more (a date) stays an entry as before; the kind
// is taken from it all the same.
TEST_F(GedPedigreeTest, AnAdoptionWithADateKeepsItsEntry) {
  Import(Ged(Family("1 FAMC @F1@\n1 ADOP\n2 DATE 1950\n2 FAMC @F1@\n3 ADOP HUSB\n")));
  EXPECT_EQ(KindOfChild(), static_cast<int>(TPedigree::AdoptedByFather));
  const std::vector<std::string> entries = DiversesOf(Person("Kind")->Id);
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_NE(entries[0].find("1950"), std::string::npos) << entries[0];
}

// A child of two families keeps the birth parents; the PEDI of the other
// family stays where it was (the relationships to the adoptive parents).
TEST_F(GedPedigreeTest, TheBirthFamilyOfTwoIsABirth) {
  Import(Ged(Family("1 FAMC @F1@\n2 PEDI birth\n1 FAMC @F2@\n2 PEDI adopted\n") +
             "0 @I4@ INDI\n1 NAME Paul /Pflege/\n1 SEX M\n0 @F2@ FAM\n1 HUSB @I4@\n1 CHIL @I3@\n"));
  EXPECT_EQ(KindOfChild(), static_cast<int>(TPedigree::Birth));
  EXPECT_EQ(Person("Kind")->Vater, Person("Otto")->Id);
}

}  // namespace
