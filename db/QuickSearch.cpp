#include "db/QuickSearch.h"

#include "core/Errors.h"
#include "core/Utf8.h"
#include "db/AhnenDB.h"
#include "db/PersonRows.h"
#include "db/PrefixRange.h"

namespace {

const std::vector<std::string> kKindNames = {
    "Kartei-Nr",     "DB-Id",       "Vorname",       "Nachname",      "Fam.name",       "Ort",
    "Bürgerort",     "Geburtsort",  "Todesort",      "Taufort",       "Bestattungsort", "Adressort",
    "Land",          "Beruf",       "Ausbildung",    "Todesursache",  "Quelle",         "Quelle-Bestattung",
    "Quelle-Taufe",  "Quelle-Tod",  "Quelle-Geburt", "Geburt",        "Taufe",          "Tod",
    "Bestattung",    "Scheidung",   "Heirat",        "Scheidungsort", "Heiratsort",     "Quelle-Scheidung",
    "Quelle-Heirat", "Benutzerfeld"};

// The key column of each prefix field and the order of its index.
struct TFieldIndex {
  const char* column;
  const char* order;
};
TFieldIndex IndexOf(int field) {
  switch (field) {
    case qfVorname: return {"Vorname", "\"Vorname\", \"Nachname\", \"Geburt\""};
    case qfNachname: return {"Nachname", "\"Nachname\", \"Vorname\", \"Geburt\""};
    case qfFamname: return {"Famname", "\"Famname\", \"Vorname\", \"Geburt\""};
    case qfOrt: return {"Ort", "\"Ort\", \"Nachname\", \"Vorname\""};
    case qfBuergerort: return {"Buergerort", "\"Buergerort\", \"Nachname\", \"Vorname\""};
    default: return {"KarteiNr", "\"KarteiNr\", \"Id\""};
  }
}

// Collects hits up to the limit; one more found after it sets `more`.
class TCollector {
 public:
  TCollector(TQuickResult& r, int maxHits) : r_(r), max_(maxHits < kMaxHits ? maxHits : kMaxHits) {}
  // False when the walk can stop.
  bool Add(int id, std::string text) {
    if (static_cast<int>(r_.hits.size()) >= max_) {
      r_.more = true;
      return false;
    }
    r_.hits.push_back({id, std::move(text)});
    return true;
  }

 private:
  TQuickResult& r_;
  int max_;
};

void SearchKeywords(TAhnenDB& db, const std::string& text, TCollector& out) {
  if (utf8::Length(text) < 2) return;
  const TPrefixRange range = PrefixRange(FoldedSearchPrefix(text));
  TStatement st(db.Connection(), QuickSearchSql(qfKeywords));
  st.Bind(1, range.from).Bind(2, range.to);
  while (st.Step()) {
    const std::string key = st.Text(1);
    if (!BeginsWithFolded(key, text)) continue;
    if (!out.Add(st.Int(0), key + ": " + KeywordKindName(st.Int(2)) + " in " + st.Text(3))) break;
  }
}

void SearchPersons(TAhnenDB& db, int field, const std::string& text, TCollector& out) {
  const bool prefix = field != qfId && field != qfKarteiNr;
  int id = 0;
  if (field == qfId && !WholeNumber(text, id)) throw EOrvelin(kIdNotANumber);
  TStatement st(db.Connection(), QuickSearchSql(field));
  if (field == qfId) {
    st.Bind(1, id);
  } else if (prefix) {
    const TPrefixRange range = PrefixRange(FoldedSearchPrefix(text));
    st.Bind(1, range.from).Bind(2, range.to);
  } else {
    st.Bind(1, text);
  }
  while (st.Step()) {
    if (prefix && !BeginsWithFolded(st.Text(st.ColumnCount() - 1), text)) continue;
    TPerson p;
    readPerson(st, p);
    if (!out.Add(p.Id, p.listText())) break;
  }
}

}  // namespace

std::string QuickSearchSql(int field) {
  if (field == qfKeywords)
    // "key" then the row number: the order of the index "key".
    return "SELECT \"pid\", \"key\", \"keytype\", \"anzText\" FROM " + TableName(TableId::Key) +
           " WHERE \"key\" >= ?1 AND \"key\" < ?2 ORDER BY \"key\", \"AutoInc\"";
  const TFieldIndex ix = IndexOf(field);
  // The key column comes last, after the columns of the list record.
  const std::string select = "SELECT " + PersonColumns() + ", \"" + ix.column + "\" FROM " + TableName(TableId::Person);
  if (field == qfId) return select + " WHERE \"Id\" = ?1";
  if (field == qfKarteiNr) return select + " WHERE \"KarteiNr\" = ?1 ORDER BY " + ix.order;
  return select + " WHERE \"" + ix.column + "\" >= ?1 AND \"" + ix.column + "\" < ?2 ORDER BY " + ix.order;
}

const std::vector<std::string>& QuickSearchFields() {
  static const std::vector<std::string> fields = {"Vorname",   "Nachname",           "Name durch Heirat",
                                                  "Lebensort", "Bürgerort",          "Kartei-Nr",
                                                  "DB-Id",     "Alle Schlüsselworte"};
  return fields;
}

std::string KeywordKindName(int keytype) {
  const int kind = keytype & 0x7F;
  return kind < static_cast<int>(kKindNames.size()) ? kKindNames[static_cast<std::size_t>(kind)] : std::string();
}

std::string TQuickResult::StatusText() const {
  const std::string n = std::to_string(hits.size());
  if (more)
    return n + (keywords ? " Einträge angezeigt. Weitere Einträge erfüllen das Suchkriterium"
                         : " Einträge angezeigt. Weitere Personen erfüllen das Suchkriterium");
  if (hits.empty()) return keywords ? "Keine Einträge gefunden." : "Keine Personen gefunden.";
  return n + (keywords ? " Einträge gefunden." : " Personen gefunden.");
}

TQuickResult QuickSearch(TAhnenDB& db, int field, const std::string& text, bool limit1000) {
  return QuickSearch(db, field, text, limit1000 ? kQuickLimit : kMaxHits);
}

TQuickResult QuickSearch(TAhnenDB& db, int field, const std::string& text, int maxHits) {
  TQuickResult result;
  result.keywords = field == qfKeywords;
  TCollector out(result, maxHits);
  if (result.keywords) SearchKeywords(db, text, out);
  else SearchPersons(db, field, text, out);
  return result;
}

TQuickResult LatestPersons(TAhnenDB& db, int maxHits, const std::function<bool(int id)>& offered) {
  TQuickResult result;
  TCollector out(result, maxHits);
  TStatement st(db.Connection(), "SELECT " + PersonColumns() + " FROM " + TableName(TableId::Person) +
                                     " ORDER BY \"Geaendert\" DESC, \"Id\" DESC");
  while (st.Step()) {
    TPerson p;
    readPerson(st, p);
    if (offered && !offered(p.Id)) continue;
    if (!out.Add(p.Id, p.listText())) break;
  }
  return result;
}
