// 7.0 details of names and associations read and written back: a name's
// translation with its required language, the phrase of a name's kind,
// and the roles 7.0 defines; each export valid by the grammar.
#include <gtest/gtest.h>

#include <filesystem>

#include "exchange/gedcom/GedExport.h"
#include "tests/core/CaseName.h"
#include "tests/exchange/gedcom/ExchangeTestSupport.h"
#include "tests/exchange/gedcom/Ged7Grammar.h"
#include "tests/exchange/gedcom/GedImportTestSupport.h"

namespace {

struct TQuietExport : IGedRunReport {
  void AddMessage(const std::string&) override {}
};

struct TSevenCase {
  const char* name;
  const char* lines;    // of person I1 (a second person I2 follows), 7.0
  const char* written;  // in the 7.0 export
};

const TSevenCase kCases[] = {
    {"translated name", "1 NAME Ivan /Ivanov/\n2 TRAN Иван /Иванов/\n3 LANG ru\n",
     "1 NAME Ivan /Ivanov/\n2 TRAN Иван /Иванов/\n3 LANG ru\n"},
    {"name of another kind", "1 NAME Maria /Muster/\n2 TYPE OTHER\n3 PHRASE Klostername\n",
     "1 NAME Maria /Muster/\n2 TYPE OTHER\n3 PHRASE Klostername\n"},
    // A kind of its own keeps its phrase in place, with nothing else in it.
    {"aka name with a phrase", "1 NAME Maria /Muster/\n2 TYPE AKA\n3 PHRASE Schwester Maria\n",
     "1 NAME Maria /Muster/\n2 TYPE AKA\n3 PHRASE Schwester Maria\n"},
    {"married name with a phrase", "1 NAME Maria /Muster/\n2 TYPE MARRIED\n3 PHRASE zweite Ehe (1950)\n",
     "1 NAME Maria /Muster/\n2 TYPE MARRIED\n3 PHRASE zweite Ehe (1950)\n"},
    {"godparent", "1 ASSO @I2@\n2 ROLE GODP\n", "1 ASSO @I2@\n2 ROLE GODP\n"},
    {"witness", "1 ASSO @I2@\n2 ROLE WITN\n", "1 ASSO @I2@\n2 ROLE WITN\n"},
    {"role of its own", "1 ASSO @I2@\n2 ROLE OTHER\n3 PHRASE Firmpate\n",
     "1 ASSO @I2@\n2 ROLE OTHER\n3 PHRASE Firmpate\n"},
};

class Ged7NameAndRole : public GedImportTest, public ::testing::WithParamInterface<TSevenCase> {
 protected:
  std::string Exported() {
    TGedExportOptions o;
    o.Gedcom7 = true;
    TQuietExport quiet;
    RunGedExport(db(), dir.File("seven.ged"), o, quiet);
    std::string out;
    for (char c : dir.Read("seven.ged"))
      if (c != '\r') out += c;
    // The 5.5 writer ends a line without a value in a blank.
    for (std::size_t at = out.find(" \n"); at != std::string::npos; at = out.find(" \n", at)) out.erase(at, 1);
    return out;
  }
};

TEST_P(Ged7NameAndRole, ComeBackAsWritten) {
  const TSevenCase& c = GetParam();
  Import("0 HEAD\n1 GEDC\n2 VERS 7.0\n0 @I1@ INDI\n" + std::string(c.lines) +
         "0 @I2@ INDI\n1 NAME Otto /Pate/\n0 TRLR\n");
  const std::string seven = Exported();
  EXPECT_NE(seven.find(c.written), std::string::npos) << seven;
  const std::string grammar = Gedcom7Dir() + "/standard/grammar.gedstruct";
  if (std::filesystem::exists(grammar)) {
    TProblems problems;
    std::string faults;
    for (const std::string& f : TGed7Grammar(grammar).Check(ReadAll(seven, problems))) faults += f + "\n";
    EXPECT_EQ(faults, "") << seven;
  }
  NewDatabase("again");
  Import(seven);
  const std::string again = Exported();
  EXPECT_EQ(again.substr(again.find("\n0 @")), seven.substr(seven.find("\n0 @")));
}

INSTANTIATE_TEST_SUITE_P(Cases, Ged7NameAndRole, ::testing::ValuesIn(kCases), NameCases(&TSevenCase::name));

}  // namespace
