// An attribute 7.0 wants a value of, held without one (only its date, place
// or note): the export writes a placeholder word, and reading that file back
// gives the same rows as before, with no such word in them. A file of
// another program keeps the word as its value.
#include <gtest/gtest.h>

#include "tests/core/CaseName.h"
#include "tests/exchange/gedcom/Ged7Grammar.h"
#include "tests/exchange/gedcom/GedImportTestSupport.h"

namespace {

struct TRequiredCase {
  const char* name;
  const char* records;  // 5.5, between header and trailer
  const char* written;  // in the 7.0 export
};

constexpr const char* kCouple =
    "0 @I1@ INDI\n1 NAME Otto /Muster/\n1 SEX M\n0 @I2@ INDI\n1 NAME Eva /Meier/\n1 SEX F\n";

const TRequiredCase kCases[] = {
    {"occupation with a date", "0 @I1@ INDI\n1 NAME Otto /Muster/\n1 OCCU\n2 DATE 1900\n",
     "1 OCCU unbekannt\n2 DATE 1900\n"},
    {"residence with date and place", "0 @I1@ INDI\n1 NAME Otto /Muster/\n1 RESI\n2 DATE 1910\n2 PLAC Bern\n",
     "1 RESI unbekannt\n2 DATE 1910\n2 PLAC Bern\n"},
    {"education with a place", "0 @I1@ INDI\n1 NAME Otto /Muster/\n1 EDUC\n2 PLAC Basel\n",
     "1 EDUC unbekannt\n2 PLAC Basel\n"},
    {"family residence with a date", "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 RESI\n2 DATE 1911\n",
     "1 RESI unbekannt\n2 DATE 1911\n"},
};

class Ged7RequiredValue : public GedImportTest, public ::testing::WithParamInterface<TRequiredCase> {};

TEST_P(Ged7RequiredValue, IsWrittenAndReadBackAsEmpty) {
  const TRequiredCase& c = GetParam();
  const std::string records =
      std::string(c.records).rfind("0 @F", 0) == 0 ? kCouple + std::string(c.records) : std::string(c.records);
  Import(Ged(records));
  const std::string five = Exported(false);
  const std::string seven = Exported(true);
  EXPECT_NE(seven.find(c.written), std::string::npos) << seven;
  EXPECT_EQ(Ged7GrammarFaults(seven), "") << seven;
  NewDatabase("seven");
  Import(seven);
  // The same rows: their 5.5 export is the same, the word nowhere in it.
  EXPECT_EQ(Exported(false), five);
  EXPECT_EQ(Exported(true), seven);
}

INSTANTIATE_TEST_SUITE_P(Cases, Ged7RequiredValue, ::testing::ValuesIn(kCases), NameCases(&TRequiredCase::name));

// Another program's file means the word: it stays the value.
TEST_F(GedImportTest, AnotherProgramsUnknownValueIsKept) {
  Import(
      "0 HEAD\n1 GEDC\n2 VERS 7.0\n1 SOUR Anderes\n0 @I1@ INDI\n1 NAME Otto /Muster/\n1 OCCU unbekannt\n"
      "2 DATE 1900\n0 TRLR\n");
  EXPECT_NE(Exported(false).find("1 OCCU unbekannt\n"), std::string::npos) << Exported(false);
}

}  // namespace
