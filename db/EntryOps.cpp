// The entries attached to a person: links to other persons, media files and
// free-form entries. Rows are numbered by the table (AutoInc) and addressed
// by that number; in memory the texts may be longer than the table keeps, so
// only the stored values are cut.
#include "core/Media.h"
#include "core/Prompter.h"
#include "db/AhnenDB.h"
#include "db/ChangeLines.h"
#include "db/CitationStore.h"
#include "db/Citations.h"
#include "db/PersonRows.h"

namespace {

std::string Num(int n) { return std::to_string(n); }

std::string SelectByAutoInc(TableId table, const std::string& columns) {
  return "SELECT " + columns + " FROM " + TableName(table) + " WHERE \"AutoInc\" = ?1";
}

// Rows whose person field equals ?1, in index order: equal keys by record number.
std::string SelectFor(TableId table, const std::string& columns, const char* field) {
  return "SELECT " + columns + " FROM " + TableName(table) + " WHERE \"" + field + "\" = ?1 ORDER BY \"AutoInc\"";
}

std::string DeleteSql(TableId table) { return "DELETE FROM " + TableName(table) + " WHERE \"AutoInc\" = ?1"; }

// Appends an empty row and returns its number.
int AppendEmptyRow(TAhnenDB& db, TableId table) {
  // Inserts a row holding only its defaults and takes the rowid the connection assigned as the new
  // AutoInc. The caller fills in the fields afterwards with an update.
  db.Cached("INSERT INTO " + TableName(table) + " DEFAULT VALUES").Run();
  return static_cast<int>(db.Connection().LastInsertRowId());
}

template <class T, class Reader>
bool ReadRow(TAhnenDB& db, TableId table, const std::string& columns, int autoInc, T& out, Reader read) {
  // A number of zero or less never names a stored row, so nothing is read. TResetOnExit resets the
  // cached statement on every way out, so its next use starts fresh.
  if (autoInc <= 0) return false;
  TStatement& st = db.Cached(SelectByAutoInc(table, columns));
  TResetOnExit reset(st);
  st.Bind(1, autoInc);
  if (!st.Step()) return false;
  read(st, out);
  return true;
}

template <class List, class Item, class Reader>
std::unique_ptr<List> ReadAll(TAhnenDB& db, TableId table, const std::string& columns, const char* field, int id,
                              Reader read) {
  // An id of zero or less gives an empty list without any query. Items keep the order of the
  // query, which is by AutoInc.
  auto list = std::make_unique<List>();
  if (id <= 0) return list;
  TStatement& st = db.Cached(SelectFor(table, columns, field));
  TResetOnExit reset(st);
  st.Bind(1, id);
  while (st.Step()) {
    auto item = std::make_unique<Item>();
    read(st, *item);
    list->Insert(std::move(item));
  }
  return list;
}

}  // namespace

// --- links ---------------------------------------------------------------------------

std::unique_ptr<TLinks> TAhnenDB::getLinks(const TPerson& person) {
  // Each link gets the person at its other end (Id2) attached. getLinksTo reads by Id2 and
  // attaches no persons.
  auto links = ReadAll<TLinks, TLink>(*this, TableId::Link, LinkColumns(), "Id1", person.Id, readLink);
  for (const auto& link : *links) link->Person = getPerson(link->Id2);
  return links;
}

std::unique_ptr<TLinks> TAhnenDB::getLinksTo(int id) {
  return ReadAll<TLinks, TLink>(*this, TableId::Link, LinkColumns(), "Id2", id, readLink);
}

void TAhnenDB::insertLink(TLink& l) {
  // The previous AutoInc is kept so that a throw leaves the object as it was. Appending the empty
  // row and filling it commit together.
  const int old = l.AutoInc;
  try {
    TTransaction tx(Connection());
    l.AutoInc = AppendEmptyRow(*this, TableId::Link);
    LogDbChange("Link eingefügt: [" + Num(l.AutoInc) + "] (Aenderung folgt implizit...)");
    // Deletes the row again when a person is missing.
    updateLink(l);
    tx.Commit();
  } catch (...) {
    l.AutoInc = old;
    throw;
  }
}

