// Free-form entries go out as the facts every reader knows: one with a date
// (or with nothing but its title) as EVEN, one with a text as FACT, each
// with its title as TYPE; only an entry without a title stays _DIVERSES.
// Read back, each is the same entry again, in 5.5 and in 7.0.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/Dates.h"
#include "exchange/gedcom/GedExport.h"
#include "tests/core/CaseName.h"
#include "tests/exchange/gedcom/ExchangeTestSupport.h"
#include "tests/exchange/gedcom/Ged7Grammar.h"
#include "tests/exchange/gedcom/GedImportTestSupport.h"

namespace {

struct TEntryCase {
  const char* name;
  const char* title;
  const char* text;
  const char* date;  // of the entry's date field
  int qualifier;
  const char* lines;   // in the export
  const char* lines7;  // in the 7.0 export where not the same
};

const TEntryCase kEntries[] = {
    {"event with date and text", "Konfirmation", "in Bern", "1920.05.02", 0,
     "1 EVEN in Bern\n2 TYPE Konfirmation\n2 DATE 2 MAY 1920\n", nullptr},
    {"event about a year", "Auswanderung", "", "1880.00.00", 3, "1 EVEN\n2 TYPE Auswanderung\n2 DATE ABT 1880\n",
     "1 EVEN Auswanderung\n2 TYPE Auswanderung\n2 DATE ABT 1880\n"},
    {"event without date or text", "Firmung", "", "", 0, "1 EVEN\n2 TYPE Firmung\n",
     "1 EVEN Firmung\n2 TYPE Firmung\n"},
    {"attribute", "Augenfarbe", "blau", "", 0, "1 FACT blau\n2 TYPE Augenfarbe\n", nullptr},
};

class GedEntryFacts : public GedImportTest, public ::testing::WithParamInterface<TEntryCase> {
 protected:
  // "title|text|date|qualifier" of each entry of the person.
  std::vector<std::string> Entries(int id) {
    std::vector<std::string> out;
    const auto entries = db().getDiverse(*db().getPerson(id));
    for (const auto& d : *entries)
      out.push_back(d->Title + "|" + d->Text + "|" + (DateGiven(d->Datum) ? d->Datum : std::string()) + "|" +
                    std::to_string(d->DatumZusatz));
    return out;
  }
};

TEST_P(GedEntryFacts, GoOutAsStandardFactsAndComeBackTheSame) {
  const TEntryCase& c = GetParam();
  TPersonDetail p;
  p.Vorname = "Anna";
  p.Nachname = "Muster";
  db().insert(p);
  TDiverses entry;
  entry.Id = p.Id;
  entry.Title = c.title;
  entry.Text = c.text;
  if (*c.date) entry.Datum = c.date;
  entry.DatumZusatz = c.qualifier;
  db().insertDiverses(entry);
  const std::vector<std::string> before = Entries(p.Id);
  ASSERT_EQ(before.size(), 1u);
  for (const bool seven : {false, true}) {
    const std::string file = Exported(seven, true);
    EXPECT_NE(file.find(seven && c.lines7 ? c.lines7 : c.lines), std::string::npos) << file;
    EXPECT_EQ(file.find("1 _DIVERSES"), std::string::npos) << file;
    if (seven) {
      const std::string grammar = Gedcom7Dir() + "/standard/grammar.gedstruct";
      if (std::filesystem::exists(grammar)) {
        TProblems problems;
        std::string faults;
        for (const std::string& f : TGed7Grammar(grammar).Check(ReadAll(file, problems))) faults += f + "\n";
        EXPECT_EQ(faults, "") << file;
      }
    }
    NewDatabase(seven ? "from7" : "from55");
    Import(file);
    EXPECT_EQ(Entries(Person("Anna")->Id), before) << (seven ? "7.0" : "5.5");
    EXPECT_EQ(Person("Anna")->Kommentar, std::vector<std::string>{}) << (seven ? "7.0" : "5.5");
    // Back to the first database's entry for the other version.
    NewDatabase(seven ? "again7" : "again55");
    db().insert(p);
    entry.Id = p.Id;
    db().insertDiverses(entry);
  }
}

INSTANTIATE_TEST_SUITE_P(Entries, GedEntryFacts, ::testing::ValuesIn(kEntries), NameCases(&TEntryCase::name));

// Read from another program's file: the date of an event of a type goes to
// the entry's date field where it can hold it, into the text where not.
class GedTypedFacts : public GedImportTest {};

TEST_F(GedTypedFacts, BecomeEntriesWithTheirDates) {
  Import(
      Ged("0 @I1@ INDI\n1 NAME Anna /Muster/\n"
          "1 EVEN\n2 TYPE Konfirmation\n2 DATE 2 MAY 1920\n2 PLAC Bern\n"
          "1 FACT blau\n2 TYPE Augenfarbe\n"
          "1 EVEN\n2 TYPE Reise\n2 DATE FROM 1900 TO 1905\n"));
  EXPECT_EQ(DiversesOf(Person("Anna")->Id),
            (std::vector<std::string>{"Konfirmation: Ort Bern", "Augenfarbe: blau", "Reise: Datum FROM 1900 TO 1905"}));
  const auto entries = db().getDiverse(*db().getPerson(Person("Anna")->Id));
  ASSERT_EQ(entries->Count(), 3u);
  EXPECT_EQ((*entries)[0].Datum, "1920.05.02");
  EXPECT_FALSE(DateGiven((*entries)[2].Datum));
}

}  // namespace
