// One save of a person with its changed marriage, link, media record and
// free-form entries: all of it is stored and the marks go; a write that
// fails halfway leaves every table exactly as before and every mark set,
// and the same save succeeds once the fault is gone.
#include <gtest/gtest.h>

#include "core/Sex.h"
#include "db/PersonSave.h"
#include "db/Schema.h"
#include "tests/db/OpsTestSupport.h"

namespace {

class PersonSaveTest : public OpsTest {
 protected:
  void SetUp() override {
    OpsTest::SetUp();
    hans = Person("Hans", "Muster", sexMale);
    anna = Person("Anna", "Meier", sexFemale);
    pate = Person("Paul", "Pate", sexMale);
    Marriage(hans, anna, "1920.05.03");
    TLink l;
    l.Id1 = hans;
    l.Id2 = pate;
    l.Text = "Freund";
    db().insertLink(l);
    TMedia m;
    m.Id = hans;
    m.Title = "Alt";
    m.File = "alt.jpg";
    db().insertMedia(m);
    TDiverses d;
    d.Id = hans;
    d.Title = "Hobby";
    d.Text = "Lesen";
    db().insertDiverses(d);
  }

  // The person as the window holds it after the user changed a bit of
  // everything, and the free-entry rows as typed.
  std::unique_ptr<TPersonDetail> Edited(std::vector<TDiverseRowEdit>& rows) {
    auto d = db().getPersonDetail(hans);
    d->Vorname = "Johann";
    d->Beruf = "Lehrer";
    d->viewFlag = true;
    TPartner& p = d->partners()[0];
    p.HeiratOrt = "Bern";
    p.Changed = true;
    TLink& l = d->links()[0];
    l.Text = "Pate";
    l.Changed = true;
    TMedia& m = d->mediae()[0];
    m.Title = "Hochzeit";
    m.Changed = true;
    rows.clear();
    rows.resize(2);
    rows[0].caption = "Hobby";
    rows[0].text = "Schach";
    rows[0].record = &d->diverse()[0];
    rows[1].caption = "Taufpate";
    rows[1].text = "Onkel Karl";
    for (TDiverseRowEdit& r : rows) r.changed = true;
    return d;
  }

  // Every row of every table, as stored.
  std::string Tables() {
    std::string all;
    for (TableId id : AllTables()) {
      all += TableName(id) + ":\n";
      TStatement st(db().Connection(), "SELECT * FROM " + TableName(id) + " ORDER BY rowid");
      while (st.Step()) {
        for (int c = 0; c < st.ColumnCount(); ++c) all += st.Text(c) + "|";
        all += "\n";
      }
    }
    return all;
  }

  static void ExpectMarks(TPersonDetail& d, bool set) {
    EXPECT_EQ(d.viewFlag, set);
    EXPECT_EQ(d.partners()[0].Changed, set);
    EXPECT_EQ(d.links()[0].Changed, set);
    EXPECT_EQ(d.mediae()[0].Changed, set);
  }

