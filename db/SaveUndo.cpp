#include "db/SaveUndo.h"

#include <set>

#include "core/ChangeAnnouncer.h"
#include "db/AhnenDB.h"
#include "db/ChangeLines.h"
#include "db/PersonRows.h"
#include "db/PersonSave.h"

namespace {

struct TRowTable {
  TableId table;
  const char* where;  // of the person's rows, ?1 the person's id
};

// The rows a save of a person writes: SavePerson's person row, marriages,
// links, media and entries.
const TRowTable kRowTables[] = {
    {TableId::Person, "\"Id\" = ?1"},     {TableId::Ehe, "\"Mann\" = ?1 OR \"Frau\" = ?1"},
    {TableId::Link, "\"Id1\" = ?1"},      {TableId::Media, "\"Id\" = ?1"},
    {TableId::Divers, "\"Id\" = ?1"},
};

std::string Quoted(const char* name) { return "\"" + std::string(name) + "\""; }

bool IsText(FieldType t) { return t == FieldType::Alpha || t == FieldType::Memo; }

bool SameValue(const TRowValue& a, const TRowValue& b) {
  if (a.null || b.null) return a.null == b.null;
  return a.text == b.text && (a.text ? a.chars == b.chars : a.number == b.number);
}

bool SameRow(const TRow& a, const TRow& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (!SameValue(a[i], b[i])) return false;
  return true;
}

std::size_t FieldIndex(const TTableDef& def, const char* name) {
  for (std::size_t i = 0; i < def.fields.size(); ++i)
    if (std::string(def.fields[i].name) == name) return i;
  return 0;
}

int IntField(TableId table, const TRow& row, const char* name) {
  return static_cast<int>(row[FieldIndex(TableDef(table), name)].number);
}

std::string FieldList(const TTableDef& def) {
  std::string list;
  for (const TFieldDef& f : def.fields) list += (list.empty() ? "" : ", ") + Quoted(f.name);
  return list;
}

TRows ReadRows(TAhnenDB& db, const TRowTable& t, int personId) {
  const TTableDef& def = TableDef(t.table);
  TStatement st(db.Connection(), "SELECT " + Quoted(def.keyField) + ", " + FieldList(def) + " FROM " +
                                     TableName(t.table) + " WHERE " + t.where);
  st.Bind(1, personId);
  TRows rows;
  while (st.Step()) {
    TRow row(def.fields.size());
    for (std::size_t i = 0; i < row.size(); ++i) {
      const int col = static_cast<int>(i) + 1;
      TRowValue& v = row[i];
      v.null = st.IsNull(col);
      v.text = IsText(def.fields[i].type);
      if (v.null) continue;
      if (v.text) v.chars = st.Text(col);
      else v.number = st.Int64(col);
    }
    rows[st.Int64(0)] = std::move(row);
  }
  return rows;
}

void WriteRow(TAhnenDB& db, TableId table, const TRow& row) {
  const TTableDef& def = TableDef(table);
  std::string values;
  for (std::size_t i = 1; i <= def.fields.size(); ++i) values += (i > 1 ? ", ?" : "?") + std::to_string(i);
  TStatement st(db.Connection(),
                "INSERT OR REPLACE INTO " + TableName(table) + " (" + FieldList(def) + ") VALUES (" + values + ")");
  for (std::size_t i = 0; i < row.size(); ++i) {
    const int n = static_cast<int>(i) + 1;
    if (row[i].null) st.BindNull(n);
    else if (row[i].text) st.Bind(n, row[i].chars);
    else st.Bind(n, static_cast<std::int64_t>(row[i].number));
  }
  st.Run();
}

void DeleteRow(TAhnenDB& db, TableId table, long long key) {
  const TTableDef& def = TableDef(table);
  TStatement st(db.Connection(), "DELETE FROM " + TableName(table) + " WHERE " + Quoted(def.keyField) + " = ?1");
  st.Bind(1, static_cast<std::int64_t>(key));
  st.Run();
}

void Announce(TAhnenDB& db, TChangeKind kind, long long id, int person1 = 0, int person2 = 0) {
  ChangeEvents().Announce({kind, static_cast<int>(id), person1, person2}, db.Connection().InTransaction());
}

// The change event of a row put back (changed) or taken away (deleted).
void AnnounceRow(TAhnenDB& db, TableId table, long long key, const TRow& row, bool deleted) {
  switch (table) {
    case TableId::Person:
      Announce(db, TChangeKind::PersonChanged, key);
      break;
    case TableId::Ehe:
      Announce(db, deleted ? TChangeKind::MarriageDeleted : TChangeKind::MarriageChanged, key,
               IntField(table, row, "Mann"), IntField(table, row, "Frau"));
      break;
    case TableId::Link:
      Announce(db, deleted ? TChangeKind::LinkDeleted : TChangeKind::LinkChanged, key, IntField(table, row, "Id1"),
               IntField(table, row, "Id2"));
      break;
    case TableId::Media:
      Announce(db, deleted ? TChangeKind::MediaDeleted : TChangeKind::MediaChanged, key, IntField(table, row, "Id"));
      break;
    case TableId::Divers:
      Announce(db, deleted ? TChangeKind::EntryDeleted : TChangeKind::EntryChanged, key, IntField(table, row, "Id"));
      break;
    default: break;
  }
}

}  // namespace

