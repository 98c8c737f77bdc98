/*
 * Keeps the source register table consistent with the fact rows that cite its records. It offers
 * lookups by title with case ignored, checked inserts and updates, guarded deletes and merges, and
 * the rewriting of citing fields that follows a title change. Each fact row names the field,
 * person and entry citing a source. SourceUses and CitingFields turn those rows into distinct
 * citing fields, and RewriteField rebuilds each field's text from its citations and saves the
 * owning record. UpdateSource and MergeSources work inside one TTransaction, so a throw before
 * Commit rolls back through the guard's destructor.
 */
#include "db/SourceRegister.h"

#include "core/TextHelpers.h"
#include "db/AhnenDB.h"
#include "db/PersonRows.h"

namespace {

const std::string& Sources() { return TableName(TableId::Source); }
const std::string& Facts() { return TableName(TableId::Fact); }

// This column order is what ReadRecord's indices 0 to 10 and the parameters ?1 to ?11 of the
// insert and the update rely on.
constexpr const char* kColumns =
    "\"AutoInc\", \"key\", \"text\", \"author\", \"publication\", \"sourceText\", \"repository\", \"repoAddress\", "
    "\"callNumber\", \"note\", \"media\"";

TSourceRecord ReadRecord(const TStatement& st) {
  TSourceRecord r;
  r.id = st.Int(0);
  r.title = st.Text(1);
  r.fullTitle = st.Text(2);
  r.author = st.Text(3);
  r.publication = st.Text(4);
  r.text = st.Text(5);
  r.repository = st.Text(6);
  r.repoAddress = st.Text(7);
  r.callNumber = st.Text(8);
  r.note = st.Text(9);
  r.media = st.Text(10);
  return r;
}

// Binds the fields after the key as ?2 to ?11.
void BindFields(TStatement& st, const TSourceRecord& r) {
  // BindView copies nothing, so r must stay alive until the statement has run and been reset.
  st.BindView(2, r.title).BindView(3, r.fullTitle).BindView(4, r.author).BindView(5, r.publication);
  st.BindView(6, r.text).BindView(7, r.repository).BindView(8, r.repoAddress).BindView(9, r.callNumber);
  st.BindView(10, r.note).BindView(11, r.media);
}

void CheckTitle(TAhnenDB& db, const TSourceRecord& r) {
  if (TrimBlanksAndControls(r.title).empty()) throw EDatabaseError("Eine Quelle braucht einen Titel.");
  // A hit on the record's own id is no conflict, which lets an update keep or recase its title;
  // InsertSource zeroes the id first, so for it every hit conflicts.
  const int other = FindSource(db, r.title);
  if (other != 0 && other != r.id) throw EDatabaseError("Eine Quelle mit dem Titel \"" + r.title + "\" gibt es schon.");
}

// The fields citing a record, each once, in the order they were cited.
std::vector<TCitationOwner> CitingFields(TAhnenDB& db, int id) {
  std::vector<TCitationOwner> owners;
  for (const TSourceUse& use : SourceUses(db, id)) {
    bool known = false;
    // The linear search keeps the order of first citation, and a field citing the record several
    // times appears once.
    for (const TCitationOwner& o : owners) known = known || o == use.owner;
    if (!known) owners.push_back(use.owner);
  }
  return owners;
}

// Writes the text its citations give into a citing field, through the save
// of its record, so that keywords, the change log and the windows follow.
void RewriteField(TAhnenDB& db, const TCitationOwner& o) {
  // The text is rebuilt from all citations of the field, not only those naming one source.
  const std::string text = CitationsText(ReadCitations(db, o));
  switch (o.field) {
    case TSourceField::HeiratQuelle:
    case TSourceField::ScheidungQuelle: {
      auto rec = db.getMarriage(o.entry);
      // An Id of 0 means no marriage row was found for that entry, and nothing is written.
      if (rec->Id == 0) return;
      (o.field == TSourceField::HeiratQuelle ? rec->HeiratQuelle : rec->ScheidungQuelle) = text;
      db.updateMarriage(*rec, TPartnerRule::OneMayBeUnknown);
      return;
    }
    case TSourceField::EntryQuelle: {
      // A blank person carrying only the id is what getDiverse is given to find that person's
      // entries; only the entry whose AutoInc matches is saved.
      TPerson owner;
      owner.Id = o.person;
      auto entries = db.getDiverse(owner);
      for (const auto& e : *entries)
        if (e->AutoInc == o.entry) {
          e->Quelle = text;
          db.updateDiverses(*e);
        }
      return;
    }
    default: {
      auto p = db.getPersonDetail(o.person);
      if (!p || p->Id == 0) return;
      std::string* field = nullptr;
      switch (o.field) {
        case TSourceField::Quelle: field = &p->Quelle; break;
        case TSourceField::GeburtQuelle: field = &p->GeburtQuelle; break;
        case TSourceField::TaufeQuelle: field = &p->TaufeQuelle; break;
        case TSourceField::TodQuelle: field = &p->TodQuelle; break;
        case TSourceField::BestattungQuelle: field = &p->BestattungQuelle; break;
        // Any other field value has no person field to write and is left alone.
        default: return;
      }
      *field = text;
      db.update(*p);
    }
  }
}

}  // namespace

