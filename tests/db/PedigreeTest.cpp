// How a person is the child of its parents: kept in the person's row across
// a reopening, added to a database made before the column, and the word
// beside each parent.
#include <gtest/gtest.h>

#include "core/Configuration.h"
#include "db/AhnenDB.h"
#include "db/Pedigree.h"
#include "db/Sqlite.h"
#include "tests/db/DbTestSupport.h"

namespace {

class PedigreeTest : public DbTest {};

TEST_F(PedigreeTest, TheKindIsStoredWithThePerson) {
  TPersonDetail p;
  p.Vorname = "Kind";
  p.Abstammung = static_cast<int>(TPedigree::Foster);
  db().insert(p);
  Reopen();
  EXPECT_EQ(db().getPersonDetail(p.Id)->Abstammung, static_cast<int>(TPedigree::Foster));
  auto again = db().getPersonDetail(p.Id);
  again->Abstammung = static_cast<int>(TPedigree::AdoptedByMother);
  db().update(*again);
  EXPECT_EQ(db().getPersonDetail(p.Id)->Abstammung, static_cast<int>(TPedigree::AdoptedByMother));
}

// A database of an earlier version has no such column: the opening adds it,
// its persons read as birth children and the kind can be saved.
TEST_F(PedigreeTest, AnOlderDatabaseGainsTheColumn) {
  TPersonDetail p;
  p.Vorname = "Kind";
  p.Beruf = "Bauer";
  db().insert(p);
  Config->CloseDatabase();
  {
    TSqliteConnection c(dir.File("Person.DB"), true);
    c.Exec("ALTER TABLE \"Person\" DROP COLUMN \"Abstammung\"");
  }
  Reopen();
  auto stored = db().getPersonDetail(p.Id);
  EXPECT_EQ(stored->Beruf, "Bauer");
  EXPECT_EQ(stored->Abstammung, 0);
  stored->Abstammung = static_cast<int>(TPedigree::Adopted);
  db().update(*stored);
  Reopen();
  EXPECT_EQ(db().getPersonDetail(p.Id)->Abstammung, static_cast<int>(TPedigree::Adopted));
}

struct TAsideCase {
  TPedigree kind;
  const char* father;
  const char* mother;
};

TEST(PedigreeAside, NamesTheKindBesideTheParentsItConcerns) {
  const TAsideCase cases[] = {
      {TPedigree::Birth, "", ""},
      {TPedigree::Adopted, " (adoptiert)", " (adoptiert)"},
      {TPedigree::AdoptedByFather, " (adoptiert)", ""},
      {TPedigree::AdoptedByMother, "", " (adoptiert)"},
      {TPedigree::Foster, " (Pflegekind)", " (Pflegekind)"},
      {TPedigree::Sealed, " (gesiegelt)", " (gesiegelt)"},
  };
  for (const TAsideCase& c : cases) {
    EXPECT_EQ(PedigreeAside(static_cast<int>(c.kind), true), c.father) << static_cast<int>(c.kind);
    EXPECT_EQ(PedigreeAside(static_cast<int>(c.kind), false), c.mother) << static_cast<int>(c.kind);
  }
  // A value of a later version reads as a birth child.
  EXPECT_EQ(PedigreeAside(17, true), "");
}

}  // namespace
