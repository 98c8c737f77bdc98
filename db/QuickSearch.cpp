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

// The limit a caller asks for, never above kMaxHits.
int Capped(int maxHits) { return maxHits < kMaxHits ? maxHits : kMaxHits; }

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
  TQuickSearchRun run(db, field, text, maxHits);
  while (run.Step(kMaxHits)) {
  }
  return run.Result();
}

TQuickSearchRun::TQuickSearchRun(TAhnenDB& db, int field, const std::string& text, int maxHits)
    : text_(text), max_(Capped(maxHits)) {
  result_.keywords = field == qfKeywords;
  if (result_.keywords) {
    prefix_ = true;
    // A single character would list half the keyword table.
    if (utf8::Length(text) < 2) {
      done_ = true;
      return;
    }
  } else {
    prefix_ = field != qfId && field != qfKarteiNr;
  }
  int id = 0;
  if (field == qfId && !WholeNumber(text, id)) throw EOrvelin(kIdNotANumber);
  st_ = std::make_unique<TStatement>(db.Connection(), QuickSearchSql(field));
  if (field == qfId) {
    st_->Bind(1, id);
  } else if (prefix_) {
    const TPrefixRange range = PrefixRange(FoldedSearchPrefix(text));
    st_->Bind(1, range.from).Bind(2, range.to);
  } else {
    st_->Bind(1, text);
  }
}

TQuickSearchRun::~TQuickSearchRun() = default;

bool TQuickSearchRun::Step(int n) {
  for (int i = 0; i < n && !done_; ++i) done_ = !Next();
  return !done_;
}

// Reads rows up to the next hit; false when there is none or the limit is
// reached (a hit found after it sets `more`).
bool TQuickSearchRun::Next() {
  while (st_->Step()) {
    const std::string key = st_->Text(result_.keywords ? 1 : st_->ColumnCount() - 1);
    if (prefix_ && !BeginsWithFolded(key, text_)) continue;
    if (static_cast<int>(result_.hits.size()) >= max_) {
      result_.more = true;
      return false;
    }
    if (result_.keywords) {
      result_.hits.push_back({st_->Int(0), key + ": " + KeywordKindName(st_->Int(2)) + " in " + st_->Text(3)});
    } else {
      TPerson p;
      readPerson(*st_, p);
      result_.hits.push_back({p.Id, p.listText()});
    }
    return true;
  }
  return false;
}

TQuickResult LatestPersons(TAhnenDB& db, int maxHits, const std::function<bool(int id)>& offered) {
  TQuickResult result;
  const int max = Capped(maxHits);
  TStatement st(db.Connection(), "SELECT " + PersonColumns() + " FROM " + TableName(TableId::Person) +
                                     " ORDER BY \"Geaendert\" DESC, \"Id\" DESC");
  while (st.Step()) {
    TPerson p;
    readPerson(st, p);
    if (offered && !offered(p.Id)) continue;
    if (static_cast<int>(result.hits.size()) >= max) {
      result.more = true;
      break;
    }
    result.hits.push_back({p.Id, p.listText()});
  }
  return result;
}
