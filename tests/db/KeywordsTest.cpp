// The keyword index: words and dates taken from a person's fields by the
// chosen groups, kept in step when a person, marriage or entry changes, and
// rebuilt as a whole in one transaction.
#include "db/Keywords.h"

#include <gtest/gtest.h>

#include <set>

#include "core/Configuration.h"
#include "core/Errors.h"
#include "tests/core/RecordedRun.h"
#include "tests/db/DbTestSupport.h"

namespace {

// Qualified names carry the schema prefix, so the raw SQL in these tests reads the same tables the
// database layer writes.
std::string Keys() { return TableDef(TableId::Key).Qualified(); }
std::string Persons() { return TableDef(TableId::Person).Qualified(); }

using Row = std::pair<int, std::string>;  // keytype, key
using Rows = std::vector<Row>;

// Each case gives a text, a 1-based byte position to start from, the word expected and the
// position afterwards. For example, "Anna Maria" from 1 yields "Anna" and stops at 5, on the
// space. From 5 it skips that space, yields "Maria" and stops at 11, one past the last of the ten
// bytes.
TEST(NextWordTest, WordsAndPositions) {
  struct Case {
    const char* text;
    int start;
    const char* word;
    int end;
  };
  // "Müller" is seven bytes, so the word from 1 ends at byte 8, the hyphen, and the next word
  // starts there.
  const Case cases[] = {
      {"Anna Maria", 1, "Anna", 5},    // left on the separator
      {"Anna Maria", 5, "Maria", 11},  // separators before a word are skipped
      {"Anna Maria", 11, "", 11},      // at the end: nothing, after the end
      {"  ,;Hans", 1, "Hans", 9},
      {"x-y", 2, "y", 4},
      {"St.Gallen/SG 1900", 1, "St.Gallen/SG", 13},  // full stop, slash, digits belong to words
      {"[Bern]", 1, "Bern", 6},
      {"Müller-Lüdenscheidt", 1, "Müller", 8},  // positions count bytes: ü takes two
      {"Müller-Lüdenscheidt", 8, "Lüdenscheidt", 22},
      {" ,;_-\"<>!?()*[]':", 1, "", 18},  // every separator
      {"", 1, "", 1},
      {"ab", 0, "ab", 3},  // a position before the text starts at its beginning
  };
  // The trace names the text and start, so a failing row of the table can be told apart. NextWord
  // moves the position through its reference argument, which is checked after the word.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " from " + std::to_string(c.start));
    int position = c.start;
    EXPECT_EQ(NextWord(c.text, position), c.word);
    EXPECT_EQ(position, c.end);
  }
}

// The helpers read key.DB with plain SQL rather than through the database class, so they see
// exactly the rows stored.
class KeywordsTest : public DbTest {
 protected:
  // (keytype, key) of a person in the order they were stored.
  Rows KeysOf(int pid) {
    // AutoInc rises with each insert, so this order is the order the builder wrote the keywords
    // in, group after group.
    TStatement st(db().Connection(), "SELECT keytype, key FROM " + Keys() + " WHERE pid = ? ORDER BY AutoInc");
    st.Bind(1, pid);
    Rows rows;
    while (st.Step()) rows.emplace_back(st.Int(0), st.Text(1));
    return rows;
  }
  // A set of keytypes ignores order and repeated words, which is all the group switch tests
  // compare.
  std::set<int> TypesOf(int pid) {
    std::set<int> types;
    for (const Row& r : KeysOf(pid)) types.insert(r.first);
    return types;
  }
  // AutoInc, keytype and key of every row of a person: equal lists mean the
  // rows were not written again.
  std::vector<std::string> RawRowsOf(int pid) {
    // A rewrite with the same words would still take new AutoInc values, so comparing these
    // strings also shows whether rows were deleted and inserted again.
    TStatement st(db().Connection(), "SELECT AutoInc, keytype, key FROM " + Keys() + " WHERE pid = ? ORDER BY AutoInc");
    st.Bind(1, pid);
    std::vector<std::string> rows;
    while (st.Step()) rows.push_back(st.Text(0) + "|" + st.Text(1) + "|" + st.Text(2));
    return rows;
  }
  int KeyCount() { return db().RecordCount(TableId::Key); }
  // SQLite keeps a NULL sql for indexes it makes itself, so only indexes created explicitly are
  // counted. The result is -1 only if the count query gives no row.
  int KeyIndexCount() {
    TStatement st(db().Connection(), std::string("SELECT count(*) FROM ") + TableDef(TableId::Key).schema +
                                         ".sqlite_master WHERE type = 'index' AND sql IS NOT NULL");
    return st.Step() ? st.Int(0) : -1;
  }

