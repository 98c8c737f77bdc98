// Filling a helper list from the database: the fields of each list, values
// trimmed and empty ones skipped, a text once with case counting, sorted
// without regard to case; the religion list is not filled by the editor.
// The lists kept up by themselves: values added to a list file, every list
// filled from the database (or only the empty ones), a saved person's values.
#include <gtest/gtest.h>

#include "core/Configuration.h"
#include "core/HelperLists.h"
#include "core/Paths.h"
#include "core/TextFile.h"
#include "db/HelperListValues.h"
#include "db/PersonSave.h"
#include "tests/core/CaseName.h"
#include "tests/db/DbTestSupport.h"

namespace {

// Person a fills every field that feeds a list. " Bern " has padding, and "Bern"/"bern" differ
// only in case. "Ölten" sits against b's "Olten", and TodQuelle is empty. Person b adds a second
// name and place and a Beruf of blanks only.
class HelperListValuesTest : public DbTest {
 protected:
  void SetUp() override {
    DbTest::SetUp();
    TPersonDetail a;
    a.Vorname = "Anna Maria";
    a.Nachname = "Zeller";
    a.Famname = "Huber";
    a.Ort = " Bern ";
    a.Buergerort = "Aarau";
    a.GeburtOrt = "bern";
    a.TaufeOrt = "Bern";
    a.TodOrt = "Ölten";
    a.BestattungOrt = "Zug";
    a.Beruf = "Bauer";
    a.Ausbildung = "Lehre";
    a.Land = "Schweiz";
    a.Quelle = "KB Bern";
    a.GeburtQuelle = "KB Bern";
    a.TaufeQuelle = "Taufbuch";
    a.TodQuelle = "";
    a.BestattungQuelle = "Grabregister";
    a.Religion = "reformiert";
    db().insert(a);
    TPersonDetail b;
    b.Vorname = "Hans";
    b.Nachname = "huber";
    b.Ort = "Olten";
    b.Beruf = "  ";
    b.Land = "Schweiz";
    db().insert(b);
  }
};

struct TListCase {
  const char* file;
  std::vector<std::string> values;
};

class HelperListFields : public HelperListValuesTest, public ::testing::WithParamInterface<TListCase> {};

TEST_P(HelperListFields, CollectTheFieldsOfTheList) {
  // Name lists take both Nachname and Famname, and the place list takes every place field. "KB
  // Bern" appears in two source fields but is listed once, and the empty TodQuelle and the blank
  // Beruf are dropped.
  EXPECT_EQ(HelperListValues(db(), GetParam().file), GetParam().values);
  // A list counts as fillable exactly when it has database fields. Religion.lst yields nothing and
  // is not fillable.
  EXPECT_EQ(HelperListFillable(GetParam().file), !GetParam().values.empty());
}

// "Bern" and "bern" both stay (case counts) in the order met; "Ölten"
// sorts with O, after "Olten" since the accent only breaks the tie.
INSTANTIATE_TEST_SUITE_P(Lists, HelperListFields,
                         ::testing::Values(TListCase{"name.lst", {"Huber", "huber", "Zeller"}},
                                           TListCase{"vorname.lst", {"Anna Maria", "Hans"}},
                                           TListCase{"Ort.lst", {"Aarau", "Bern", "bern", "Olten", "Ölten", "Zug"}},
                                           TListCase{"Beruf.lst", {"Bauer", "Lehre"}},
                                           TListCase{"Land.lst", {"Schweiz"}},
                                           TListCase{"quelle.lst", {"Grabregister", "KB Bern", "Taufbuch"}},
                                           TListCase{"Religion.lst", {}}),
                         NameCases(&TListCase::file));

// --- adding to a list file ---------------------------------------------------------

struct TAddCase {
  // Used as the case name.
  const char* name;
  std::vector<std::string> before;  // empty: no file at all
  // Raw values: they are trimmed, and blank ones are ignored.
  std::vector<std::string> added;
  std::vector<std::string> after;
  // Whether AddToListFile reports that the file was written.
  bool written;
};

class AddToList : public CoreTest, public ::testing::WithParamInterface<TAddCase> {};

TEST_P(AddToList, KeepsTheEntriesAndAddsWhatIsMissing) {
  const TAddCase& c = GetParam();
  const std::string path = dir.File("ort.lst");
  if (!c.before.empty()) WriteTextLines(path, c.before);
  EXPECT_EQ(AddToListFile(path, c.added), c.written);
  EXPECT_EQ(LoadListFile(path), c.after);
  // The file exists afterwards only if it existed before or was written. Adding only blanks to a
  // missing file creates nothing.
  EXPECT_EQ(FileExists(path), !c.before.empty() || c.written);
}

// A list that is already sorted gets new entries at their sorted place, ignoring case ("bern" goes
// between Aarau and Olten). An unsorted list keeps its order and gets new entries at the end.
// "Bern" and "bern" are different entries.
INSTANTIATE_TEST_SUITE_P(
    Cases, AddToList,
    ::testing::Values(
        TAddCase{"new_file_sorted", {}, {"Zug", " Bern ", "", "Aarau", "Bern"}, {"Aarau", "Bern", "Zug"}, true},
        TAddCase{
            "sorted_list_stays_sorted", {"Aarau", "Zug"}, {"Olten", "bern"}, {"Aarau", "bern", "Olten", "Zug"}, true},
        TAddCase{"own_order_kept_new_at_end", {"Zug", "Aarau"}, {"Bern"}, {"Zug", "Aarau", "Bern"}, true},
        TAddCase{"case_counts", {"Bern"}, {"bern", "Bern"}, {"Bern", "bern"}, true},
        TAddCase{"nothing_new_not_written", {"Bern", "Zug"}, {"Zug", "  ", "Bern"}, {"Bern", "Zug"}, false},
        TAddCase{"nothing_at_all", {}, {"", " "}, {}, false}),
    NameCases(&TAddCase::name));

// --- lists kept up from the database ---------------------------------------------------

class HelperListsKeptUp : public HelperListValuesTest {
 protected:
  // Finds the list in the database folder whatever the case of its file name, then loads it.
  std::vector<std::string> List(const char* name) { return LoadListFile(FindFileNoCase(Config->DBPath, name)); }
};

TEST_F(HelperListsKeptUp, EveryListTakesWhatThePersonsHold) {
  // The existing ort.lst holds "Genf", a value found in no person, to show that filling keeps
  // entries already there.
  WriteTextLines(FindFileNoCase(Config->DBPath, "ort.lst"), {"Aarau", "Genf"});
  FillHelperListsFromDatabase(db(), Config->DBPath, false);
  // The database places are merged into the sorted list, and "Genf" stays.
  EXPECT_EQ(List("ort.lst"), (std::vector<std::string>{"Aarau", "Bern", "bern", "Genf", "Olten", "Ölten", "Zug"}));
  EXPECT_EQ(List("name.lst"), (std::vector<std::string>{"Huber", "huber", "Zeller"}));
  // Here religion.lst is filled, although the religion list yields no editor values above.
  EXPECT_EQ(List("religion.lst"), (std::vector<std::string>{"reformiert"}));
  EXPECT_EQ(List("quelle.lst"), (std::vector<std::string>{"Grabregister", "KB Bern", "Taufbuch"}));
  EXPECT_EQ(List("beruf.lst"), (std::vector<std::string>{"Bauer", "Lehre"}));
}

TEST_F(HelperListsKeptUp, OnlyEmptyListsAreFilledWhenAsked) {
  WriteTextLines(FindFileNoCase(Config->DBPath, "ort.lst"), {"Genf"});
  // With only-empty set, the non-empty ort.lst is left as it was, while land.lst had no entries
  // and is filled.
  FillHelperListsFromDatabase(db(), Config->DBPath, true);
  EXPECT_EQ(List("ort.lst"), (std::vector<std::string>{"Genf"}));
  EXPECT_EQ(List("land.lst"), (std::vector<std::string>{"Schweiz"}));
}

TEST_F(HelperListsKeptUp, ASavedPersonAddsItsValuesAndThoseOfItsMarriages) {
  // Person a was inserted first in SetUp and has id 1 here.
  auto p = db().getPersonDetail(1);
  ASSERT_EQ(p->Vorname, "Anna Maria");
  TPersonDetail husband;
  husband.Vorname = "Jakob";
  husband.Nachname = "Zeller";
  db().insert(husband);
  TEheRec marriage;
  marriage.Mann = husband.Id;
  marriage.Frau = p->Id;
  marriage.HeiratOrt = "Luzern";
  marriage.HeiratQuelle = "Eheregister Luzern";
  // The marriage's place and source are meant to reach the lists when the wife is saved.
  db().insertMarriage(marriage);
  p = db().getPersonDetail(1);
  p->Religion = "christkatholisch";
  p->TodOrt = "Zürich";
  p->viewFlag = true;
  // The partners must be loaded before saving, or the marriage values could not reach the lists.
  ASSERT_FALSE(p->partners().Empty());
  std::vector<TDiverseRowEdit> rows;
  SavePerson(db(), *p, rows);
  EXPECT_EQ(List("religion.lst"), (std::vector<std::string>{"christkatholisch"}));
  EXPECT_EQ(List("ort.lst"), (std::vector<std::string>{"Aarau", "Bern", "bern", "Luzern", "Zug", "Zürich"}));
  EXPECT_EQ(List("quelle.lst"),
            (std::vector<std::string>{"Eheregister Luzern", "Grabregister", "KB Bern", "Taufbuch"}));
  // The husband's first name is not added, so the marriage gives only its own fields.
  EXPECT_EQ(List("vorname.lst"), (std::vector<std::string>{"Anna Maria"}));
}

}  // namespace