  int hans = 0, anna = 0, pate = 0;
};

TEST_F(PersonSaveTest, EverythingChangedIsStoredAndTheMarksGo) {
  std::vector<TDiverseRowEdit> rows;
  auto d = Edited(rows);
  SavePerson(db(), *d, rows);
  ExpectMarks(*d, false);
  EXPECT_FALSE(AnyRowChanged(rows));
  EXPECT_EQ(d->diverse().Count(), 2u);
  EXPECT_EQ(rows[1].record, &d->diverse()[1]);

  Reopen();
  const auto stored = db().getPersonDetail(hans);
  EXPECT_EQ(stored->Vorname, "Johann");
  EXPECT_EQ(stored->Beruf, "Lehrer");
  EXPECT_EQ(stored->partners()[0].HeiratOrt, "Bern");
  EXPECT_EQ(stored->links()[0].Text, "Pate");
  EXPECT_EQ(stored->mediae()[0].Title, "Hochzeit");
  EXPECT_EQ(stored->mediae()[0].File, "alt.jpg");
  ASSERT_EQ(stored->diverse().Count(), 2u);
  EXPECT_EQ(stored->diverse()[0].Text, "Schach");
  EXPECT_EQ(stored->diverse()[1].Title, "Taufpate");
  EXPECT_EQ(stored->diverse()[1].Text, "Onkel Karl");
}

struct Fault {
  TableId table;
  const char* kind;
  const char* name;
};

// Each write the save makes after the person row and the marriage.
class PersonSaveFaultTest : public PersonSaveTest, public ::testing::WithParamInterface<Fault> {};

TEST_P(PersonSaveFaultTest, AFailureHalfwayLeavesEveryTableAsItWas) {
  const std::string before = Tables();
  std::vector<TDiverseRowEdit> rows;
  auto d = Edited(rows);
  BreakWrites(GetParam().table, GetParam().kind);
  EXPECT_THROW(SavePerson(db(), *d, rows), EDatabaseError);
  EXPECT_EQ(Tables(), before);
  ExpectMarks(*d, true);
  EXPECT_TRUE(rows[0].changed);
  EXPECT_TRUE(rows[1].changed);
  EXPECT_EQ(rows[1].record, nullptr);
  EXPECT_EQ(d->diverse().Count(), 1u);

  // Nothing was lost: the same save, repeated, stores it all.
  db().Connection().Exec("DROP TRIGGER \"broken_1\"");
  SavePerson(db(), *d, rows);
  ExpectMarks(*d, false);
  EXPECT_EQ(db().getPersonDetail(hans)->Vorname, "Johann");
  EXPECT_EQ(db().getMarriage(1)->HeiratOrt, "Bern");
  EXPECT_EQ(Stored(TableId::Link, "Text", "1"), "Pate");
  EXPECT_EQ(Stored(TableId::Media, "Title", "1"), "Hochzeit");
  EXPECT_EQ(Rows(TableId::Divers, "\"Title\" = 'Taufpate'"), 1);
}

INSTANTIATE_TEST_SUITE_P(Writes, PersonSaveFaultTest,
                         ::testing::Values(Fault{TableId::Link, "UPDATE", "LinkAendern"},
                                           Fault{TableId::Media, "UPDATE", "MediaAendern"},
                                           Fault{TableId::Divers, "UPDATE", "DiversesAendern"},
                                           Fault{TableId::Divers, "INSERT", "DiversesEinfuegen"}),
                         [](const ::testing::TestParamInfo<Fault>& info) { return std::string(info.param.name); });

TEST_F(PersonSaveTest, ParentsSetElsewhereAreNotWrittenBack) {
  std::vector<TDiverseRowEdit> rows;
  auto d = db().getPersonDetail(pate);
  d->Vorname = "Paulus";
  d->viewFlag = true;
  // Another window makes Hans his father meanwhile.
  auto other = db().getPerson(pate);
  other->Vater = hans;
  db().update(*other);
  SavePerson(db(), *d, rows);
  const auto stored = db().getPerson(pate);
  EXPECT_EQ(stored->Vorname, "Paulus");
  EXPECT_EQ(stored->Vater, hans);
  // A parent who is gone is let go.
  db().Connection().Exec("DELETE FROM " + TableName(TableId::Person) + " WHERE \"Id\" = " + std::to_string(hans));
  d->viewFlag = true;
  SavePerson(db(), *d, rows);
  EXPECT_EQ(db().getPerson(pate)->Vater, 0);
  EXPECT_EQ(d->Vater, 0);
}

TEST_F(PersonSaveTest, NothingMarkedWritesNothing) {
  std::vector<TDiverseRowEdit> rows;
  auto d = db().getPersonDetail(hans);
  d->Vorname = "Unmarkiert";
  d->links()[0].Text = "Unmarkiert";
  ForgetChangeLines();
  const std::string before = Tables();
  SavePerson(db(), *d, rows);
  EXPECT_EQ(Tables(), before);
  EXPECT_TRUE(NewChangeLines().empty());
}

}  // namespace