void TAhnenDB::updateLink(TLink& l) {
  // A link with either end missing is deleted, not stored. For a row just appended by insertLink,
  // this removes the empty row again.
  if (!personExists(l.Id1) || !personExists(l.Id2)) {
    deleteLink(l);
    return;
  }
  TLink row;
  // The stored row is read first, so the log shows the old values. A number with no row is
  // reported and nothing is written.
  if (!ReadRow(*this, TableId::Link, LinkColumns(), l.AutoInc, row, readLink)) {
    ShowError("TAhnenDB.updateLink: LDB.EOF! autoinc=" + Num(l.AutoInc));
    return;
  }
  LogDbChange("Link geändert: [" + Num(l.AutoInc) + "] id1=" + Num(row.Id1) + " id2=" + Num(row.Id2) +
              " text=" + row.Text);
  // The three columns are bound in the order listed, and the AutoInc goes fourth. Fit cuts only
  // the stored text; l.Text keeps its full length in memory.
  Cached(UpdateSql(TableId::Link, {"Id1", "Id2", "Text"}))
      .Bind(1, l.Id1)
      .Bind(2, l.Id2)
      .Bind(3, Fit(TableId::Link, "Text", l.Text))
      .Bind(4, l.AutoInc)
      .Run();
  Announce(TChangeKind::LinkChanged, l.AutoInc, l.Id1, l.Id2);
}

void TAhnenDB::deleteLink(TLink& l) {
  TLink row;
  // The delete works from the stored row, so the log and the announcement name the persons as
  // stored, not as held in the object.
  if (!ReadRow(*this, TableId::Link, LinkColumns(), l.AutoInc, row, readLink)) {
    ShowError("TAhnenDB.deleteLink: LDB.EOF! id=" + Num(l.AutoInc));
    return;
  }
  LogDbChange("Link gelöscht: [" + Num(row.AutoInc) + "] id1=" + Num(row.Id1) + " id2=" + Num(row.Id2) +
              " text=" + row.Text);
  Cached(DeleteSql(TableId::Link)).Bind(1, row.AutoInc).Run();
  Announce(TChangeKind::LinkDeleted, row.AutoInc, row.Id1, row.Id2);
}

// --- media ---------------------------------------------------------------------------

std::unique_ptr<TMediae> TAhnenDB::getMediae(const TPerson& person) {
  return ReadAll<TMediae, TMedia>(*this, TableId::Media, MediaColumns(), "Id", person.Id, readMedia);
}

// Reads only the File column of the person's media, in AutoInc order, and returns the first file
// that IsImageFile accepts. It gives an empty string for an id of zero or less or when no file
// matches.
std::string TAhnenDB::firstImageFile(int id) {
  if (id <= 0) return "";
  TStatement& st = Cached(SelectFor(TableId::Media, "\"File\"", "Id"));
  TResetOnExit reset(st);
  st.Bind(1, id);
  while (st.Step()) {
    std::string file = st.Text(0);
    if (IsImageFile(file)) return file;
  }
  return "";
}

void TAhnenDB::insertMedia(TMedia& m) {
  // Same pattern as insertLink: append an empty row, fill it by updateMedia, commit, and restore
  // the old AutoInc if anything throws.
  const int old = m.AutoInc;
  try {
    TTransaction tx(Connection());
    m.AutoInc = AppendEmptyRow(*this, TableId::Media);
    LogDbChange("Media eingefügt: [" + Num(m.AutoInc) + "] (Aenderung folgt implizit...)");
    updateMedia(m);
    tx.Commit();
  } catch (...) {
    m.AutoInc = old;
    throw;
  }
}

void TAhnenDB::updateMedia(TMedia& m) {
  TMedia row;
  if (!ReadRow(*this, TableId::Media, MediaColumns(), m.AutoInc, row, readMedia)) {
    ShowError("TAhnenDB.updateMedia: MDB.EOF! autoinc=" + Num(m.AutoInc));
    return;
  }
  LogDbChange("Media geändert: [" + Num(m.AutoInc) + "] id=" + Num(row.Id) + " title=" + row.Title +
              " file=" + row.File);
  Cached(UpdateSql(TableId::Media, {"Id", "File", "Title"}))
      .Bind(1, m.Id)
      .Bind(2, Fit(TableId::Media, "File", m.File))
      .Bind(3, Fit(TableId::Media, "Title", m.Title))
      .Bind(4, m.AutoInc)
      .Run();
  Announce(TChangeKind::MediaChanged, m.AutoInc, m.Id);
}

void TAhnenDB::deleteMedia(TMedia& m) {
  TMedia row;
  if (!ReadRow(*this, TableId::Media, MediaColumns(), m.AutoInc, row, readMedia)) {
    ShowError("TAhnenDB.deleteMedia: MDB.EOF! autoinc=" + Num(m.AutoInc));
    return;
  }
  LogDbChange("Media gelöscht: [" + Num(row.AutoInc) + "] id=" + Num(row.Id) + " title=" + row.Title +
              " file=" + row.File);
  Cached(DeleteSql(TableId::Media)).Bind(1, row.AutoInc).Run();
  Announce(TChangeKind::MediaDeleted, row.AutoInc, row.Id);
}

// --- free-form entries -------------------------------------------------------------------