int FindSource(TAhnenDB& db, const std::string& title) {
  // When titles differ only in case, the lowest AutoInc wins; OVNOCASE is the collation the
  // connection registers.
  static const std::string sql =
      "SELECT \"AutoInc\" FROM " + Sources() + " WHERE \"key\" = ?1 COLLATE OVNOCASE ORDER BY \"AutoInc\" LIMIT 1";
  TStatement& st = db.CachedStatic(sql);
  TResetOnExit reset(st);
  st.BindView(1, title);
  return st.Step() ? st.Int(0) : 0;
}

int SourceFor(TAhnenDB& db, const std::string& title) {
  // A blank or taken title makes InsertSource throw, so SourceFor never creates an untitled
  // record.
  if (const int id = FindSource(db, title)) return id;
  TSourceRecord r;
  r.title = title;
  InsertSource(db, r);
  return r.id;
}

std::optional<TSourceRecord> GetSource(TAhnenDB& db, int id) {
  static const std::string sql = "SELECT " + std::string(kColumns) + " FROM " + Sources() + " WHERE \"AutoInc\" = ?1";
  TStatement& st = db.CachedStatic(sql);
  TResetOnExit reset(st);
  st.Bind(1, id);
  if (!st.Step()) return std::nullopt;
  return ReadRecord(st);
}

std::vector<TSourceRecord> AllSources(TAhnenDB& db) {
  static const std::string sql =
      "SELECT " + std::string(kColumns) + " FROM " + Sources() + " ORDER BY \"key\" COLLATE OVNOCASE, \"AutoInc\"";
  std::vector<TSourceRecord> out;
  TStatement& st = db.CachedStatic(sql);
  TResetOnExit reset(st);
  while (st.Step()) out.push_back(ReadRecord(st));
  return out;
}

void InsertSource(TAhnenDB& db, TSourceRecord& r) {
  static const std::string sql =
      "INSERT INTO " + Sources() + " (" + kColumns + ") VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11)";
  // The id is zeroed so that CheckTitle treats every existing record of that title as taken; only
  // a failing insert statement puts the previous id back.
  const int old = r.id;
  r.id = 0;
  CheckTitle(db, r);
  TStatement& st = db.CachedStatic(sql);
  TResetOnExit reset(st);
  // NULL for AutoInc lets the engine choose the key, which is read back by LastInsertRowId.
  st.BindNull(1);
  BindFields(st, r);
  try {
    st.Run();
  } catch (...) {
    r.id = old;
    throw;
  }
  r.id = static_cast<int>(db.Connection().LastInsertRowId());
}

