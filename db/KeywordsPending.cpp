#include "db/KeywordsPending.h"

#include <string>

#include "db/AhnenDB.h"
#include "db/Schema.h"
#include "db/Sqlite.h"

namespace {

// The header field SQLite keeps for its user: nothing else of ours uses it
// in key.DB, and it changes inside transactions like any row.
std::string VersionPragma() { return "PRAGMA " + std::string(TableDef(TableId::Key).schema) + ".user_version"; }

constexpr int kPending = 1;

}  // namespace

void MarkKeywordsPending(TAhnenDB& db) { db.Connection().Exec(VersionPragma() + " = " + std::to_string(kPending)); }

bool KeywordsPending(TAhnenDB& db) {
  TStatement st(db.Connection(), VersionPragma());
  return st.Step() && st.Int(0) == kPending;
}

void ClearKeywordsPending(TAhnenDB& db) { db.Connection().Exec(VersionPragma() + " = 0"); }
