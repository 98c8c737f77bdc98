/*
 * Reads and writes citation rows in the fact table, joined to the source register for titles, and
 * keeps them in line with a field's free text. Each row is addressed by the triple person, entry
 * and field type, bound as ?1 to ?3 by BindOwner. WriteCitations replaces a field's rows inside
 * one transaction, numbering them by position; MatchCitationsToText reads what is stored, aligns
 * it with the text through CitationsMatchedToText and writes only when something differs. The SQL
 * strings are built once, and statements come from the database's statement cache.
 */
#include "db/Citations.h"

#include <cctype>
#include <cstring>

#include "core/SourceParts.h"
#include "db/AhnenDB.h"
#include "db/PersonRows.h"
#include "db/SourceRegister.h"

namespace {

const std::string& Facts() { return TableName(TableId::Fact); }
const std::string& Sources() { return TableName(TableId::Source); }

// Person fields have no entry, marriages no person: the three numbers find a field's rows.
constexpr const char* kOwner = "f.\"pid\" = ?1 AND f.\"eid\" = ?2 AND f.\"facttype\" = ?3";

// Parameters 1 to 3 are shared by kOwner and the insert, so other bindings start at 4.
void BindOwner(TStatement& st, const TCitationOwner& o) {
  st.Bind(1, o.person).Bind(2, o.entry).Bind(3, static_cast<int>(o.field));
}

// A text without its blanks and control characters: spacing around the
// separators is no difference.
std::string Norm(const std::string& s) {
  std::string out;
  out.reserve(s.size());
  for (unsigned char ch : s)
    if (ch > ' ') out += static_cast<char>(ch);
  return out;
}

// Splits at every separator and keeps empty parts: two separators give three parts, a text without
// one gives one part, an empty text one empty part.
std::vector<std::string> RawParts(const std::string& text) {
  std::string separator;
  SourceCount("", separator);
  std::vector<std::string> parts;
  std::size_t from = 0;
  for (;;) {
    const std::size_t at = text.find(separator, from);
    parts.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
    if (at == std::string::npos) break;
    from = at + separator.size();
  }
  return parts;
}

}  // namespace

// A person's field has entry 0 and a marriage's field person 0, matching the rows the delete
// functions below select.
TCitationOwner PersonSource(int person, TSourceField field) { return {field, person, 0}; }
TCitationOwner MarriageSource(int marriage, TSourceField field) { return {field, 0, marriage}; }
TCitationOwner EntrySource(int person, int entry) { return {TSourceField::EntryQuelle, person, entry}; }

TSourceField SourceFieldOfColumn(const char* column) {
  static const struct {
    const char* column;
    TSourceField field;
  } kColumns[] = {{"Quelle", TSourceField::Quelle},
                  {"GeburtQuelle", TSourceField::GeburtQuelle},
                  {"TaufeQuelle", TSourceField::TaufeQuelle},
                  {"TodQuelle", TSourceField::TodQuelle},
                  {"BestattungQuelle", TSourceField::BestattungQuelle},
                  {"HeiratQuelle", TSourceField::HeiratQuelle},
                  {"ScheidungQuelle", TSourceField::ScheidungQuelle}};
  for (const auto& c : kColumns)
    if (std::strcmp(c.column, column) == 0) return c.field;
  // An unknown column name fails with a database error instead of mapping to a wrong field.
  throw EDatabaseError(std::string("Kein Quellenfeld: ") + column);
}

std::vector<TCitation> ReadCitations(TAhnenDB& db, const TCitationOwner& owner) {
  static const std::string sql =
      "SELECT f.\"AutoInc\", f.\"sid\", s.\"key\", f.\"fact\", f.\"quality\", f.\"datum\", f.\"text\", f.\"note\", "
      "f.\"media\", f.\"location\" FROM " +
      Facts() + " f LEFT JOIN " + Sources() + " s ON s.\"AutoInc\" = f.\"sid\" WHERE " + kOwner +
      " ORDER BY f.\"Order\", f.\"AutoInc\"";
  std::vector<TCitation> out;
  // Without a person or an entry the result is empty and no query runs.
  if (owner.person <= 0 && owner.entry <= 0) return out;
  TStatement& st = db.CachedStatic(sql);
  TResetOnExit reset(st);
  BindOwner(st, owner);
  while (st.Step()) {
    TCitation c;
    c.id = st.Int(0);
    c.source = st.Int(1);
    c.title = st.Text(2);
    c.page = st.Text(3);
    // A NULL quality is read back as kNoQuality, the inverse of the NULL written for a negative
    // quality.
    c.quality = st.IsNull(4) ? kNoQuality : st.Int(4);
    c.date = st.Text(5);
    c.text = st.Text(6);
    c.note = st.Text(7);
    c.media = st.Text(8);
    c.placement = st.Text(9);
    out.push_back(std::move(c));
  }
  return out;
}

std::vector<TCitation> CitationsOfText(TAhnenDB& db, const TCitationOwner& owner, const std::string& text) {
  std::vector<TCitation> stored = ReadCitations(db, owner);
  // While the stored citations still produce the text, blanks aside, they are returned with all
  // their details; otherwise the text is parsed into citations without ids or details.
  if (Norm(CitationsText(stored)) == Norm(text)) return stored;
  return CitationsFromText(text);
}