TPersonRowSet ReadPersonRowSet(TAhnenDB& db, int personId) {
  TPersonRowSet set;
  set.personId = personId;
  for (const TRowTable& t : kRowTables) set.tables[t.table] = ReadRows(db, t, personId);
  return set;
}

bool SameRows(const TPersonRowSet& a, const TPersonRowSet& b) {
  if (a.personId != b.personId || a.tables.size() != b.tables.size()) return false;
  for (const auto& [table, rowsA] : a.tables) {
    const auto other = b.tables.find(table);
    if (other == b.tables.end() || other->second.size() != rowsA.size()) return false;
    for (const auto& [key, row] : rowsA) {
      const auto match = other->second.find(key);
      if (match == other->second.end() || !SameRow(row, match->second)) return false;
    }
  }
  return true;
}

TSaveUndo SavePersonForUndo(TAhnenDB& db, TPersonDetail& person, std::vector<TDiverseRowEdit>& rows) {
  TSaveUndo undo;
  undo.before = ReadPersonRowSet(db, person.Id);
  SavePerson(db, person, rows);
  undo.after = ReadPersonRowSet(db, person.Id);
  return undo;
}

std::string UndoSave(TAhnenDB& db, const TSaveUndo& undo) {
  if (undo.Empty() || undo.before.tables.at(TableId::Person).empty() ||
      undo.after.tables.at(TableId::Person).empty())
    return {};
  const int id = undo.before.personId;
  const auto tx = db.Transaction();
  if (!SameRows(ReadPersonRowSet(db, id), undo.after)) return kUndoChangedElsewhere;
  const auto saved = db.getPersonDetail(id);

  std::set<int> partners;
  for (const auto& [table, before] : undo.before.tables) {
    const TRows& after = undo.after.tables.at(table);
    for (const auto& [key, row] : after) {
      if (before.count(key)) continue;
      DeleteRow(db, table, key);
      AnnounceRow(db, table, key, row, true);
      if (table == TableId::Ehe) partners.insert({IntField(table, row, "Mann"), IntField(table, row, "Frau")});
    }
    for (const auto& [key, row] : before) {
      const auto now = after.find(key);
      if (now != after.end() && SameRow(now->second, row)) continue;
      WriteRow(db, table, row);
      AnnounceRow(db, table, key, row, false);
      if (table == TableId::Ehe) partners.insert({IntField(table, row, "Mann"), IntField(table, row, "Frau")});
    }
  }
  // Keywords follow the rows: the person's own, and its partners' where
  // marriages give keywords.
  db.updatePersonKeysById(id);
  for (int partner : partners) {
    if (partner == id || partner <= 0) continue;
    TEheRec rec;
    rec.Mann = partner;
    db.updateMarriageKeys(rec);
  }

  const auto restored = db.getPersonDetail(id);
  LogDbChange("Speichern rückgängig gemacht: " + saved->Vorname + " " + saved->Nachname + " [" +
              std::to_string(id) + "]");
  if (!SameRow(undo.before.tables.at(TableId::Person).begin()->second,
               undo.after.tables.at(TableId::Person).begin()->second))
    LogDbChange(PersonChangeLine(*saved, *restored));
  tx->Commit();
  return {};
}