  // Options 52 to 59 switch the keyword groups, as the group cases below show; the change goes to
  // the shared configuration.
  void SetOption(int n, bool on) { Config->SetOptionBool(n, on); }
  void AllGroups(bool on) {
    for (int n = 52; n <= 59; ++n) SetOption(n, on);
  }

  // Returns the id that insert assigned to the record.
  int AddPerson(const std::string& vorname, const std::string& nachname, int sex = 2) {
    TPersonDetail p;
    p.Vorname = vorname;
    p.Nachname = nachname;
    p.Geschlecht = sex;
    db().insert(p);
    return p.Id;
  }

  // A woman with every field that gives keywords, id 12 (so that her id is a
  // keyword of two characters), married, with one free-form entry.
  int AddFullPerson() {
    // Inserted first so the wife can name him as husband; she gets id 12 from the bare row at 11.
    const int husband = AddPerson("Peter", "Bühler", 0);
    // Ids are the highest plus one: a bare row makes the next one 12.
    db().Connection().Exec("INSERT INTO " + Persons() + " (\"Id\") VALUES (11)");
    TPersonDetail p;
    p.Geschlecht = sexFemale;
    p.Vorname = "Anna-Maria Luise";
    p.Nachname = "Müller";
    p.Famname = "Schmidt-Lenz";
    p.KarteiNr = "K-17";
    p.Beruf = "Magd";
    p.Ausbildung = "Volksschule";
    p.Todesursache = "Typhus";
    p.Ort = "Bern";
    p.Buergerort = "Basel";
    p.AdressOrt = "Thun";
    p.Land = "CH";
    p.Quelle = "KB Bern (1900)";
    p.Geburt = "1900.03.00";
    p.Taufe = "1900.03.04";
    p.TaufeZusatz = 3;
    p.Tod = "1950.00.00";
    p.Bestattung = "1950.12.24";
    p.BestattungZusatz = 5;
    p.GeburtOrt = "Bern";
    p.TaufeOrt = "Bern-Bümpliz";
    p.TodOrt = "Zürich";
    p.BestattungOrt = "Zürich";
    p.GeburtQuelle = "KB 1";
    p.TaufeQuelle = "TR";
    p.TodQuelle = "SR";
    p.BestattungQuelle = "Friedhof";
    db().insert(p);
    // The marriage gives the wife group 59 keywords: place Köniz, the word EheReg of the source,
    // and the date 6.5.1920. The "4" is one character and gives nothing.
    TEheRec m;
    m.Mann = husband;
    m.Frau = p.Id;
    m.Verheiratet = true;
    m.Heirat = "1920.05.06";
    m.HeiratOrt = "Köniz";
    m.HeiratQuelle = "EheReg 4";
    db().insertMarriage(m);
    // The entry is tied to her by her person id. Its text splits at comma and space into Singen
    // and Wandern.
    TDiverses d;
    d.Id = p.Id;
    d.Title = "Hobby";
    d.Text = "Singen, Wandern";
    db().insertDiverses(d);
    return p.Id;
  }
};

// With every option on, the rows come group by group, with group 56 last. The same word is stored
// again under each field that holds it: Bern appears as types 5, 7, 9 and 16. K-17 stays one key
// while names split at the hyphen. Dates drop zero parts and leading zeros: 1900.03.00 gives
// 3.1900, 1900.03.04 gives 4.3.1900, and 1950.00.00 gives 1950.
TEST_F(KeywordsTest, EveryGroupInItsOrder) {
  AllGroups(true);
  const int id = AddFullPerson();
  ASSERT_EQ(id, 12);
  const Rows expected = {// 52
                         {1, "12"},
                         {0, "K-17"},
                         {2, "Anna"},
                         {2, "Maria"},
                         {2, "Luise"},
                         {3, "Müller"},
                         {4, "Schmidt"},
                         {4, "Lenz"},
                         // 53
                         {13, "Magd"},
                         {14, "Volksschule"},
                         {15, "Typhus"},
                         // 54
                         {5, "Bern"},
                         {6, "Basel"},
                         {11, "Thun"},
                         {12, "CH"},
                         {16, "KB"},
                         {16, "Bern"},
                         {16, "1900"},
                         // 55: the burial date serves for sorting only
                         {21, "3.1900"},
                         {22, "4.3.1900"},
                         {23, "1950"},
                         // 57
                         {7, "Bern"},
                         {9, "Bern"},
                         {9, "Bümpliz"},
                         {8, "Zürich"},
                         {10, "Zürich"},
                         // 58: "1" of "KB 1" is too short
                         {20, "KB"},
                         {18, "TR"},
                         {19, "SR"},
                         {17, "Friedhof"},
                         // 59: no divorce, "4" too short
                         {28, "Köniz"},
                         {30, "EheReg"},
                         {26, "6.5.1920"},
                         // 56
                         {31, "Singen"},
                         {31, "Wandern"}};
  EXPECT_EQ(KeysOf(id), expected);
}