std::unique_ptr<TDiverse> TAhnenDB::getDiverse(const TPerson& person) {
  return ReadAll<TDiverse, TDiverses>(*this, TableId::Divers, DiversesColumns(), "Id", person.Id, readDiverses);
}

std::unique_ptr<TDiverse> TAhnenDB::getMarriageEntries(int marriage) {
  // Marriage entries are the rows whose Ehe column holds the marriage number, not a person id.
  return ReadAll<TDiverse, TDiverses>(*this, TableId::Divers, DiversesColumns(), "Ehe", marriage, readDiverses);
}

namespace {

// Who a change of an entry concerns: its person, or both partners of its marriage.
std::pair<int, int> EntryPersons(TAhnenDB& db, const TDiverses& d) {
  // An entry with Ehe zero or less concerns d.Id alone, with 0 as the second person. Otherwise
  // both partners come from the marriage record, and d.Id plays no part.
  if (d.Ehe <= 0) return {d.Id, 0};
  const auto rec = db.getMarriage(d.Ehe);
  return {rec->Mann, rec->Frau};
}

}  // namespace

void TAhnenDB::insertDiverses(TDiverses& d) {
  const int old = d.AutoInc;
  try {
    TTransaction tx(Connection());
    d.AutoInc = AppendEmptyRow(*this, TableId::Divers);
    LogDbChange("Diverses eingefügt: [" + Num(d.AutoInc) + "] (Aenderung folgt implizit...)");
    // Writes the entry and rebuilds its person's keywords.
    updateDiverses(d);
    tx.Commit();
  } catch (...) {
    d.AutoInc = old;
    throw;
  }
}

void TAhnenDB::updateDiverses(TDiverses& d) {
  TDiverses row;
  // The old row is read before the write. It is passed to StoreEntryCitations along with the new
  // values, and its Id shows whether the entry moved to another person.
  if (!ReadRow(*this, TableId::Divers, DiversesColumns(), d.AutoInc, row, readDiverses)) {
    ShowError("TAhnenDB.updateDiverses: DDB.EOF! autoinc=" + Num(d.AutoInc));
    return;
  }
  // Groups the row write, its citations, the keyword rebuild and the announcement under one
  // commit.
  TTransaction tx(Connection());
  TakeGivenCitationTexts(d);
  // Title and text are cut once and used for both the log and the write, so the log shows what is
  // actually stored.
  const std::string title = Fit(TableId::Divers, "Title", d.Title);
  const std::string text = Fit(TableId::Divers, "Text", d.Text);
  LogDbChange("Diverses geändert: [" + Num(d.AutoInc) + "] id=" + Num(d.Id) + (d.Ehe ? " ehe=" + Num(d.Ehe) : "") +
              " title=" + title + " text=" + text);
  Cached(UpdateSql(TableId::Divers, {"Id", "Title", "Text", "Quelle", "Datum", "DatumZusatz", "Ehe"}))
      .Bind(1, d.Id)
      .Bind(2, title)
      .Bind(3, text)
      .Bind(4, Fit(TableId::Divers, "Quelle", d.Quelle))
      .Bind(5, Fit(TableId::Divers, "Datum", d.Datum))
      .Bind(6, d.DatumZusatz)
      .Bind(7, d.Ehe)
      .Bind(8, d.AutoInc)
      .Run();
  StoreEntryCitations(*this, d, row);
  updateDiversesKeys(d);
  // An entry moved to another person takes its keywords along.
  if (row.Id != d.Id && personExists(row.Id)) updateDiversesKeys(row);
  const auto [person1, person2] = EntryPersons(*this, d);
  Announce(TChangeKind::EntryChanged, d.AutoInc, person1, person2);
  tx.Commit();
}

void TAhnenDB::deleteDiverses(TDiverses& d) {
  TDiverses row;
  if (!ReadRow(*this, TableId::Divers, DiversesColumns(), d.AutoInc, row, readDiverses)) {
    ShowError("TAhnenDB.deleteDiverses: DDB.EOF! autoinc=" + Num(d.AutoInc));
    return;
  }
  TTransaction tx(Connection());
  LogDbChange("Diverses gelöscht: [" + Num(row.AutoInc) + "] id=" + Num(row.Id) + " title=" + row.Title +
              " text=" + row.Text);
  Cached(DeleteSql(TableId::Divers)).Bind(1, row.AutoInc).Run();
  // The entry's citations go by its number, in the same transaction as the row.
  DeleteEntryCitations(*this, row.AutoInc);
  // The person of the stored row loses the entry's keywords.
  if (personExists(row.Id)) updateDiversesKeys(row);
  // The persons are taken from the row read before the delete. A marriage entry still reads its
  // marriage record here.
  const auto [person1, person2] = EntryPersons(*this, row);
  Announce(TChangeKind::EntryDeleted, row.AutoInc, person1, person2);
  tx.Commit();
}
