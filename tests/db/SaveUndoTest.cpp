// Undoing one save of a person: every row the save wrote (person, marriage,
// link, media, entries inserted, changed and deleted) is back exactly as it
// was, change dates included, and the change is announced; once another
// window has changed one of these rows the undo is refused and changes
// nothing.
#include "db/SaveUndo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "core/Sex.h"
#include "db/Schema.h"
#include "tests/core/CaseName.h"
#include "tests/db/OpsTestSupport.h"

namespace {

class SaveUndoTest : public OpsTest {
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
    for (const char* title : {"Hobby", "Verein"}) {
      TDiverses d;
      d.Id = hans;
      d.Title = title;
      d.Text = "alt";
      db().insertDiverses(d);
    }
    // Change dates of long ago, which a save stamps anew: undoing must put
    // them back too.
    db().Connection().Exec("UPDATE " + TableName(TableId::Person) + " SET \"Geaendert\" = '1999.01.02'");
    db().Connection().Exec("UPDATE " + TableName(TableId::Ehe) + " SET \"Geaendert\" = '1999.01.02'");
  }

  // A save as the person view makes it after the user changed a bit of
  // everything: names, the marriage, the link, the medium, one entry
  // changed, one emptied (deleted) and one new.
  TSaveUndo Save() {
    auto d = db().getPersonDetail(hans);
    d->Vorname = "Johann";
    d->Beruf = "Lehrer";
    d->Kommentar = {"Zeile eins", "Zeile zwei"};
    d->viewFlag = true;
    d->partners()[0].HeiratOrt = "Bern";
    d->partners()[0].Changed = true;
    d->links()[0].Text = "Pate";
    d->links()[0].Changed = true;
    d->mediae()[0].Title = "Hochzeit";
    d->mediae()[0].Changed = true;
    std::vector<TDiverseRowEdit> rows(3);
    const auto row = [](TDiverseRowEdit& r, const char* caption, const char* text, TDiverses* record) {
      r.caption = caption;
      r.text = text;
      r.record = record;
      r.changed = true;
    };
    row(rows[0], "Hobby", "Schach", &d->diverse()[0]);
    row(rows[1], "Verein", "", &d->diverse()[1]);
    row(rows[2], "Taufpate", "Onkel Karl", nullptr);
    return SavePersonForUndo(db(), *d, rows);
  }

  // Every row of the tables a save writes, each value quoted with its type
  // (text, integer, NULL) as SQLite holds it.
  std::string DataRows() {
    std::string all;
    for (TableId id : {TableId::Person, TableId::Ehe, TableId::Link, TableId::Media, TableId::Divers})
      all += Dump(id, "rowid");
    return all;
  }
  // The keywords by content (their record numbers are handed out anew).
  std::string KeywordRows() { return Dump(TableId::Key, "pid, key, keytype, anzText", /*withKey=*/false); }

  std::string Dump(TableId id, const std::string& order, bool withKey = true) {
    const TTableDef& def = TableDef(id);
    std::string columns;
    for (const TFieldDef& f : def.fields) {
      if (!withKey && std::string(f.name) == def.keyField) continue;
      columns += (columns.empty() ? "" : " || '|' || ") + std::string("quote(\"") + f.name + "\")";
    }
    std::string out = TableName(id) + ":\n";
    TStatement st(db().Connection(), "SELECT " + columns + " FROM " + TableName(id) + " ORDER BY " + order);
    while (st.Step()) out += st.Text(0) + "\n";
    return out;
  }

  int hans = 0, anna = 0, pate = 0;
};

TEST_F(SaveUndoTest, UndoingPutsBackEveryRowTheSaveWroteExactly) {
  const std::string before = DataRows();
  const std::string keysBefore = KeywordRows();
  const TSaveUndo undo = Save();
  const std::string saved = DataRows();
  ASSERT_NE(saved, before);
  // The save did what it says: one entry went, one came.
  EXPECT_EQ(Stored(TableId::Person, "Vorname", "\"Id\" = " + std::to_string(hans)), "Johann");
  EXPECT_EQ(Rows(TableId::Divers, "\"Title\" = 'Verein'"), 0);
  EXPECT_EQ(Rows(TableId::Divers, "\"Title\" = 'Taufpate'"), 1);

  EXPECT_EQ(UndoSave(db(), undo), "");
  EXPECT_EQ(DataRows(), before);
  EXPECT_EQ(KeywordRows(), keysBefore);
  EXPECT_EQ(Stored(TableId::Person, "Geaendert", "\"Id\" = " + std::to_string(hans)), "1999.01.02");
  EXPECT_EQ(Stored(TableId::Divers, "Text", "\"Title\" = 'Verein'"), "alt");

  // It is on disk, not only in this connection.
  Reopen();
  EXPECT_EQ(DataRows(), before);
}

