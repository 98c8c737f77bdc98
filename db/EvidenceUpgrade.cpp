#include "db/EvidenceUpgrade.h"

#include <set>
#include <string>

#include "core/TextCase.h"
#include "db/AhnenDB.h"
#include "db/Citations.h"
#include "db/LifeEvents.h"
#include "db/PersonRows.h"

namespace {

std::set<std::string> ColumnsOf(TAhnenDB& db, const TTableDef& def) {
  std::set<std::string> names;
  // Column names are lowercased so that the comparison with the definition ignores case.
  TStatement st(db.Connection(),
                "PRAGMA " + std::string(def.schema) + ".table_info(\"" + std::string(def.table) + "\")");
  while (st.Step()) names.insert(AnsiLowerCase(st.Text(1)));
  return names;
}

// True when a column had to be added.
bool AddMissing(TAhnenDB& db, TableId id) {
  const TTableDef& def = TableDef(id);
  const std::set<std::string> have = ColumnsOf(db, def);
  bool added = false;
  for (const TFieldDef& f : def.fields)
    if (!have.count(AnsiLowerCase(f.name))) {
      // ADD COLUMN appends the column at the end, and existing rows take its default.
      db.Connection().Exec("ALTER TABLE " + def.Qualified() + " ADD COLUMN " + ColumnSql(def, f));
      added = true;
    }
  for (const TIndexDef& ix : def.indexes) {
    std::string sql = IndexSql(def, ix);
    // Swaps the leading "CREATE INDEX " of the generated text, so an index is made only when
    // absent and inside the table's schema. IndexSql's text must begin with exactly those words
    // for this to work.
    sql.replace(0, std::string("CREATE INDEX ").size(), "CREATE INDEX IF NOT EXISTS " + std::string(def.schema) + ".");
    db.Connection().Exec(sql);
  }
  return added;
}

void Split(TAhnenDB& db, const TCitationOwner& owner, const std::string& text) {
  if (!text.empty()) MatchCitationsToText(db, owner, text);
}

void SplitAll(TAhnenDB& db) {
  std::string personSql = "SELECT \"Id\", \"Quelle\"";
  // Source columns are selected in the order of LifeEvents, and col walks the same order below, so
  // the two loops must stay in step.
  for (const TLifeEventDef& e : LifeEvents()) personSql += ", \"" + std::string(e.sourceColumn) + "\"";
  {
    TStatement st(db.Connection(), personSql + " FROM " + TableName(TableId::Person));
    while (st.Step()) {
      const int id = st.Int(0);
      Split(db, PersonSource(id, TSourceField::Quelle), st.Text(1));
      int col = 2;
      for (const TLifeEventDef& e : LifeEvents())
        Split(db, PersonSource(id, SourceFieldOfColumn(e.sourceColumn)), st.Text(col++));
    }
  }
  {
    TStatement st(db.Connection(),
                  "SELECT \"Id\", \"HeiratQuelle\", \"ScheidungQuelle\" FROM " + TableName(TableId::Ehe));
    while (st.Step()) {
      Split(db, MarriageSource(st.Int(0), TSourceField::HeiratQuelle), st.Text(1));
      Split(db, MarriageSource(st.Int(0), TSourceField::ScheidungQuelle), st.Text(2));
    }
  }
  TStatement st(db.Connection(), "SELECT \"AutoInc\", \"Id\", \"Quelle\" FROM " + TableName(TableId::Divers));
  while (st.Step()) Split(db, EntrySource(st.Int(1), st.Int(0)), st.Text(2));
}

}  // namespace

void UpgradeEvidenceTables(TAhnenDB& db, bool registerNew) {
  TTransaction tx(db.Connection());
  // Columns added to the person table since (the pedigree) need no filling.
  AddMissing(db, TableId::Person);
  // Entries of marriages (their column "Ehe") came later; an older entry is a person's (0).
  AddMissing(db, TableId::Divers);
  const bool factsOld = AddMissing(db, TableId::Fact);
  const bool registerOld = AddMissing(db, TableId::Source);
  // Only the fact and source tables decide. A column added to the person or entry table alone does
  // not trigger splitting.
  if (registerNew || registerOld || factsOld) SplitAll(db);
  tx.Commit();
}
