// The free-form entries against their rows: which rows a person's page
// shows, and what saving the rows writes (insert, update, delete, trimmed
// text), with the person's list following only when the result is taken.
#include <gtest/gtest.h>

#include "core/Sex.h"
#include "db/DiversesSync.h"
#include "tests/db/OpsTestSupport.h"

namespace {

class DiversesSyncTest : public OpsTest {
 protected:
  // Inserts an entry for the person and returns the AutoInc that insertDiverses fills in.
  int Entry(int person, const std::string& title, const std::string& text) {
    TDiverses d;
    d.Id = person;
    d.Title = title;
    d.Text = text;
    db().insertDiverses(d);
    return d.AutoInc;
  }

  // "Title=Text" of the stored entries of the person, by number.
  std::vector<std::string> Stored(int person) {
    std::vector<std::string> all;
    // Reads straight from the table rather than through the person's list, so the write and the
    // list update can be checked apart.
    TStatement st(db().Connection(), "SELECT \"Title\", \"Text\" FROM " + TableName(TableId::Divers) +
                                         " WHERE \"Id\" = " + std::to_string(person) + " ORDER BY \"AutoInc\"");
    while (st.Step()) all.push_back(st.Text(0) + "=" + st.Text(1));
    return all;
  }

  // Builds a row as the page would hand it over: its text, the record it shows (null when the row
  // has no entry) and whether the user changed it.
  static TDiverseRowEdit Row(const std::string& caption, const std::string& text, TDiverses* record, bool changed) {
    TDiverseRowEdit r;
    r.caption = caption;
    r.text = text;
    r.record = record;
    r.changed = changed;
    return r;
  }

  static std::vector<std::string> Listed(TDiverse& entries) {
    std::vector<std::string> all;
    for (const auto& e : entries) all.push_back(e->Title + "=" + e->Text);
    return all;
  }
};

TEST_F(DiversesSyncTest, ConfiguredNamesComeFirstAndEveryEntryIsShown) {
  const int hans = Person("Hans", "Muster", sexMale);
  Entry(hans, "Hobby", "Lesen");
  Entry(hans, "Taufpate", "Onkel Karl");
  Entry(hans, "Hobby", "Schach");
  Entry(hans, "Spitzname", "Hansi");
  Entry(hans, "hobby", "klein");  // names compare exactly
  auto person = db().getPersonDetail(hans);
  // Configured names come first in the given order. Each gets its first matching entry (Hobby gets
  // Lesen) or none (Beruf). The remaining entries follow in stored order.
  const auto rows = DiverseRowsFor({"Taufpate", "Hobby", "Beruf"}, person->diverse());
  std::vector<std::string> shown;
  for (const TDiverseRowPlan& r : rows) shown.push_back(r.caption + "=" + (r.record ? r.record->Text : "-"));
  EXPECT_EQ(shown, (std::vector<std::string>{"Taufpate=Onkel Karl", "Hobby=Lesen", "Beruf=-", "Hobby=Schach",
                                             "Spitzname=Hansi", "hobby=klein"}));
  for (const TDiverseRowPlan& r : rows) {
    if (!r.record) continue;
    EXPECT_EQ(r.record->Title, r.caption);
  }
  // With no configured names and no entries there are no rows.
  EXPECT_TRUE(DiverseRowsFor({}, *db().getDiverse(*db().getPerson(Person("Leer", "X", sexMale)))).empty());
}

TEST_F(DiversesSyncTest, RowsAreWrittenAndThenTaken) {
  const int hans = Person("Hans", "Muster", sexMale);
  Entry(hans, "Hobby", "Lesen");
  Entry(hans, "Hobby", "Schach");
  Entry(hans, "Spitzname", "Hansi");
  auto person = db().getPersonDetail(hans);
  TDiverse& entries = person->diverse();
  ASSERT_EQ(entries.Count(), 3u);

  std::vector<TDiverseRowEdit> rows(5);
  rows[0] = Row("Taufpate", "  Tante Berta \t", nullptr, true);    // new, trimmed
  rows[1] = Row("Hobby", "Lesen und Wandern", &entries[0], true);  // changed
  rows[2] = Row("Hobby", "  ", &entries[1], true);                 // emptied: goes
  rows[3] = Row("Spitzname", "Hänschen", &entries[2], false);      // not marked: stays
  rows[4] = Row("Beruf", "", nullptr, false);                      // nothing there
  ASSERT_TRUE(AnyRowChanged(rows));

  // Stored order follows AutoInc. The update keeps Hobby first, the emptied Hobby row is deleted,
  // the unmarked Spitzname keeps Hansi, and the new Taufpate comes last.
  WriteDiverseRows(db(), hans, rows);
  EXPECT_EQ(Stored(hans),
            (std::vector<std::string>{"Hobby=Lesen und Wandern", "Spitzname=Hansi", "Taufpate=Tante Berta"}));
  // Written, not yet taken: the person's list is as it was.
  EXPECT_EQ(entries.Count(), 3u);
  // The new row has no record until the result is taken.
  EXPECT_EQ(rows[0].record, nullptr);

  // Taking applies the result to the person's list. The new entry is appended as entries[2], the
  // removed one drops out, and the rows point at the list's records.
  TakeDiverseRows(*person, rows);
  EXPECT_EQ(Listed(entries),
            (std::vector<std::string>{"Hobby=Lesen und Wandern", "Spitzname=Hansi", "Taufpate=Tante Berta"}));
  ASSERT_NE(rows[0].record, nullptr);
  EXPECT_EQ(rows[0].record, &entries[2]);
  EXPECT_EQ(rows[1].record, &entries[0]);
  EXPECT_TRUE(rows[2].removed);
  EXPECT_EQ(rows[2].record, nullptr);
  // Taking clears every changed flag and marks only the emptied row as removed.
  for (const TDiverseRowEdit& r : rows) {
    EXPECT_FALSE(r.changed);
    EXPECT_EQ(r.removed, &r == &rows[2]);
  }
  EXPECT_FALSE(AnyRowChanged(rows));
  // Saving again writes nothing new.
  WriteDiverseRows(db(), hans, rows);
  // Still three rows: nothing is inserted twice.
  EXPECT_EQ(Rows(TableId::Divers, "\"Id\" = " + std::to_string(hans)), 3);
}

}  // namespace