TEST_F(SaveUndoTest, UndoingAnnouncesEveryRowItPutsBackOrTakesAway) {
  const TSaveUndo undo = Save();
  const int added = static_cast<int>(undo.after.tables.at(TableId::Divers).rbegin()->first);
  std::vector<std::string> seen;
  TChangeRecorder recorder(seen);
  ASSERT_EQ(UndoSave(db(), undo), "");
  const auto has = [&](const std::string& text) { return std::find(seen.begin(), seen.end(), text) != seen.end(); };
  EXPECT_TRUE(has("person " + std::to_string(hans)));
  EXPECT_TRUE(has("marriage 1 " + std::to_string(hans) + " " + std::to_string(anna)));
  EXPECT_TRUE(has("link 1 " + std::to_string(hans) + " " + std::to_string(pate)));
  EXPECT_TRUE(has("media 1 " + std::to_string(hans)));
  EXPECT_TRUE(has("entry 1 " + std::to_string(hans)));                               // changed back
  EXPECT_TRUE(has("entry 2 " + std::to_string(hans)));                               // deleted by the save, back
  EXPECT_TRUE(has("entry- " + std::to_string(added) + " " + std::to_string(hans)));  // made by the save, gone
}

TEST_F(SaveUndoTest, UndoingIsWrittenToTheChangeLog) {
  const TSaveUndo undo = Save();
  ForgetChangeLines();
  ASSERT_EQ(UndoSave(db(), undo), "");
  const auto lines = NewChangeLines();
  ASSERT_GE(lines.size(), 2u);
  EXPECT_NE(lines[0].find("Speichern rückgängig gemacht: Johann Muster [" + std::to_string(hans) + "]"),
            std::string::npos)
      << lines[0];
  EXPECT_NE(lines[1].find("Person geändert: Johann Muster [" + std::to_string(hans) + "]: Vorname=Hans"),
            std::string::npos)
      << lines[1];
}

struct ElsewhereCase {
  const char* name;
  std::function<void(TAhnenDB&, int hans, int anna, int pate)> change;
};

class SaveUndoElsewhereTest : public SaveUndoTest, public ::testing::WithParamInterface<ElsewhereCase> {};

// Changes another window makes after the save, each to a row the save
// wrote or to one of the same kind.
TEST_P(SaveUndoElsewhereTest, IsRefusedAndChangesNothing) {
  const TSaveUndo undo = Save();
  GetParam().change(db(), hans, anna, pate);
  const std::string changed = DataRows();
  std::vector<std::string> seen;
  TChangeRecorder recorder(seen);
  EXPECT_EQ(UndoSave(db(), undo), kUndoChangedElsewhere);
  EXPECT_EQ(DataRows(), changed);
  EXPECT_TRUE(seen.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, SaveUndoElsewhereTest,
                         ::testing::Values(ElsewhereCase{"ParentAssigned",
                                                         [](TAhnenDB& db, int hans, int, int pate) {
                                                           auto p = db.getPerson(hans);
                                                           p->Vater = pate;
                                                           db.update(*p);
                                                         }},
                                           ElsewhereCase{"NewMarriage",
                                                         [](TAhnenDB& db, int hans, int, int) {
                                                           TPersonDetail w;
                                                           w.Geschlecht = sexFemale;
                                                           db.insert(w);
                                                           TEheRec rec;
                                                           rec.Mann = hans;
                                                           rec.Frau = w.Id;
                                                           db.insertMarriage(rec);
                                                         }},
                                           ElsewhereCase{"MarriageDeleted",
                                                         [](TAhnenDB& db, int, int, int) {
                                                           auto rec = db.getMarriage(1);
                                                           db.deleteMarriage(*rec);
                                                         }},
                                           ElsewhereCase{"LinkAdded",
                                                         [](TAhnenDB& db, int hans, int anna, int) {
                                                           TLink l;
                                                           l.Id1 = hans;
                                                           l.Id2 = anna;
                                                           l.Text = "Nachbarin";
                                                           db.insertLink(l);
                                                         }},
                                           ElsewhereCase{"PersonDeleted", [](TAhnenDB& db, int hans, int,
                                                                             int) { db.DeletePersonCascade(hans); }}),
                         NameCases(&ElsewhereCase::name));

TEST_F(SaveUndoTest, ChangesToOtherPersonsDoNotStandInTheWay) {
  const TSaveUndo undo = Save();
  auto p = db().getPerson(pate);
  p->Vorname = "Peter";
  db().update(*p);
  EXPECT_EQ(UndoSave(db(), undo), "");
  EXPECT_EQ(Stored(TableId::Person, "Vorname", "\"Id\" = " + std::to_string(pate)), "Peter");
  EXPECT_EQ(Stored(TableId::Person, "Vorname", "\"Id\" = " + std::to_string(hans)), "Hans");
}

TEST_F(SaveUndoTest, ASecondUndoOfTheSameSaveIsRefused) {
  const TSaveUndo undo = Save();
  ASSERT_EQ(UndoSave(db(), undo), "");
  const std::string restored = DataRows();
  EXPECT_EQ(UndoSave(db(), undo), kUndoChangedElsewhere);
  EXPECT_EQ(DataRows(), restored);
}

}  // namespace
