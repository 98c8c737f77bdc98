// Filling a helper list from the database: the fields of each list, values
// trimmed and empty ones skipped, a text once with case counting, sorted
// without regard to case; the religion list is not filled.
#include <gtest/gtest.h>

#include "db/HelperListValues.h"
#include "tests/core/CaseName.h"
#include "tests/db/DbTestSupport.h"

namespace {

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
  EXPECT_EQ(HelperListValues(db(), GetParam().file), GetParam().values);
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

}  // namespace
