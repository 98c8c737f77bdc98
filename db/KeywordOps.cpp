// TAhnenDB's keyword members: the row operations on key.DB and the rebuilding
// of one person's rows whenever the person, a marriage or an entry changes.
#include <algorithm>
#include <array>

#include "core/Configuration.h"
#include "core/Utf8.h"
#include "db/AhnenDB.h"
#include "db/KeywordBatch.h"
#include "db/Keywords.h"
#include "db/PersonRows.h"

namespace {

constexpr std::size_t kKeyLength = 80;

bool OptionOn(int n) { return Config && Config->GetOptionBool(n, false); }

const std::string& KeyTable() {
  static const std::string name = TableDef(TableId::Key).Qualified();
  return name;
}

}  // namespace

void TAhnenDB::updatePersonKeys(const TPersonDetail& detail) {
  if (TKeywordBatch* batch = TKeywordBatch::Of(*this)) batch->Note(detail);
  else RebuildPersonKeys(*this, detail);
}

void TAhnenDB::updatePersonKeysById(int id) {
  if (id <= 0) return;
  if (TKeywordBatch* batch = TKeywordBatch::Of(*this)) {
    batch->Note(id);
    return;
  }
  const auto detail = getPersonDetail(id);
  // A person that is gone keeps no keywords.
  if (detail->Id == 0) deletePersonKeys(id);
  else RebuildPersonKeys(*this, *detail);
}

void TAhnenDB::updateMarriageKeys(const TEheRec& rec) {
  if (!OptionOn(59)) return;
  auto tx = Transaction();
  updatePersonKeysById(rec.Mann);
  updatePersonKeysById(rec.Frau);
  tx->Commit();
}

void TAhnenDB::updateDiversesKeys(const TDiverses& d) {
  if (OptionOn(56)) updatePersonKeysById(d.Id);
}

void TAhnenDB::deletePersonKeys(int id) {
  static const std::string sql = "DELETE FROM " + KeyTable() + " WHERE \"pid\" = ?1";
  CachedStatic(sql).Bind(1, id).Run();
}

namespace {

const std::string& InsertKeySql() {
  static const std::string sql = "INSERT INTO " + KeyTable() +
                                 " (\"pid\", \"eid\", \"key\", \"keytype\", \"anzText\") VALUES (?1, ?2, ?3, ?4, ?5)";
  return sql;
}

// A person's keywords go in by one statement of up to this many rows: the
// statement's start and the table's record counter (AUTOINCREMENT) are
// paid once for them, not once for each row.
constexpr std::size_t kKeysPerInsert = 16;

const std::string& InsertKeysSql(std::size_t rows) {
  static const auto kSql = [] {
    std::array<std::string, kKeysPerInsert + 1> sql;
    for (std::size_t n = 1; n <= kKeysPerInsert; ++n) {
      sql[n] = "INSERT INTO " + KeyTable() + " (\"pid\", \"eid\", \"key\", \"keytype\", \"anzText\") VALUES ";
      for (std::size_t i = 0; i < n; ++i)
        sql[n] += std::string(i > 0 ? ", " : "") + "(?1, 0, ?" + std::to_string(3 + 2 * i) + ", ?" +
                  std::to_string(4 + 2 * i) + ", ?2)";
    }
    return sql;
  }();
  return kSql.at(rows);
}

// Nearly every key and caption fits; only a longer one is cut (a copy).
std::string_view Fitted(const std::string& text, std::string& cut) {
  if (text.size() <= kKeyLength) return text;
  cut = utf8::Truncate(text, kKeyLength);
  return cut;
}

// Keys of one character are no keys; more than four bytes are always more.
bool LongEnough(const std::string& key) { return key.size() > 4 || utf8::Length(key) > 1; }

}  // namespace

void TAhnenDB::insertKey(int pid, int eid, const std::string& anzText, int keytype, const std::string& key) {
  if (!LongEnough(key)) return;
  std::string keyCut, textCut;
  CachedStatic(InsertKeySql())
      .Bind(1, pid)
      .Bind(2, eid)
      .BindView(3, Fitted(key, keyCut))
      .Bind(4, keytype)
      .BindView(5, Fitted(anzText, textCut))
      .Run();
}

void TAhnenDB::insertKeys(int pid, const std::string& anzText, const std::vector<TKeyword>& keys) {
  std::vector<const TKeyword*> kept;
  kept.reserve(keys.size());
  for (const TKeyword& k : keys)
    if (LongEnough(k.key)) kept.push_back(&k);
  std::string textCut;
  const std::string_view caption = Fitted(anzText, textCut);
  std::array<std::string, kKeysPerInsert> keyCuts;
  for (std::size_t at = 0; at < kept.size(); at += kKeysPerInsert) {
    const std::size_t rows = std::min(kKeysPerInsert, kept.size() - at);
    TStatement& st = CachedStatic(InsertKeysSql(rows));
    TResetOnExit reset(st);
    // Every parameter is bound anew for each statement.
    st.Bind(1, pid).BindView(2, caption);
    for (std::size_t i = 0; i < rows; ++i) {
      const TKeyword& k = *kept[at + i];
      const int column = static_cast<int>(3 + 2 * i);
      st.BindView(column, Fitted(k.key, keyCuts[i])).Bind(column + 1, k.keytype);
    }
    st.Step();
  }
}

void TAhnenDB::clearKeys() {
  auto tx = Transaction();
  Connection().Exec("DELETE FROM " + KeyTable());
  // Emptying starts the record numbers again, as a new table would.
  const TTableDef& def = TableDef(TableId::Key);
  Connection().Exec("DELETE FROM " + std::string(def.schema) + ".sqlite_sequence WHERE name = '" + def.table + "'");
  tx->Commit();
}
