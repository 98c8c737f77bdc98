/*
 * Reads and writes the Abstammung column of the person table, and turns its number into the word
 * shown beside a parent. Single-person reads and writes use statements cached on the database and
 * reset on scope exit. StoredPedigrees runs its own statement over the whole table.
 */
#include "db/Pedigree.h"

#include "db/AhnenDB.h"
#include "db/PersonRows.h"
#include "db/Sqlite.h"

TPedigree PedigreeOf(int stored) {
  // Values run from 0 to 5, with Sealed last, so a stored 7 or -1 falls back to Birth.
  return stored >= 0 && stored <= static_cast<int>(TPedigree::Sealed) ? static_cast<TPedigree>(stored)
                                                                       : TPedigree::Birth;
}

std::string PedigreeText(TPedigree kind, bool father) {
  switch (kind) {
    case TPedigree::Birth: return {};
    case TPedigree::Adopted: return "adoptiert";
    // AdoptedByFather marks only the father: for the mother it yields an empty string, since she
    // is the birth parent.
    case TPedigree::AdoptedByFather: return father ? "adoptiert" : std::string();
    case TPedigree::AdoptedByMother: return father ? std::string() : "adoptiert";
    case TPedigree::Foster: return "Pflegekind";
    case TPedigree::Sealed: return "gesiegelt";
  }
  return {};
}

std::string PedigreeAside(int stored, bool father) {
  const std::string text = PedigreeText(PedigreeOf(stored), father);
  return text.empty() ? text : " (" + text + ")";
}

int StoredPedigree(TAhnenDB& db, int personId) {
  static const std::string sql =
      "SELECT \"Abstammung\" FROM " + TableName(TableId::Person) + " WHERE \"Id\" = ?1";
  TStatement& st = db.Cached(sql);
  TResetOnExit reset(st);
  st.Bind(1, personId);
  // A person with no row reads as 0, a birth child.
  return st.Step() ? st.Int(0) : 0;
}

void StorePedigree(TAhnenDB& db, int personId, TPedigree kind) {
  static const std::string sql =
      "UPDATE " + TableName(TableId::Person) + " SET \"Abstammung\" = ?1 WHERE \"Id\" = ?2";
  TStatement& st = db.Cached(sql);
  TResetOnExit reset(st);
  st.Bind(1, static_cast<int>(kind)).Bind(2, personId).Run();
}

std::unordered_map<int, int> StoredPedigrees(TAhnenDB& db) {
  std::unordered_map<int, int> kinds;
  TStatement st(db.Connection(), "SELECT \"Id\", \"Abstammung\" FROM " + TableName(TableId::Person) +
                                     " WHERE \"Abstammung\" <> 0");
  while (st.Step()) kinds[st.Int(0)] = st.Int(1);
  return kinds;
}

int StoredPedigreeOf(const TPersonDetail& person) {
  // With no open database, or for a person with Id 0 or below, this gives 0 without touching the
  // table.
  return AhnenDB && person.Id > 0 ? StoredPedigree(*AhnenDB, person.Id) : 0;
}
