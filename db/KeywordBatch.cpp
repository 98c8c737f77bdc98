#include "db/KeywordBatch.h"

#include <algorithm>
#include <exception>
#include <map>
#include <string>
#include <utility>

#include "core/Errors.h"
#include "db/AhnenDB.h"
#include "db/PersonRows.h"

namespace {

std::map<const TAhnenDB*, TKeywordBatch*>& Batches() {
  static std::map<const TAhnenDB*, TKeywordBatch*> batches;
  return batches;
}

// Dropping and re-creating the indexes costs a sort of the whole table; it
// pays off only when a good part of the persons is rebuilt.
bool WorthDroppingIndexes(std::size_t persons, int allPersons) {
  return persons * 4 >= static_cast<std::size_t>(allPersons);
}

}  // namespace

TKeywordBatch::TKeywordBatch(TAhnenDB& db)
    : db_(db), groups_(TKeywordGroups::FromOptions()), exceptions_(std::uncaught_exceptions()) {
  if (!Batches().emplace(&db, this).second)
    throw EDatabaseError("Für diese Datenbank werden die Schlüsselworte schon gesammelt erstellt.");
}

TKeywordBatch::~TKeywordBatch() {
  if (!open_) return;
  if (std::uncaught_exceptions() > exceptions_) {
    End();
    return;
  }
  try {
    Finish();
  } catch (...) {
    // A destructor cannot report it; callers who care call Finish themselves.
  }
}

TKeywordBatch* TKeywordBatch::Of(const TAhnenDB& db) {
  const auto it = Batches().find(&db);
  return it == Batches().end() ? nullptr : it->second;
}

TKeywordBatch::TReady* TKeywordBatch::ReadyOf(int id) {
  if (id < 0 || static_cast<std::size_t>(id) >= readyAt_.size() || readyAt_[static_cast<std::size_t>(id)] < 0)
    return nullptr;
  return &ready_[static_cast<std::size_t>(readyAt_[static_cast<std::size_t>(id)])];
}

void TKeywordBatch::Note(int id) {
  pending_.push_back(id);
  Forget(id);
}

void TKeywordBatch::Note(const TPersonDetail& detail) {
  if (detail.Id <= 0 || groups_.ehe || groups_.benutzerfelder) return Note(detail.Id);
  TReady ready;
  try {
    ready.keys = PersonKeywords(db_, detail, groups_);
  } catch (const EConvertError&) {
    // The sweep meets the date again and reports it as any rebuild does.
    return Note(detail.Id);
  }
  ready.caption = detail.listText();
  pending_.push_back(detail.Id);
  if (TReady* known = ReadyOf(detail.Id)) {
    *known = std::move(ready);
    return;
  }
  const auto at = static_cast<std::size_t>(detail.Id);
  if (at >= readyAt_.size()) readyAt_.resize(std::max(at + 1, readyAt_.size() * 2), -1);
  readyAt_[at] = static_cast<int>(ready_.size());
  ready_.push_back(std::move(ready));
}

void TKeywordBatch::Forget(int id) {
  if (TReady* known = ReadyOf(id)) {
    *known = TReady{};  // frees the keys at once
    readyAt_[static_cast<std::size_t>(id)] = -1;
  }
}

void TKeywordBatch::End() {
  if (!open_) return;
  open_ = false;
  Batches().erase(&db_);
}

void TKeywordBatch::Finish(IRunProgress& run) {
  if (!open_) return;
  // From here on the keyword updates write again, the sweep's own included.
  End();
  std::vector<int> ids = std::move(pending_);
  std::deque<TReady> ready = std::move(ready_);
  std::vector<int> readyAt = std::move(readyAt_);
  const auto readyOf = [&](int id) -> const TReady* {
    const auto at = static_cast<std::size_t>(id);
    return at < readyAt.size() && readyAt[at] >= 0 ? &ready[static_cast<std::size_t>(readyAt[at])] : nullptr;
  };
  std::size_t readyCount = 0;
  for (int at : readyAt) readyCount += at >= 0;
  std::sort(ids.begin(), ids.end());
  ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
  if (ids.empty()) return;

  const TKeywordGroups& groups = groups_;
  auto tx = db_.Transaction();
  // A first import into an empty database has no keys to delete: spares a
  // lookup per person.
  if (db_.RecordCount(TableId::Key) > 0)
    for (int id : ids) db_.deletePersonKeys(id);
  const int total = static_cast<int>(ids.size());
  int done = 0;
  const auto step = [&] {
    run.Progress(++done, total);
    // A question at every person would cost a bulk import much of its speed.
    if (done % kStopQuestionEvery == 0 && run.StopWanted()) throw TKeyBuildStopped{};
  };
  const auto build = [&] {
    for (int id : ids) {
      if (const TReady* r = readyOf(id)) {
        db_.insertKeys(id, r->caption, r->keys);
      } else {
        const auto detail = db_.getPersonDetail(id);
        if (detail->Id != 0) BuildPersonKeys(db_, *detail, groups);
      }
      step();
    }
    // Written: the memory goes back before the indexes are sorted.
    std::deque<TReady>().swap(ready);
    std::vector<int>().swap(readyAt);
  };
  // Most persons of the table: one pass over it in id order reads each row
  // once, cheaper than a lookup per person (key.DB is written meanwhile,
  // Person.DB is not).
  const auto walk = [&] {
    std::vector<bool> noted(static_cast<std::size_t>(ids.back()) + 1);
    for (int id : ids) noted[static_cast<std::size_t>(id)] = true;
    TStatement st(db_.Connection(), "SELECT " + PersonDetailColumns() + " FROM " + TableName(TableId::Person) +
                                        " WHERE \"Id\" BETWEEN ?1 AND ?2 ORDER BY \"Id\"");
    st.Bind(1, ids.front()).Bind(2, ids.back());
    while (st.Step()) {
      TPersonDetail detail;
      readPersonDetail(st, detail);
      if (detail.Id <= 0 || !noted[static_cast<std::size_t>(detail.Id)]) continue;
      BuildPersonKeys(db_, detail, groups);
      step();
    }
  };
  const bool many = WorthDroppingIndexes(ids.size(), db_.RecordCount(TableId::Person));
  // Rows written from their records need no reading; the walk pays only
  // when most persons must be read back.
  const bool readBack = readyCount * 2 < ids.size();
  if (many) WithoutKeyIndexes(db_, readBack ? std::function<void()>(walk) : std::function<void()>(build));
  else build();
  tx->Commit();
}

void WithoutKeyIndexes(TAhnenDB& db, const std::function<void()>& build) {
  const TTableDef& def = TableDef(TableId::Key);
  const std::string schema = def.schema;
  TSqliteConnection& c = db.Connection();
  auto tx = db.Transaction();
  std::vector<std::pair<std::string, std::string>> indexes;  // name, definition
  {
    TStatement st(c, "SELECT name, sql FROM " + schema +
                         ".sqlite_master WHERE type = 'index' AND tbl_name = ?1 AND sql IS NOT NULL");
    st.Bind(1, def.table);
    while (st.Step()) indexes.emplace_back(st.Text(0), st.Text(1));
  }
  for (const auto& [name, sql] : indexes) c.Exec("DROP INDEX " + schema + ".\"" + name + "\"");
  build();
  // The stored definition names no schema; an index belongs to its table's.
  const std::string prefix = "CREATE INDEX ";
  for (const auto& [name, sql] : indexes)
    c.Exec(sql.compare(0, prefix.size(), prefix) == 0 ? prefix + schema + "." + sql.substr(prefix.size()) : sql);
  tx->Commit();
}