// Every row of a person carries the same list caption. They have eid 0 and a NULL keyprio, so
// DISTINCT must give exactly one row.
TEST_F(KeywordsTest, RowsCarryTheListCaption) {
  TPersonDetail p;
  p.Vorname = "Hans";
  p.Nachname = "Meier";
  p.Geburt = "1901.02.03";
  p.Ort = "Bern";
  db().insert(p);
  TStatement st(db().Connection(), "SELECT DISTINCT anzText, eid, keyprio IS NULL FROM " + Keys() + " WHERE pid = 1");
  ASSERT_TRUE(st.Step());
  EXPECT_EQ(st.Text(0), "Hans Meier (03.02.1901-), Bern [1]");
  EXPECT_EQ(st.Int(1), 0);
  EXPECT_TRUE(st.Bool(2));
  EXPECT_FALSE(st.Step());
  // The id "1" is a single character and gives no row.
  EXPECT_EQ(KeysOf(1), (Rows{{2, "Hans"}, {3, "Meier"}, {5, "Bern"}, {21, "3.2.1901"}}));
}

// Length is counted in characters: "B" and "Ö" both fall under two and are dropped, though "Ö"
// takes two bytes.
TEST_F(KeywordsTest, HyphenatedFirstNamesAndOneLetterSurname) {
  const int id = AddPerson("Anna-Maria Luise", "B");
  EXPECT_EQ(KeysOf(id), (Rows{{2, "Anna"}, {2, "Maria"}, {2, "Luise"}}));
  // One character, two bytes: still too short.
  EXPECT_TRUE(KeysOf(AddPerson("Jo", "Ö")) == (Rows{{2, "Jo"}}));
}

// The qualifier decides whether the birth date gives a keyword: 5 drops it, while 0, 1 and 3 keep
// it. An all-zero date gives none.
TEST_F(KeywordsTest, BirthDateKeywordFollowsItsQualifier) {
  struct Case {
    const char* geburt;
    int zusatz;
    Rows expected;
  };
  const Case cases[] = {
      {"1900.03.00", 0, {{21, "3.1900"}}}, {"1900.03.00", 5, {}},
      {"1900.03.00", 3, {{21, "3.1900"}}}, {"1899.12.24", 0, {{21, "24.12.1899"}}},
      {"1850.00.00", 1, {{21, "1850"}}},   {"0000.00.00", 0, {}},
  };
  // Each case inserts a new person with no names, so its only possible row is the date, and KeysOf
  // reads that person alone.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.geburt) + " / " + std::to_string(c.zusatz));
    TPersonDetail p;
    p.Geburt = c.geburt;
    p.GeburtZusatz = c.zusatz;
    db().insert(p);
    EXPECT_EQ(KeysOf(p.Id), c.expected);
  }
}

struct GroupCase {
  int option;
  bool on;
  std::set<int> types;  // the keyword types of the full person in this group
};

class KeywordGroupTest : public KeywordsTest, public ::testing::WithParamInterface<GroupCase> {};

// The full person is built under the default options, then one option flips and only this person's
// keys are rebuilt. The expected set is the defaults with that group's types added or taken away.
// For example, Option53 off removes 13, 14 and 15, leaving 13 of the 16 default types.
TEST_P(KeywordGroupTest, OptionSwitchesItsGroup) {
  const int id = AddFullPerson();
  // The builder's defaults: 52 to 55 on, 56 to 59 off.
  const std::set<int> defaults = {0, 1, 2, 3, 4, 13, 14, 15, 5, 6, 11, 12, 16, 21, 22, 23};
  ASSERT_EQ(TypesOf(id), defaults);
  SetOption(GetParam().option, GetParam().on);
  db().updatePersonKeysById(id);
  std::set<int> expected = defaults;
  for (int t : GetParam().types) {
    if (GetParam().on) expected.insert(t);
    else expected.erase(t);
  }
  EXPECT_EQ(TypesOf(id), expected);
}