void UpdateSource(TAhnenDB& db, const TSourceRecord& r) {
  static const std::string sql = "UPDATE " + Sources() +
                                 " SET \"key\" = ?2, \"text\" = ?3, \"author\" = ?4, \"publication\" = ?5, "
                                 "\"sourceText\" = ?6, \"repository\" = ?7, \"repoAddress\" = ?8, "
                                 "\"callNumber\" = ?9, \"note\" = ?10, \"media\" = ?11 WHERE \"AutoInc\" = ?1";
  const auto before = GetSource(db, r.id);
  if (!before) throw EDatabaseError("Die Quelle [" + std::to_string(r.id) + "] gibt es nicht.");
  CheckTitle(db, r);
  TTransaction tx(db.Connection());
  {
    // The scope resets the update statement before the rewrites, which run other statements on the
    // same connection.
    TStatement& st = db.CachedStatic(sql);
    TResetOnExit reset(st);
    st.Bind(1, r.id);
    BindFields(st, r);
    st.Run();
  }
  // The comparison counts case, so changing only the letter case, for example from "kirchenbuch"
  // to "Kirchenbuch", still rewrites every citing field.
  if (before->title != r.title)
    for (const TCitationOwner& o : CitingFields(db, r.id)) RewriteField(db, o);
  tx.Commit();
}

void DeleteSource(TAhnenDB& db, int id) {
  static const std::string sql = "DELETE FROM " + Sources() + " WHERE \"AutoInc\" = ?1";
  if (!SourceUses(db, id).empty()) throw EDatabaseError("Die Quelle wird noch zitiert und kann nicht gelöscht werden.");
  // Run resets the statement itself after the last step, so no TResetOnExit is needed here.
  db.CachedStatic(sql).Bind(1, id).Run();
}

void MergeSources(TAhnenDB& db, int gone, int kept) {
  static const std::string move = "UPDATE " + Facts() + " SET \"sid\" = ?2 WHERE \"sid\" = ?1";
  if (gone == kept) return;
  if (!GetSource(db, gone) || !GetSource(db, kept))
    throw EDatabaseError("Die Quellen zum Zusammenführen gibt es nicht beide.");
  TTransaction tx(db.Connection());
  // The owners are collected before the move, because afterwards no fact row names gone anymore.
  const std::vector<TCitationOwner> owners = CitingFields(db, gone);
  db.CachedStatic(move).Bind(1, gone).Bind(2, kept).Run();
  // After the move gone has no fact rows, so SourceUses finds nothing and the delete goes through;
  // the rewrites then give each field the texts of its citations, now of kept.
  DeleteSource(db, gone);
  for (const TCitationOwner& o : owners) RewriteField(db, o);
  tx.Commit();
}

std::vector<TSourceUse> SourceUses(TAhnenDB& db, int id) {
  static const std::string sql =
      "SELECT \"pid\", \"eid\", \"facttype\" FROM " + Facts() + " WHERE \"sid\" = ?1 ORDER BY \"AutoInc\"";
  std::vector<TCitationOwner> owners;
  {
    // Rows are gathered and the statement is reset at the end of the scope, before ReadCitations
    // runs its own queries.
    TStatement& st = db.CachedStatic(sql);
    TResetOnExit reset(st);
    st.Bind(1, id);
    while (st.Step()) owners.push_back({static_cast<TSourceField>(st.Int(2)), st.Int(0), st.Int(1)});
  }
  std::vector<TSourceUse> uses;
  std::vector<TCitationOwner> read;
  // Each distinct field is read once, and only its citations naming this id are kept, so a field
  // citing the source twice gives two uses.
  for (const TCitationOwner& o : owners) {
    bool done = false;
    for (const TCitationOwner& r : read) done = done || r == o;
    if (done) continue;
    read.push_back(o);
    for (TCitation& c : ReadCitations(db, o))
      if (c.source == id) uses.push_back({o, std::move(c)});
  }
  return uses;
}

std::map<int, int> CitationCounts(TAhnenDB& db) {
  // Counts fact rows, not distinct fields; rows with sid 0 are left out.
  static const std::string sql = "SELECT \"sid\", count(*) FROM " + Facts() + " WHERE \"sid\" > 0 GROUP BY \"sid\"";
  std::map<int, int> counts;
  TStatement& st = db.CachedStatic(sql);
  TResetOnExit reset(st);
  while (st.Step()) counts[st.Int(0)] = st.Int(1);
  return counts;
}
