// A family's events other than marriage and divorce (engagement, banns,
// contract, licence, settlement, annulment, divorce filing, census, EVEN with
// its TYPE, residence) and its attributes (FACT with its TYPE) become entries of the marriage with their date, place
// and citations, and go out below the FAM again line for line, in 5.5 and 7.0.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/Dates.h"
#include "db/Citations.h"
#include "exchange/gedcom/GedExport.h"
#include "tests/core/CaseName.h"
#include "tests/exchange/gedcom/ExchangeTestSupport.h"
#include "tests/exchange/gedcom/Ged7Grammar.h"
#include "tests/exchange/gedcom/GedImportTestSupport.h"

namespace {

struct TFamilyEventCase {
  const char* name;
  const char* lines;  // below the FAM, as read
  // The entry made: "title|text|date|qualifier|source text".
  const char* entry;
  const char* out55;  // as the 5.5 export writes them (a blank after a tag without value)
  const char* out7;
};

const TFamilyEventCase kCases[] = {
    {"engagement with date place and citation",
     "1 ENGA\n2 DATE 3 MAR 1900\n2 PLAC Bern\n2 SOUR @S1@\n3 PAGE Verlobungen S. 3\n3 QUAY 2\n",
     "Verlobung|Bern|1900.03.03|0|Kirchenbuch Bern: Verlobungen S. 3",
     "1 ENGA \n2 DATE 3 MAR 1900\n2 PLAC Bern\n2 SOUR @Q1@\n3 PAGE Verlobungen S. 3\n3 QUAY 2\n",
     "1 ENGA\n2 DATE 3 MAR 1900\n2 PLAC Bern\n2 SOUR @Q1@\n3 PAGE Verlobungen S. 3\n3 QUAY 2\n"},
    {"banns about a year", "1 MARB\n2 DATE ABT 1899\n", "Eheaufgebot||1899.00.00|3|", "1 MARB \n2 DATE ABT 1899\n",
     "1 MARB\n2 DATE ABT 1899\n"},
    {"contract with place and note", "1 MARC\n2 PLAC Thun\n2 NOTE Vor dem Notar\n",
     "Ehevertrag|Thun; Notiz: Vor dem Notar||0|", "1 MARC \n2 PLAC Thun\n2 NOTE Vor dem Notar\n",
     "1 MARC\n2 PLAC Thun\n2 NOTE Vor dem Notar\n"},
    {"licence that only happened", "1 MARL Y\n", "Eheerlaubnis|||0|", "1 MARL Y\n", "1 MARL Y\n"},
    {"settlement with a citation's date and text",
     "1 MARS\n2 DATE 1901\n2 SOUR @S1@\n3 DATA\n4 DATE 2 JAN 1901\n4 TEXT Abschrift\n",
     "Ehevereinbarung||1901.00.00|0|Kirchenbuch Bern",
     "1 MARS \n2 DATE 1901\n2 SOUR @Q1@\n3 DATA \n4 DATE 2 JAN 1901\n4 TEXT Abschrift\n",
     "1 MARS\n2 DATE 1901\n2 SOUR @Q1@\n3 DATA\n4 DATE 2 JAN 1901\n4 TEXT Abschrift\n"},
    {"annulment between two years, the date kept as written", "1 ANUL\n2 DATE BET 1901 AND 1902\n2 PLAC Rom\n",
     "Annullierung|Rom; Datum: BET 1901 AND 1902||0|", "1 ANUL \n2 DATE BET 1901 AND 1902\n2 PLAC Rom\n",
     "1 ANUL\n2 DATE BET 1901 AND 1902\n2 PLAC Rom\n"},
    {"divorce filing with a partner's age", "1 DIVF\n2 DATE 1910\n2 HUSB\n3 AGE 40y\n",
     "Scheidungsantrag|Alter des Mannes: 40y|1910.00.00|0|", "1 DIVF \n2 DATE 1910\n2 HUSB \n3 AGE 40y\n",
     "1 DIVF\n2 DATE 1910\n2 HUSB\n3 AGE 40y\n"},
    {"census with date and place", "1 CENS\n2 DATE 1 DEC 1900\n2 PLAC Zürich\n", "Volkszählung|Zürich|1900.12.01|0|",
     "1 CENS \n2 DATE 1 DEC 1900\n2 PLAC Zürich\n", "1 CENS\n2 DATE 1 DEC 1900\n2 PLAC Zürich\n"},
    {"event with type value and place", "1 EVEN Hausbau\n2 TYPE Bau des Hauses\n2 DATE 1905\n2 PLAC Thun\n",
     "Bau des Hauses|Hausbau; Ort: Thun|1905.00.00|0|",
     "1 EVEN Hausbau\n2 TYPE Bau des Hauses\n2 DATE 1905\n2 PLAC Thun\n",
     "1 EVEN Hausbau\n2 TYPE Bau des Hauses\n2 DATE 1905\n2 PLAC Thun\n"},
    // 7.0 wants an EVEN's value: it names the type, which reading drops again.
    {"event with a type only", "1 EVEN\n2 TYPE Hochzeitsfeier\n2 DATE 12 MAY 1900\n", "Hochzeitsfeier||1900.05.12|0|",
     "1 EVEN \n2 TYPE Hochzeitsfeier\n2 DATE 12 MAY 1900\n",
     "1 EVEN Hochzeitsfeier\n2 TYPE Hochzeitsfeier\n2 DATE 12 MAY 1900\n"},
    // An attribute of the family: a value and no date, as a person's.
    {"attribute with type and citation", "1 FACT Gütertrennung\n2 TYPE Güterstand\n2 SOUR @S1@\n3 PAGE S. 5\n",
     "Güterstand|Gütertrennung||0|Kirchenbuch Bern: S. 5",
     "1 FACT Gütertrennung\n2 TYPE Güterstand\n2 SOUR @Q1@\n3 PAGE S. 5\n",
     "1 FACT Gütertrennung\n2 TYPE Güterstand\n2 SOUR @Q1@\n3 PAGE S. 5\n"},
    {"attribute with type and note", "1 FACT 3 Hektar\n2 TYPE Landbesitz\n2 NOTE vom Vater\n",
     "Landbesitz|3 Hektar; Notiz: vom Vater||0|", "1 FACT 3 Hektar\n2 TYPE Landbesitz\n2 NOTE vom Vater\n",
     "1 FACT 3 Hektar\n2 TYPE Landbesitz\n2 NOTE vom Vater\n"},
    {"residence with an inline source", "1 RESI Hauptgasse 4\n2 DATE 1911\n2 SOUR Adressbuch\n",
     "Wohnort|Hauptgasse 4|1911.00.00|0|Adressbuch", "1 RESI Hauptgasse 4\n2 DATE 1911\n2 SOUR @Q1@\n",
     "1 RESI Hauptgasse 4\n2 DATE 1911\n2 SOUR @Q1@\n"},
};

std::string File(const std::string& lines) {
  return "0 @I1@ INDI\n1 NAME Otto /Muster/\n1 SEX M\n0 @I2@ INDI\n1 NAME Eva /Meier/\n1 SEX F\n"
         "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 MARR\n2 DATE 1900\n" +
         lines + "0 @S1@ SOUR\n1 TITL Kirchenbuch Bern\n";
}

class GedFamilyEvents : public GedImportTest, public ::testing::WithParamInterface<TFamilyEventCase> {
 protected:
  // The entries of the only marriage, as "title|text|date|qualifier|source text".
  std::vector<std::string> Entries() {
    std::vector<std::string> out;
    const auto marriages = AllMarriages();
    if (marriages.size() != 1) return {"marriages: " + std::to_string(marriages.size())};
    const auto entries = db().getMarriageEntries(marriages[0].Id);
    for (const auto& d : *entries)
      out.push_back(d->Title + "|" + d->Text + "|" + (DateGiven(d->Datum) ? d->Datum : std::string()) + "|" +
                    std::to_string(d->DatumZusatz) + "|" + d->Quelle);
    return out;
  }
};

TEST_P(GedFamilyEvents, AreEntriesOfTheMarriageAndGoOutInTheirPlace) {
  const TFamilyEventCase& c = GetParam();
  Import(Ged(File(c.lines)));
  EXPECT_EQ(Entries(), std::vector<std::string>{c.entry});
  ASSERT_EQ(AllMarriages().size(), 1u);
  EXPECT_EQ(AllMarriages()[0].Kommentar, std::vector<std::string>{}) << "nothing folded into the comment";
  const std::string five = Exported(false);
  EXPECT_NE(five.find("\n1 MARR \n2 DATE 1900\n" + std::string(c.out55)), std::string::npos) << five;
  const std::string seven = Exported(true);
  EXPECT_NE(seven.find("\n1 MARR\n2 DATE 1900\n" + std::string(c.out7)), std::string::npos) << seven;
  EXPECT_EQ(Ged7GrammarFaults(seven), "") << seven;
  // Read back into a new database, each export is the same entry and the same lines.
  NewDatabase("five");
  Import(five);
  EXPECT_EQ(Entries(), std::vector<std::string>{c.entry});
  EXPECT_EQ(Exported(false), five);
  NewDatabase("seven");
  Import(seven);
  EXPECT_EQ(Entries(), std::vector<std::string>{c.entry});
  EXPECT_EQ(Exported(true), seven);
}

INSTANTIATE_TEST_SUITE_P(Tags, GedFamilyEvents, ::testing::ValuesIn(kCases), NameCases(&TFamilyEventCase::name));

// An entry the user adds to a marriage goes out as its event: the text of an
// event without a value of its own is its place, any other title an EVEN.
TEST_F(GedImportTest, AnEntryAddedToAMarriageGoesOutAsItsEvent) {
  Import(Ged(File("")));
  ASSERT_EQ(AllMarriages().size(), 1u);
  const int marriage = AllMarriages()[0].Id;
  TDiverses engagement;
  engagement.Ehe = marriage;
  engagement.Title = "Verlobung";
  engagement.Text = "Basel";
  engagement.Datum = "1899.06.01";
  engagement.Citations.push_back({TSourceField::EntryQuelle, {TCitation{.title = "Familienbibel", .page = "S. 2"}}});
  db().insertDiverses(engagement);
  TDiverses party;
  party.Ehe = marriage;
  party.Title = "Polterabend";
  db().insertDiverses(party);
  EXPECT_EQ(engagement.Quelle, "Familienbibel: S. 2");
  const std::string five = Exported(false);
  EXPECT_NE(five.find("\n1 ENGA \n2 DATE 1 JUN 1899\n2 PLAC Basel\n2 SOUR @Q1@\n3 PAGE S. 2\n1 EVEN \n2 TYPE "
                      "Polterabend\n"),
            std::string::npos)
      << five;
  EXPECT_NE(five.find("\n0 @Q1@ SOUR \n1 TITL Familienbibel\n"), std::string::npos) << five;
}

// Chosen so, the events still go into the comment (or are left out).
TEST_F(GedImportTest, WithoutEntriesAFamilyEventIsACommentLine) {
  options.UserDefTags = TUserDefTags::Kommentar;
  Import(Ged(File("1 ENGA\n2 DATE 1899\n")));
  ASSERT_EQ(AllMarriages().size(), 1u);
  EXPECT_EQ(AllMarriages()[0].Kommentar, std::vector<std::string>{"ENGA: Datum 1899"});
  EXPECT_TRUE(db().getMarriageEntries(AllMarriages()[0].Id)->Empty());
}

}  // namespace