// Each option appears once, so the generated names Option52 to Option59 are unique, as gtest
// requires.
INSTANTIATE_TEST_SUITE_P(Options, KeywordGroupTest,
                         ::testing::Values(GroupCase{52, false, {0, 1, 2, 3, 4}}, GroupCase{53, false, {13, 14, 15}},
                                           GroupCase{54, false, {5, 6, 11, 12, 16}}, GroupCase{55, false, {21, 22, 23}},
                                           GroupCase{56, true, {31}}, GroupCase{57, true, {7, 8, 9, 10}},
                                           GroupCase{58, true, {17, 18, 19, 20}}, GroupCase{59, true, {26, 28, 30}}),
                         [](const ::testing::TestParamInfo<GroupCase>& info) {
                           return "Option" + std::to_string(info.param.option);
                         });

// Hans's rows are replaced with the new first name. Grete's rows keep their AutoInc values, so her
// rows were not touched.
TEST_F(KeywordsTest, ChangingAPersonRebuildsOnlyItsRows) {
  const int hans = AddPerson("Hans", "Meier");
  const int grete = AddPerson("Grete", "Kunz");
  const auto greteBefore = RawRowsOf(grete);
  ASSERT_FALSE(greteBefore.empty());
  auto p = db().getPersonDetail(hans);
  p->Vorname = "Fritz";
  db().update(*p);
  EXPECT_EQ(KeysOf(hans), (Rows{{2, "Fritz"}, {3, "Meier"}}));
  EXPECT_EQ(RawRowsOf(grete), greteBefore);
}

// Only the removed person's rows go; the other person's rows stay with the same AutoInc values.
TEST_F(KeywordsTest, DeletingAPersonDeletesItsRows) {
  const int hans = AddPerson("Hans", "Meier");
  const int grete = AddPerson("Grete", "Kunz");
  const auto greteBefore = RawRowsOf(grete);
  auto p = db().getPerson(hans);
  db().remove(*p);
  EXPECT_TRUE(KeysOf(hans).empty());
  EXPECT_EQ(RawRowsOf(grete), greteBefore);
}

// Both passes share one database; new persons each time keep the first pass's rows out of the
// second. Marriage keywords sit on both partners' rows, and deleting the marriage takes type 28
// from each.
TEST_F(KeywordsTest, MarriageKeywordsOnlyWithTheirOption) {
  for (bool on : {false, true}) {
    SCOPED_TRACE(on ? "option 59 on" : "option 59 off");
    SetOption(59, on);
    const int mann = AddPerson("Karl", "Roth", 0);
    const int frau = AddPerson("Lina", "Roth", 1);
    TEheRec m;
    m.Mann = mann;
    m.Frau = frau;
    m.HeiratOrt = "Thun";
    db().insertMarriage(m);
    const Rows place = on ? Rows{{28, "Thun"}} : Rows{};
    for (int id : {mann, frau}) {
      Rows rows;
      for (const Row& r : KeysOf(id))
        if (r.first == 28) rows.push_back(r);
      EXPECT_EQ(rows, place);
    }
    db().deleteMarriage(m);
    for (int id : {mann, frau}) EXPECT_EQ(TypesOf(id).count(28), 0u);
  }
}

// Type 31 rows of the entry come only with option 56 and go with the deleted entry, even while the
// option is on.
TEST_F(KeywordsTest, EntryKeywordsOnlyWithTheirOption) {
  for (bool on : {false, true}) {
    SCOPED_TRACE(on ? "option 56 on" : "option 56 off");
    SetOption(56, on);
    const int id = AddPerson("Karl", "Roth");
    TDiverses d;
    d.Id = id;
    d.Title = "Hobby";
    d.Text = "Schach";
    db().insertDiverses(d);
    EXPECT_EQ(TypesOf(id).count(31), on ? 1u : 0u);
    db().deleteDiverses(d);
    EXPECT_EQ(TypesOf(id).count(31), 0u);
  }
}

