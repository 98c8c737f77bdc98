// TAhnenDB's keyword members: the row operations on key.DB and the rebuilding
// of one person's rows whenever the person, a marriage or an entry changes.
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
  if (keys.empty()) return;
  TStatement& st = CachedStatic(InsertKeySql());
  TResetOnExit reset(st);
  std::string keyCut, textCut;
  const std::string_view caption = Fitted(anzText, textCut);
  for (const TKeyword& k : keys) {
    if (!LongEnough(k.key)) continue;
    // Every parameter is bound anew for each row.
    st.Bind(1, pid).Bind(2, 0).BindView(3, Fitted(k.key, keyCut)).Bind(4, k.keytype).BindView(5, caption);
    st.Step();
    st.Rewind();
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
