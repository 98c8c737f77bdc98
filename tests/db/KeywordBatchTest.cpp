// Keywords of bulk writes built once at the end: the same rows as written
// one by one, key.DB's indexes intact, and nothing half built on failure.
#include "db/KeywordBatch.h"

#include <gtest/gtest.h>

#include <sstream>
#include <tuple>

#include "core/RunProgress.h"
#include "tests/core/CaseName.h"
#include "tests/db/DbTestSupport.h"

namespace {

using Rows = std::vector<std::pair<int, std::string>>;

class KeywordBatchTest : public DbTest {
 protected:
  int Add(const std::string& vorname, const std::string& ort) {
    TPersonDetail p;
    p.Vorname = vorname;
    p.Nachname = "Roth";
    p.Ort = ort;
    p.Geburt = "1900.05.00";
    db().insert(p);
    return p.Id;
  }
  Rows KeysOf(int pid) {
    TStatement st(db().Connection(),
                  "SELECT keytype, key FROM " + TableDef(TableId::Key).Qualified() + " WHERE pid = ? ORDER BY AutoInc");
    st.Bind(1, pid);
    Rows rows;
    while (st.Step()) rows.emplace_back(st.Int(0), st.Text(1));
    return rows;
  }
  std::vector<std::string> KeyIndexes() {
    TStatement st(db().Connection(), std::string("SELECT name FROM ") + TableDef(TableId::Key).schema +
                                         ".sqlite_master WHERE type = 'index' AND sql IS NOT NULL ORDER BY name");
    std::vector<std::string> names;
    while (st.Step()) names.push_back(st.Text(0));
    return names;
  }
  // Every row of key.DB but its record number, by person and in the order written.
  using KeyRow = std::tuple<int, int, int, std::string, std::string>;  // pid, eid, keytype, key, anzText
  std::vector<KeyRow> AllKeyRows() {
    TStatement st(db().Connection(), "SELECT pid, eid, keytype, key, anzText FROM " +
                                         TableDef(TableId::Key).Qualified() + " ORDER BY pid, AutoInc");
    std::vector<KeyRow> rows;
    while (st.Step()) rows.emplace_back(st.Int(0), st.Int(1), st.Int(2), st.Text(3), st.Text(4));
    return rows;
  }
  // The rows a build of the whole index from the stored persons gives.
  std::vector<KeyRow> RebuiltFromScratch() {
    RebuildAllKeys(db(), UnwatchedRun());
    return AllKeyRows();
  }
  const std::vector<std::string> allIndexes = {"eid", "key", "keykeytype", "keytype", "pid"};
};

TEST_F(KeywordBatchTest, BuildsAtTheEndWhatSingleWritesBuild) {
  // Few persons in a larger table: rebuilt with the indexes in place.
  for (int i = 0; i < 12; ++i) Add("Vor" + std::to_string(i), "Thun");
  const int single = Add("Hans Peter", "Bad Tölz");
  int batched = 0, moved = 0;
  {
    TKeywordBatch batch(db());
    batched = Add("Hans Peter", "Bad Tölz");
    EXPECT_TRUE(KeysOf(batched).empty());
    // A changed person and a deleted one in the same batch.
    auto p = db().getPersonDetail(1);
    p->Ort = "Bern";
    db().update(*p);
    moved = p->Id;
    auto gone = db().getPerson(2);
    db().remove(*gone);
    batch.Finish();
  }
  Rows expected = KeysOf(single);
  ASSERT_EQ(expected.size(), 7u);  // id, Hans, Peter, Roth, Bad, Tölz, 5.1900
  expected[0].second = std::to_string(batched);
  EXPECT_EQ(KeysOf(batched), expected);
  EXPECT_EQ(KeysOf(moved), (Rows{{2, "Vor0"}, {3, "Roth"}, {5, "Bern"}, {21, "5.1900"}}));
  EXPECT_TRUE(KeysOf(2).empty());
  EXPECT_EQ(KeyIndexes(), allIndexes);
}

TEST_F(KeywordBatchTest, PersonsWrittenInTheBatchGiveTheirLastStateOnly) {
  // Most of the table written in the batch: built from the records as written,
  // not read back, so a later change and a removal must still count.
  int changed = 0, gone = 0, kept = 0;
  {
    auto tx = db().Transaction();
    TKeywordBatch batch(db());
    changed = Add("Anna", "Chur");
    gone = Add("Berta", "Sion");
    kept = Add("Clara", "Thun");
    auto p = db().getPersonDetail(changed);
    p->Ort = "Bern";
    p->Vorname = "Anna Maria";
    db().update(*p);
    auto g = db().getPerson(gone);
    db().remove(*g);
    batch.Finish();
    tx->Commit();
  }
  // Ids of one digit give no keyword (words of one character are dropped).
  EXPECT_EQ(KeysOf(changed), (Rows{{2, "Anna"}, {2, "Maria"}, {3, "Roth"}, {5, "Bern"}, {21, "5.1900"}}));
  EXPECT_TRUE(KeysOf(gone).empty());
  EXPECT_EQ(KeysOf(kept), (Rows{{2, "Clara"}, {3, "Roth"}, {5, "Thun"}, {21, "5.1900"}}));
  // The caption is that of the last state too.
  TStatement st(db().Connection(),
                "SELECT DISTINCT anzText FROM " + TableDef(TableId::Key).Qualified() + " WHERE pid = ?1");
  st.Bind(1, changed);
  ASSERT_TRUE(st.Step());
  EXPECT_EQ(st.Text(0), db().getPersonDetail(changed)->listText());
  EXPECT_FALSE(st.Step());
  EXPECT_EQ(KeyIndexes(), allIndexes);
}

TEST_F(KeywordBatchTest, LargeBatchRecreatesTheIndexes) {
  {
    auto tx = db().Transaction();
    TKeywordBatch batch(db());
    for (int i = 0; i < 20; ++i) Add("Anna", "Chur");
    batch.Finish();
    tx->Commit();
  }
  EXPECT_EQ(KeysOf(15), (Rows{{1, "15"}, {2, "Anna"}, {3, "Roth"}, {5, "Chur"}, {21, "5.1900"}}));
  EXPECT_EQ(KeyIndexes(), allIndexes);
  // The index on key serves the quick search's prefix range.
  TStatement plan(db().Connection(), "EXPLAIN QUERY PLAN SELECT pid FROM " + TableDef(TableId::Key).Qualified() +
                                         " WHERE key >= 'Ch' AND key < 'Ch\x7f\x7f'");
  ASSERT_TRUE(plan.Step());
  EXPECT_NE(plan.Text(3).find("INDEX key"), std::string::npos) << plan.Text(3);
}

TEST_F(KeywordBatchTest, FailureDropsTheNotesAndWritesNothing) {
  try {
    auto tx = db().Transaction();
    TKeywordBatch batch(db());
    Add("Anna", "Chur");
    throw EDatabaseError("Abbruch");
  } catch (const EDatabaseError&) {
  }
  EXPECT_EQ(db().RecordCount(TableId::Person), 0);
  EXPECT_EQ(db().RecordCount(TableId::Key), 0);
  // The batch is gone: writes build their keywords at once again.
  const int id = Add("Anna", "Chur");
  EXPECT_FALSE(KeysOf(id).empty());
}

TEST_F(KeywordBatchTest, OneBatchPerDatabase) {
  TKeywordBatch batch(db());
  EXPECT_THROW(TKeywordBatch second(db()), EDatabaseError);
  EXPECT_EQ(TKeywordBatch::Of(db()), &batch);
  batch.Finish();
  EXPECT_EQ(TKeywordBatch::Of(db()), nullptr);
}

// A run that writes keyword rows while it goes on, step by step: "a" adds a
// person, "cN" changes person N (a new first name and place), "rN" removes
// person N. The persons before the batch got their rows at once.
struct TFlushCase {
  const char* name;
  int before;
  int flushEvery;
  const char* steps;
};

void PrintTo(const TFlushCase& c, std::ostream* os) { *os << c.name << ": " << c.steps; }

class KeywordFlushTest : public KeywordBatchTest, public ::testing::WithParamInterface<TFlushCase> {};

TEST_P(KeywordFlushTest, RowsEqualThoseOfABuildFromScratch) {
  const TFlushCase& c = GetParam();
  for (int i = 0; i < c.before; ++i) Add("Alt" + std::to_string(i), "Chur");
  const std::size_t rowsBefore = AllKeyRows().size();
  std::map<int, std::string> lastPlace;  // changed persons still there
  int changes = 0;
  {
    auto tx = db().Transaction();
    TKeywordBatch batch(db(), c.flushEvery);
    std::istringstream steps(c.steps);
    for (std::string step; steps >> step;) {
      const int id = step.size() > 1 ? std::stoi(step.substr(1)) : 0;
      if (step[0] == 'a') {
        Add("Neu" + std::to_string(changes), "Thun");
      } else if (step[0] == 'c') {
        auto p = db().getPersonDetail(id);
        ASSERT_EQ(p->Id, id);
        p->Vorname = "Anna Maria";
        p->Ort = "Bern" + std::to_string(++changes);
        db().update(*p);
        lastPlace[id] = p->Ort;
      } else {
        auto p = db().getPerson(id);
        db().remove(*p);
        lastPlace.erase(id);
      }
    }
    // The case is only a case when rows were written before the end.
    EXPECT_GT(AllKeyRows().size(), rowsBefore);
    batch.Finish();
    tx->Commit();
  }
  const std::vector<KeyRow> rows = AllKeyRows();
  EXPECT_EQ(KeyIndexes(), allIndexes);
  // By hand: a changed person has its last place only, and both first names.
  for (const auto& [id, place] : lastPlace) {
    std::vector<std::string> places, names;
    for (const auto& [keytype, key] : KeysOf(id)) {
      if (keytype == 5) places.push_back(key);
      if (keytype == 2) names.push_back(key);
    }
    EXPECT_EQ(places, std::vector<std::string>{place}) << "person " << id;
    EXPECT_EQ(names, (std::vector<std::string>{"Anna", "Maria"})) << "person " << id;
  }
  EXPECT_EQ(rows, RebuiltFromScratch());
}

INSTANTIATE_TEST_SUITE_P(Cases, KeywordFlushTest,
                         ::testing::Values(
                             // Persons 1-4 and 5-8 written at the two flushes, then changed.
                             TFlushCase{"changed after their rows were written", 0, 4, "a a a a a a a a a a c1 c6 c9"},
                             // Changed before and after a flush, and again after the next.
                             TFlushCase{"changed across several flushes", 0, 3, "a a c1 a a c1 a a c1 c4 a a a c4"},
                             TFlushCase{"removed after their rows were written", 0, 4, "a a a a a a a a a a r2 r6 r9"},
                             TFlushCase{"changed, then removed after a flush", 0, 4, "a a a a c3 a a a a r3 c4 r4"},
                             // Few persons against the table: the indexes stay; old rows of the
                             // changed old persons go.
                             TFlushCase{"into a filled table", 30, 4, "a a a a c3 a a a a c3 c36 c5"},
                             // A good part of the table: the indexes are dropped at the first flush.
                             TFlushCase{"into a table a third as large", 6, 4, "c2 a a a a a a a a a a a a c2 r5 c12"}),
                         NameCases(&TFlushCase::name));

TEST_F(KeywordBatchTest, CancelledRunWithFlushesLeavesTheTableAsItWas) {
  for (int i = 0; i < 3; ++i) Add("Alt" + std::to_string(i), "Chur");
  const std::vector<KeyRow> before = AllKeyRows();
  ASSERT_FALSE(before.empty());
  try {
    auto tx = db().Transaction();
    TKeywordBatch batch(db(), 4);
    for (int i = 0; i < 10; ++i) Add("Neu", "Thun");
    // Rows were written, and the indexes dropped for the rest of the run.
    EXPECT_GT(AllKeyRows().size(), before.size());
    EXPECT_TRUE(KeyIndexes().empty());
    throw TKeyBuildStopped{};
  } catch (const TKeyBuildStopped&) {
  }
  EXPECT_EQ(db().RecordCount(TableId::Person), 3);
  EXPECT_EQ(AllKeyRows(), before);
  EXPECT_EQ(KeyIndexes(), allIndexes);
}

TEST_F(KeywordBatchTest, StopAtTheEndAfterFlushesTakesEverythingBack) {
  const std::vector<KeyRow> before = AllKeyRows();
  class TStopAtOnce : public IRunProgress {
   public:
    void Progress(int, int) override {}
    bool CancelRequested() override { return true; }
  } stop;
  try {
    auto tx = db().Transaction();
    TKeywordBatch batch(db(), 2);
    const int persons = 5 + TKeywordBatch::kStopQuestionEvery;
    for (int i = 0; i < persons; ++i) Add("Neu", "Thun");
    // Noted again after their rows were written: rebuilt at the end, where
    // the stop is asked.
    for (int id = 1; id <= persons; ++id) batch.Note(id);
    batch.Finish(stop);
    tx->Commit();
    FAIL() << "not stopped";
  } catch (const TKeyBuildStopped&) {
  }
  EXPECT_EQ(db().RecordCount(TableId::Person), 0);
  EXPECT_EQ(AllKeyRows(), before);
  EXPECT_EQ(KeyIndexes(), allIndexes);
}

}  // namespace