// Keys under two characters are dropped whatever their bytes: "ß" (two bytes) and the four-byte
// character go, "ab" and "üü" stay. Long values are cut at 80 characters. The 85 ä become 160
// bytes, and the 90 é of the caption also become 160 bytes. Inserting one key at a time and a
// person's keys at once must give the same rows; the table is emptied before each pass.
TEST_F(KeywordsTest, InsertKeyDropsShortKeysAndCutsLongTexts) {
  std::string longKey, longCaption;
  for (int i = 0; i < 85; ++i) longKey += "ä";
  for (int i = 0; i < 90; ++i) longCaption += "é";
  // One character of four bytes is still one character; two of two bytes are a key.
  const std::vector<std::string> given = {"", "x", "ß", "\xF0\x9F\x98\x80", "ab", "üü", longKey};
  // One key at a time, and all of a person at once: the same rows.
  for (bool all : {false, true}) {
    db().Connection().Exec("DELETE FROM " + Keys());
    if (all) {
      std::vector<TKeyword> keys;
      for (const std::string& key : given) keys.push_back({2, key});
      db().insertKeys(7, longCaption, keys);
    } else {
      for (const std::string& key : given) db().insertKey(7, 0, longCaption, 2, key);
    }
    TStatement st(db().Connection(), "SELECT key, anzText, pid, eid, keytype FROM " + Keys() + " ORDER BY AutoInc");
    std::vector<std::string> keys;
    while (st.Step()) {
      keys.push_back(st.Text(0));
      EXPECT_EQ(st.Text(1), longCaption.substr(0, 160));  // 80 characters of two bytes
      EXPECT_EQ(st.Int(2), 7);
      EXPECT_EQ(st.Int(3), 0);
      EXPECT_EQ(st.Int(4), 2);
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"ab", "üü", longKey.substr(0, 160)})) << all;
  }
}

TEST_F(KeywordsTest, RebuildEmptiesTheTableFirst) {
  TPersonDetail a, b;
  a.Vorname = "Hans";
  a.Ort = "Bern";
  b.Vorname = "Grete";
  b.Ort = "Thun";
  db().insert(a);
  db().insert(b);
  // A row for pid 99, which no person has, shows that the rebuild empties the table rather than
  // rewriting person by person. With option 54 off, places give nothing, so each person has just a
  // first name row.
  db().insertKey(99, 0, "Geist [99]", 3, "Gespenst");  // a row of no person
  SetOption(54, false);
  TRecordedRun run;
  const TKeyBuildResult r = RebuildAllKeys(db(), run);
  EXPECT_TRUE(r.completed);
  EXPECT_TRUE(r.skipped.empty());
  // Progress is reported as (done, total) after each person, and pending events run once per
  // person.
  EXPECT_EQ(run.steps, (std::vector<std::pair<int, int>>{{1, 2}, {2, 2}}));
  EXPECT_EQ(run.eventRuns, 2) << "pending events run after each person";
  EXPECT_EQ(KeysOf(a.Id), (Rows{{2, "Hans"}}));
  EXPECT_EQ(KeysOf(b.Id), (Rows{{2, "Grete"}}));
  EXPECT_TRUE(KeysOf(99).empty());
  EXPECT_EQ(KeyCount(), 2);
  EXPECT_EQ(KeyIndexCount(), 5);
  // An emptied table numbers its rows from 1 again.
  TStatement st(db().Connection(), "SELECT min(AutoInc) FROM " + Keys());
  ASSERT_TRUE(st.Step());
  EXPECT_EQ(st.Int(0), 1);
}

// Two persons with two keywords each give 4 rows. Building again without emptying stores the same
// 4 once more, giving 8.
TEST_F(KeywordsTest, BuildAllAddsWithoutDeleting) {
  AddPerson("Hans", "Meier");
  AddPerson("Grete", "Kunz");
  ASSERT_EQ(KeyCount(), 4);
  TKeyBuildResult r;
  BuildAllKeys(db(), UnwatchedRun(), r);
  EXPECT_EQ(KeyCount(), 8);
}

// The progress callback throws after the second person. The rebuild must roll back to the old
// rows, with their AutoInc values, and to the five indexes, and leave no transaction open.
TEST_F(KeywordsTest, FailedRebuildKeepsTheOldIndex) {
  AddPerson("Hans", "Meier");
  AddPerson("Grete", "Kunz");
  SetOption(54, false);
  const auto before = RawRowsOf(1);
  struct TFailing : IRunProgress {
    void Progress(int done, int) override {
      if (done == 2) throw EDatabaseError("Abbruch");
    }
  } failing;
  EXPECT_THROW(RebuildAllKeys(db(), failing), EDatabaseError);
  EXPECT_EQ(RawRowsOf(1), before);
  EXPECT_EQ(KeyCount(), 4);
  EXPECT_EQ(KeyIndexCount(), 5);
  EXPECT_FALSE(db().Connection().InTransaction());
}