void WriteCitations(TAhnenDB& db, const TCitationOwner& owner, std::vector<TCitation>& citations, bool fresh) {
  // The alias f lets the delete reuse kOwner's f.-prefixed conditions.
  static const std::string remove = "DELETE FROM " + Facts() + " AS f WHERE " + kOwner;
  static const std::string insert =
      "INSERT INTO " + Facts() +
      " (\"pid\", \"eid\", \"facttype\", \"sid\", \"fact\", \"quality\", \"datum\", \"text\", \"note\", \"media\", "
      "\"location\", \"Order\", \"AutoInc\", \"datumZusatz\") VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, "
      "?12, ?13, 0)";
  // The delete and all inserts are committed together.
  TTransaction tx(db.Connection());
  // A fresh record has no rows yet, so the delete is skipped.
  if (!fresh) {
    TStatement& st = db.CachedStatic(remove);
    BindOwner(st, owner);
    st.Run();
  }
  int order = 0;
  for (TCitation& c : citations) {
    // A citation without a source gets one through SourceFor by its title, and the caller's vector
    // receives it.
    if (c.source <= 0) c.source = SourceFor(db, c.title);
    TStatement& st = db.CachedStatic(insert);
    TResetOnExit reset(st);
    BindOwner(st, owner);
    st.Bind(4, c.source).BindView(5, c.page);
    if (c.quality >= 0) st.Bind(6, c.quality);
    else st.BindNull(6);
    st.BindView(7, c.date).BindView(8, c.text).BindView(9, c.note).BindView(10, c.media).BindView(11, c.placement);
    // The position 0, 1, 2 … becomes Order, which ReadCitations sorts by.
    st.Bind(12, order++);
    // A stored citation keeps its id; a new one gets NULL, and its id is read back as the last
    // inserted row id.
    if (c.id > 0) st.Bind(13, c.id);
    else st.BindNull(13);
    st.Run();
    c.id = static_cast<int>(db.Connection().LastInsertRowId());
  }
  tx.Commit();
}

std::vector<TCitation> CitationsMatchedToText(const std::vector<TCitation>& held, const std::string& text) {
  // An unchanged text, blanks aside, keeps the held citations as they are.
  if (Norm(CitationsText(held)) == Norm(text)) return held;
  std::string separator;
  SourceCount("", separator);
  const std::vector<std::string> parts = RawParts(text);
  std::vector<bool> used(held.size(), false);
  std::vector<TCitation> result;
  // From part i, parts i..k are joined again with the separator until an unused held citation has
  // that text; with parts P0, P1, P2 and a held page spanning P0 and P1, k=0 fails, k=1 matches,
  // and i becomes 2.
  for (std::size_t i = 0; i < parts.size();) {
    bool matched = false;
    // A page may hold the separator itself: a citation may span several parts.
    std::string joined;
    for (std::size_t k = i; k < parts.size() && !matched; ++k) {
      joined += (k > i ? separator : std::string()) + parts[k];
      const std::string wanted = Norm(joined);
      for (std::size_t e = 0; e < held.size(); ++e)
        if (!used[e] && Norm(CitationText(held[e])) == wanted) {
          used[e] = matched = true;
          result.push_back(held[e]);
          i = k + 1;
          break;
        }
    }
    if (matched) continue;
    // A part no held citation matches is parsed on its own; an empty part gives none, and held
    // citations left unused are dropped.
    for (TCitation& c : CitationsFromText(parts[i])) result.push_back(std::move(c));
    ++i;
  }
  return result;
}

void MatchCitationsToText(TAhnenDB& db, const TCitationOwner& owner, const std::string& text, bool fresh) {
  // A fresh field has nothing stored, so the text is parsed and written without reading first.
  if (fresh) {
    std::vector<TCitation> citations = CitationsFromText(text);
    if (!citations.empty()) WriteCitations(db, owner, citations, true);
    return;
  }
  const std::vector<TCitation> existing = ReadCitations(db, owner);
  std::vector<TCitation> result = CitationsMatchedToText(existing, text);
  // Compared over all fields, so a text that still gives the stored citations writes nothing.
  if (result == existing) return;
  // Not fresh, so the old rows are deleted before the result is inserted.
  WriteCitations(db, owner, result);
}

void DeletePersonCitations(TAhnenDB& db, int person) {
  // Matches by pid alone, so the rows of the person's entries go along with those of its own
  // fields.
  static const std::string sql = "DELETE FROM " + Facts() + " WHERE \"pid\" = ?1";
  db.CachedStatic(sql).Bind(1, person).Run();
}

void DeleteMarriageCitations(TAhnenDB& db, int marriage) {
  // pid 0 and the two marriage field types keep this from touching an entry's rows with the same
  // eid.
  static const std::string sql = "DELETE FROM " + Facts() +
                                 " WHERE \"pid\" = 0 AND \"eid\" = ?1 AND \"facttype\" IN (" +
                                 std::to_string(static_cast<int>(TSourceField::HeiratQuelle)) + ", " +
                                 std::to_string(static_cast<int>(TSourceField::ScheidungQuelle)) + ")";
  db.CachedStatic(sql).Bind(1, marriage).Run();
}

void DeleteEntryCitations(TAhnenDB& db, int entry) {
  // Matches by entry and field type only, whatever the person.
  static const std::string sql = "DELETE FROM " + Facts() + " WHERE \"eid\" = ?1 AND \"facttype\" = " +
                                 std::to_string(static_cast<int>(TSourceField::EntryQuelle));
  db.CachedStatic(sql).Bind(1, entry).Run();
}
