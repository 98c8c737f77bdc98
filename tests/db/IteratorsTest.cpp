// Walking persons, marriages and media: each row once in index order, and
// a walk that goes on whatever happens to the rows between two steps.
#include "db/Iterators.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "tests/db/DbTestSupport.h"

namespace {

// The qualified name of the person table, used to write rows directly with SQL.
std::string Persons() { return TableDef(TableId::Person).Qualified(); }

class IteratorsTest : public DbTest {
 public:
  // Inserts a person with no birth date by default and returns the id that insert assigned.
  int Add(const std::string& vorname, const std::string& nachname = "Muster", const std::string& geburt = kNoDate) {
    TPersonDetail p;
    p.Vorname = vorname;
    p.Nachname = nachname;
    p.Geburt = geburt;
    db().insert(p);
    return p.Id;
  }

  // Reads the full record, so the update changes only the first name.
  void Rename(int id, const std::string& vorname) {
    auto p = db().getPersonDetail(id);
    p->Vorname = vorname;
    db().update(*p);
  }

  void Remove(int id) {
    auto p = db().getPerson(id);
    db().remove(*p);
  }

 protected:
  // The ids of the rest of a walk, first() included.
  static std::vector<int> Walk(TPersonIterator& it) {
    std::vector<int> ids;
    for (auto p = it.first(); p; p = it.next()) ids.push_back(p->Id);
    return ids;
  }

