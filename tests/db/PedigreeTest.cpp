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

TEST_F(PedigreeTest, TheKindStaysWhenThePersonIsSaved) {
  TPersonDetail p;
  p.Vorname = "Kind";
  db().insert(p);
  EXPECT_EQ(StoredPedigree(db(), p.Id), 0);
  StorePedigree(db(), p.Id, TPedigree::Foster);
  Reopen();
  EXPECT_EQ(StoredPedigree(db(), p.Id), static_cast<int>(TPedigree::Foster));
  auto again = db().getPersonDetail(p.Id);
  again->Beruf = "Bauer";
  db().update(*again);
  EXPECT_EQ(StoredPedigree(db(), p.Id), static_cast<int>(TPedigree::Foster));
  StorePedigree(db(), p.Id, TPedigree::AdoptedByMother);
  EXPECT_EQ(StoredPedigree(db(), p.Id), static_cast<int>(TPedigree::AdoptedByMother));
  EXPECT_EQ(StoredPedigrees(db()), (std::unordered_map<int, int>{{p.Id, 3}}));
  EXPECT_EQ(StoredPedigreeOf(*again), static_cast<int>(TPedigree::AdoptedByMother));
}

// A database of an earlier version has no such column: the opening adds it,
// its persons read as birth children and the kind can be stored.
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
  EXPECT_EQ(db().getPersonDetail(p.Id)->Beruf, "Bauer");
  EXPECT_EQ(StoredPedigree(db(), p.Id), 0);
  StorePedigree(db(), p.Id, TPedigree::Adopted);
  Reopen();
  EXPECT_EQ(StoredPedigree(db(), p.Id), static_cast<int>(TPedigree::Adopted));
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