// With cancelAfter 1, the stop is reported but not thrown: completed is false, both persons were
// reported, and the old index is restored as after a failure.
TEST_F(KeywordsTest, StoppedRebuildKeepsTheOldIndex) {
  AddPerson("Hans", "Meier");
  AddPerson("Grete", "Kunz");
  SetOption(54, false);
  const auto before = RawRowsOf(1);
  TRecordedRun run;
  run.cancelAfter = 1;  // the question after the second person stops it
  const TKeyBuildResult r = RebuildAllKeys(db(), run);
  EXPECT_FALSE(r.completed);
  EXPECT_EQ(run.steps.size(), 2u);
  EXPECT_EQ(RawRowsOf(1), before);
  EXPECT_EQ(KeyCount(), 4);
  EXPECT_EQ(KeyIndexCount(), 5);
  EXPECT_FALSE(db().Connection().InTransaction());
}

// A date stored past the checks (an old file, a repair) that no date reading
// accepts: the rebuild leaves that date out, names the person and goes on.
TEST_F(KeywordsTest, RebuildPassesOverUnreadableDatesAndNamesThePersons) {
  // Only groups 52, 55 and 59 are on. The raw UPDATEs bypass the date checks to store dates that
  // no reading accepts. The UPDATE on Ehe has no WHERE, so it changes the one marriage.
  AllGroups(false);
  SetOption(52, true);
  SetOption(55, true);
  SetOption(59, true);
  const int hans = AddPerson("Hans", "Meier", 0);
  const int grete = AddPerson("Grete", "Kunz", 1);
  const int eva = AddPerson("Eva", "Roth", 1);
  TEheRec m;
  m.Mann = hans;
  m.Frau = grete;
  m.Heirat = "1925.06.01";
  db().insertMarriage(m);
  const auto raw = [this](const std::string& sql) { db().Connection().Exec(sql); };
  raw("UPDATE " + Persons() +
      " SET \"Geburt\" = '1900.1?.05', \"Tod\" = '1960.05.12' WHERE \"Id\" = " + std::to_string(hans));
  raw("UPDATE " + TableDef(TableId::Ehe).Qualified() + " SET \"Heirat\" = 'x925.06.01'");
  raw("UPDATE " + Persons() + " SET \"Taufe\" = '1899.02.03' WHERE \"Id\" = " + std::to_string(eva));

  TRecordedRun run;
  TKeyBuildResult r;
  ASSERT_NO_THROW(r = RebuildAllKeys(db(), run));
  EXPECT_TRUE(r.completed);
  // The last progress step (3, 3) shows the rebuild went on past the bad dates to every person.
  EXPECT_EQ(run.steps.back(), (std::pair<int, int>{3, 3})) << "every person was built";
  // The good death date of Hans stays a keyword, his birth date and the
  // marriage date (seen from both partners) do not.
  EXPECT_EQ(KeysOf(hans), (Rows{{2, "Hans"}, {3, "Meier"}, {23, "12.5.1960"}}));
  EXPECT_EQ(KeysOf(grete), (Rows{{2, "Grete"}, {3, "Kunz"}}));
  EXPECT_EQ(KeysOf(eva), (Rows{{2, "Eva"}, {3, "Roth"}, {22, "3.2.1899"}}));
  // One message per date left out, in person order. The bad marriage date is named for each
  // partner, so it appears twice. Hans's caption shows no birth date, only the readable death
  // date.
  EXPECT_EQ(r.skipped,
            (std::vector<std::string>{
                "Person Hans Meier (-12.05.1960) [1], Geburt: '1?' ist keine gültige Zahl im Datum '1900.1?.05'; "
                "das Datum gibt kein Schlüsselwort.",
                "Person Hans Meier (-12.05.1960) [1], Heirat: 'x925' ist keine gültige Zahl im Datum 'x925.06.01'; "
                "das Datum gibt kein Schlüsselwort.",
                "Person Grete Kunz (-) [2], Heirat: 'x925' ist keine gültige Zahl im Datum 'x925.06.01'; "
                "das Datum gibt kein Schlüsselwort."}));
}

}  // namespace