  using Ids = std::vector<int>;
};

// next() without a preceding first() also returns null on empty tables.
TEST_F(IteratorsTest, EmptyTablesGiveNothing) {
  TPersonIterator persons(db(), "id");
  EXPECT_EQ(persons.first(), nullptr);
  EXPECT_EQ(persons.next(), nullptr);
  TPersonIterator byName(db(), "vorname");
  EXPECT_EQ(byName.first(), nullptr);
  TMarriageIterator marriages(db(), "id");
  EXPECT_EQ(marriages.first(), nullptr);
  EXPECT_EQ(marriages.next(), nullptr);
  TMediaIterator media(db(), "id");
  EXPECT_EQ(media.first(), nullptr);
  EXPECT_EQ(media.next(), nullptr);
}

// The order name is checked in the constructor, which throws before any walk starts.
TEST_F(IteratorsTest, UnknownOrderIsRefused) { EXPECT_THROW(TPersonIterator(db(), "Lieblingsfarbe"), EDatabaseError); }

TEST_F(IteratorsTest, WalksByIdWithFullRecords) {
  for (const char* name : {"Eva", "Adam", "Kain", "Abel"}) Add(name);
  TPersonIterator it(db(), "id");
  std::vector<std::string> names;
  for (auto p = it.first(); p; p = it.next()) {
    names.push_back(p->Vorname);
    EXPECT_EQ(p->Nachname, "Muster");
  }
  EXPECT_EQ(names, (std::vector<std::string>{"Eva", "Adam", "Kain", "Abel"}));
  // Once the walk is past its end, next() keeps returning null.
  EXPECT_EQ(it.next(), nullptr);
}

// Vorname, Nachname, Geburt without regard to case, umlauts with their base
// letter, then the id.
TEST_F(IteratorsTest, WalksByVornameInIndexOrder) {
  // Trace: "anna Adam" comes before "Anna Zett" because Adam sorts before Zett, ignoring case.
  // "Änne" is read as "Anne" and so follows "Anna". carl1 (1850) comes before carl2 (1900). carl3
  // equals carl2 in every field when case is ignored, so the smaller id, carl2, comes first.
  const int carl2 = Add("Carl", "Meier", "1900.01.01");
  const int anna = Add("Anna", "Zett");
  const int bernd = Add("Bernd", "Abt");
  const int carl1 = Add("Carl", "Meier", "1850.06.01");
  const int aenne = Add("Änne", "Abt");
  const int anna2 = Add("anna", "Adam");
  const int carl3 = Add("CARL", "meier", "1900.01.01");
  TPersonIterator it(db(), "vorname");
  EXPECT_EQ(Walk(it), (Ids{anna2, anna, aenne, bernd, carl1, carl2, carl3}));
}

TEST_F(IteratorsTest, RowsEqualInAllOrderFieldsComeOnceEachByKey) {
  Ids all;
  // The 40 rows are equal in every order field, so only the id keeps them apart; each must come
  // exactly once, in id order.
  for (int i = 0; i < 40; ++i) all.push_back(Add("NN", "NN"));
  TPersonIterator it(db(), "vorname");
  EXPECT_EQ(Walk(it), all);
}

// Rows written by other programs may hold NULL where we write empty texts;
// NULL sorts first and must neither end nor repeat the walk.
TEST_F(IteratorsTest, NullOrderFieldsAreWalkedFirst) {
  const int named = Add("Berta", "Roth");
  TSqliteConnection& c = db().Connection();
  // Raw inserts bypass insert(), so the columns that are not named stay NULL.
  c.Exec("INSERT INTO " + Persons() + " (\"Id\") VALUES (7)");
  c.Exec("INSERT INTO " + Persons() + " (\"Id\", \"Vorname\") VALUES (5, 'Berta')");
  c.Exec("INSERT INTO " + Persons() + " (\"Id\", \"Vorname\", \"Nachname\") VALUES (6, 'Berta', 'Roth')");
  c.Exec("INSERT INTO " + Persons() + " (\"Id\") VALUES (4)");
  TPersonIterator it(db(), "vorname");
  // (NULL,NULL,NULL,4), (NULL,NULL,NULL,7), (Berta,NULL,NULL,5),
  // (Berta,Roth,NULL,6), (Berta,Roth,"0000.00.00",named).
  EXPECT_EQ(Walk(it), (Ids{4, 7, 5, 6, named}));
}

// One change made in the middle of a walk, and the ids the whole walk must yield.
struct ChangeCase {
  const char* name;
  const char* order;
  // Applied when the walk stands on the second person (ids 1 to 5 are
  // Anna, Bert, Carl, Dora, Emil).
  std::function<void(IteratorsTest&)> change;
  std::vector<int> expected;  // the whole walk
};

class IteratorChangeTest : public IteratorsTest, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(IteratorChangeTest, WalkGoesOnAfterChangesBetweenSteps) {
  for (const char* name : {"Anna", "Bert", "Carl", "Dora", "Emil"}) Add(name);
  TPersonIterator it(db(), GetParam().order);
  Ids ids;
  // Two steps are taken before the change, so the walk stands on id 2 when the change is made.
  auto p = it.first();
  ids.push_back(p->Id);
  p = it.next();
  ids.push_back(p->Id);
  GetParam().change(*this);
  for (p = it.next(); p; p = it.next()) ids.push_back(p->Id);
  EXPECT_EQ(ids, GetParam().expected);
}

// Trace for "vorname": Christa sorts between Carl and Dora, ahead of the walk, and is seen. Alma
// sorts before the current row and is not seen. Bert renamed Zeno moves after Emil and comes
// again. Anna renamed Cecilia lands after Carl and comes again. Dora renamed Abbo drops behind and
// is skipped.
INSTANTIATE_TEST_SUITE_P(
    Changes, IteratorChangeTest,
    ::testing::Values(
        ChangeCase{"CurrentDeletedById", "id", [](IteratorsTest& t) { t.Remove(2); }, {1, 2, 3, 4, 5}},
        ChangeCase{"CurrentDeletedByName", "vorname", [](IteratorsTest& t) { t.Remove(2); }, {1, 2, 3, 4, 5}},
        ChangeCase{"OthersDeleted",
                   "vorname",
                   [](IteratorsTest& t) {
                     // Ids 1 and 3 were already walked, so only the removal of 5 shortens the
                     // walk, to 1, 2, 4.
                     t.Remove(1);
                     t.Remove(3);
                     t.Remove(5);
                   },
                   {1, 2, 4}},
        ChangeCase{"PersonAddedAhead", "vorname", [](IteratorsTest& t) { t.Add("Christa"); }, {1, 2, 3, 6, 4, 5}},
        ChangeCase{"PersonAddedBehind", "vorname", [](IteratorsTest& t) { t.Add("Alma"); }, {1, 2, 3, 4, 5}},
        // The current row moves ahead: the rows between keep their turn, and
        // the moved row comes again at its new place.
        ChangeCase{"CurrentMovesAhead", "vorname", [](IteratorsTest& t) { t.Rename(2, "Zeno"); }, {1, 2, 3, 4, 5, 2}},
        ChangeCase{"CurrentMovesBehind", "vorname", [](IteratorsTest& t) { t.Rename(2, "Aaron"); }, {1, 2, 3, 4, 5}},
        ChangeCase{"OtherMovesAhead", "vorname", [](IteratorsTest& t) { t.Rename(1, "Cecilia"); }, {1, 2, 3, 1, 4, 5}},
        ChangeCase{"OtherMovesBehind", "vorname", [](IteratorsTest& t) { t.Rename(4, "Abbo"); }, {1, 2, 3, 5}}),
    [](const ::testing::TestParamInfo<ChangeCase>& info) { return std::string(info.param.name); });

// After some steps without changes the walk has rows in hand; a change
// must reach them.
TEST_F(IteratorsTest, ChangesReachRowsAlreadyReadAhead) {
  // The zero-padded names give the same order by first name as by id.
  for (int i = 1; i <= 30; ++i) Add((i < 10 ? "P0" : "P") + std::to_string(i));
  TPersonIterator it(db(), "vorname");
  Ids ids;
  ids.push_back(it.first()->Id);
  while (ids.size() < 5) ids.push_back(it.next()->Id);
  ASSERT_EQ(ids, (Ids{1, 2, 3, 4, 5}));
  Remove(7);
  Remove(8);
  // "P06b" sorts between P06 and P09, since 7 and 8 are gone, so it comes right after 6.
  const int added = Add("P06b");
  for (auto p = it.next(); p; p = it.next()) ids.push_back(p->Id);
  Ids expected = {1, 2, 3, 4, 5, 6, added};
  for (int i = 9; i <= 30; ++i) expected.push_back(i);
  EXPECT_EQ(ids, expected);
}

// Whole rows are read ahead; a field changed after that arrives new.
TEST_F(IteratorsTest, FieldsChangedAfterTheReadAheadArriveNew) {
  for (int i = 1; i <= 30; ++i) Add((i < 10 ? "P0" : "P") + std::to_string(i));
  TPersonIterator it(db(), "vorname");
  std::vector<std::string> jobs;
  for (auto p = it.first(); p && jobs.size() < 5; p = it.next()) jobs.push_back(p->Beruf);
  // The walk has already taken five steps, so person 20 may be held in the read-ahead.
  auto later = db().getPersonDetail(20);
  later->Beruf = "Schreiner";
  db().update(*later);
  std::unique_ptr<TPersonDetail> seen;
  for (auto p = it.next(); p; p = it.next())
    if (p->Id == 20) seen = std::move(p);
  ASSERT_TRUE(seen);
  EXPECT_EQ(seen->Beruf, "Schreiner");
  // The field changed after the read-ahead arrives new, and the untouched name is still correct.
  EXPECT_EQ(seen->Vorname, "P20");
}

TEST_F(IteratorsTest, RollbackReachesRowsReadAhead) {
  for (int i = 1; i <= 9; ++i) Add("P0" + std::to_string(i));
  TPersonIterator it(db(), "id");
  Ids ids;
  {
    auto tx = db().Transaction();
    // The removal is made before the walk starts, so the first rows are read while person 6 is
    // missing.
    Remove(6);
    ids.push_back(it.first()->Id);
    while (ids.size() < 5) ids.push_back(it.next()->Id);
    // Rolled back: person 6 is there again.
  }
  for (auto p = it.next(); p; p = it.next()) ids.push_back(p->Id);
  EXPECT_EQ(ids, (Ids{1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

// The pattern of checks and imports: each person is changed as it is walked.
TEST_F(IteratorsTest, WritingAtEveryStepVisitsEachPersonOnce) {
  Ids all;
  // The Nachname alternates so that the walk has order values that differ.
  for (int i = 0; i < 25; ++i) all.push_back(Add("NN", i % 2 ? "Roth" : "Abt"));
  TPersonIterator it(db(), "vorname");
  std::multiset<int> seen;
  for (auto p = it.first(); p; p = it.next()) {
    seen.insert(p->Id);
    p->Beruf = "Bauer";
    // The update does not touch any order field. The multiset would show an id that comes twice or
    // goes missing.
    db().update(*p);
  }
  EXPECT_EQ(seen, std::multiset<int>(all.begin(), all.end()));
}

TEST_F(IteratorsTest, FirstOfADeletedFirstRowIsTheNextOne) {
  Add("Anna");
  const int bert = Add("Bert");
  TPersonIterator it(db(), "id");
  // The row is removed after the iterator was made but before first(), which then starts at the
  // next remaining row.
  Remove(1);
  auto p = it.first();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->Id, bert);
  EXPECT_EQ(it.next(), nullptr);
}

TEST_F(IteratorsTest, SetPositionContinuesAfterThatPerson) {
  for (const char* name : {"Eva", "Adam", "Kain", "Abel", "Set"}) Add(name);
  TPersonIterator byId(db(), "id");
  // setPosition takes a person id, and next() returns the row after that person in the iterator's
  // order.
  byId.setPosition(3);
  EXPECT_EQ(byId.next()->Id, 4);
  TPersonIterator byName(db(), "vorname");  // Abel, Adam, Eva, Kain, Set
  byName.setPosition(1);                    // Eva
  EXPECT_EQ(byName.next()->Id, 3);          // Kain
}

TEST_F(IteratorsTest, SetPositionOfAMissingPersonEndsTheWalk) {
  for (const char* name : {"Eva", "Adam", "Kain"}) Add(name);
  Remove(2);
  TPersonIterator it(db(), "id");
  // Person 2 no longer exists, so the walk is at its end: next() and even first() return null.
  // Setting the position to a person that exists resumes the walk, and after 1 comes 3.
  it.setPosition(2);
  EXPECT_EQ(it.next(), nullptr);
  EXPECT_EQ(it.next(), nullptr);
  EXPECT_EQ(it.first(), nullptr);
  it.setPosition(1);
  EXPECT_EQ(it.next()->Id, 3);
}

TEST_F(IteratorsTest, WalksMarriagesById) {
  const int a = Add("Adam"), e = Add("Eva"), k = Add("Kain"), l = Add("Lilith");
  for (auto [mann, frau] : {std::pair{a, e}, std::pair{k, l}, std::pair{a, l}}) {
    TEheRec rec;
    rec.Mann = mann;
    rec.Frau = frau;
    rec.HeiratOrt = "Eden";
    db().insertMarriage(rec);
  }
  TMarriageIterator it(db(), "id");
  std::vector<std::pair<int, int>> couples;
  for (auto m = it.first(); m; m = it.next()) {
    couples.emplace_back(m->Mann, m->Frau);
    EXPECT_EQ(m->HeiratOrt, "Eden");
  }
  // The three marriages come back in the order they were inserted, with each full record.
  EXPECT_EQ(couples, (std::vector<std::pair<int, int>>{{a, e}, {k, l}, {a, l}}));
}

TEST_F(IteratorsTest, WalksMediaByPersonThenNumber) {
  const int a = Add("Anna"), b = Add("Bert");
  for (auto [id, file] : {std::pair{b, "b1.jpg"}, std::pair{a, "a1.jpg"}, std::pair{b, "b2.jpg"}}) {
    TMedia m;
    m.Id = id;
    m.File = file;
    m.Title = std::string("Bild ") + file;
    db().insertMedia(m);
  }
  auto files = [&](const char* order) {
    TMediaIterator it(db(), order);
    std::vector<std::string> out;
    for (auto m = it.first(); m; m = it.next()) out.push_back(m->File + "/" + std::to_string(m->Id));
    return out;
  };
  const std::string sa = "/" + std::to_string(a), sb = "/" + std::to_string(b);
  EXPECT_EQ(files("id"), (std::vector<std::string>{"a1.jpg" + sa, "b1.jpg" + sb, "b2.jpg" + sb}));
  // "id" orders by person id first, then number, so a1 comes before b1 and b2. "autoinc" gives the
  // insertion order.
  EXPECT_EQ(files("autoinc"), (std::vector<std::string>{"b1.jpg" + sb, "a1.jpg" + sa, "b2.jpg" + sb}));
  TMediaIterator it(db(), "autoinc");
  auto m = it.first();
  EXPECT_EQ(m->Title, "Bild b1.jpg");
  // The media record carries its own AutoInc number, which is filled in and positive.
  EXPECT_GT(m->AutoInc, 0);
}

}  // namespace
