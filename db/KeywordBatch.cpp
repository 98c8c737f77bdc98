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

using TIndexes = std::vector<std::pair<std::string, std::string>>;  // name, definition

TIndexes DropKeyIndexes(TAhnenDB& db) {
  const TTableDef& def = TableDef(TableId::Key);
  TSqliteConnection& c = db.Connection();
  TIndexes indexes;
  {
    TStatement st(c, std::string("SELECT name, sql FROM ") + def.schema +
                         ".sqlite_master WHERE type = 'index' AND tbl_name = ?1 AND sql IS NOT NULL");
    st.Bind(1, def.table);
    while (st.Step()) indexes.emplace_back(st.Text(0), st.Text(1));
  }
  for (const auto& [name, sql] : indexes) c.Exec(std::string("DROP INDEX ") + def.schema + ".\"" + name + "\"");
  return indexes;
}

void CreateKeyIndexes(TAhnenDB& db, const TIndexes& indexes) {
  const std::string schema = TableDef(TableId::Key).schema;
  // The stored definition names no schema; an index belongs to its table's.
  const std::string prefix = "CREATE INDEX ";
  for (const auto& [name, sql] : indexes)
    db.Connection().Exec(sql.compare(0, prefix.size(), prefix) == 0
                             ? prefix + schema + "." + sql.substr(prefix.size())
                             : sql);
}

std::int64_t LastKeyRecord(TAhnenDB& db) {
  TStatement st(db.Connection(), "SELECT IFNULL(MAX(\"AutoInc\"), 0) FROM " + TableDef(TableId::Key).Qualified());
  return st.Step() ? st.Int64(0) : 0;
}

}  // namespace

TKeywordBatch::TKeywordBatch(TAhnenDB& db, int flushEvery)
    : db_(db),
      groups_(TKeywordGroups::FromOptions()),
      // Outside a transaction each flush would commit on its own, and an
      // end never reached would leave key.DB without its indexes.
      flushes_(db.Connection().InTransaction()),
      flushEvery_(static_cast<std::size_t>(std::max(1, flushEvery))),
      flushAt_(flushEvery_),
      exceptions_(std::uncaught_exceptions()) {
  if (!Batches().emplace(&db, this).second)
    throw EDatabaseError("Für diese Datenbank werden die Schlüsselworte schon gesammelt erstellt.");
  // Record numbers only grow (AUTOINCREMENT): every row above the mark is
  // one the batch wrote.
  try {
    keyMark_ = LastKeyRecord(db);
  } catch (...) {
    Batches().erase(&db);
    throw;
  }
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

bool TKeywordBatch::Has(const std::vector<bool>& ids, int id) {
  return id >= 0 && static_cast<std::size_t>(id) < ids.size() && ids[static_cast<std::size_t>(id)];
}

void TKeywordBatch::Put(std::vector<bool>& ids, int id) {
  const auto at = static_cast<std::size_t>(id);
  if (at >= ids.size()) ids.resize(std::max(at + 1, ids.size() * 2));
  ids[at] = true;
}

void TKeywordBatch::Outdate(int id) {
  if (Has(flushed_, id) && !Has(outdated_, id)) Put(outdated_, id);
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
  ready.id = detail.Id;
  ready.caption = detail.listText();
  pending_.push_back(detail.Id);
  Outdate(detail.Id);
  if (TReady* known = ReadyOf(detail.Id)) {
    *known = std::move(ready);
    return;
  }
  const auto at = static_cast<std::size_t>(detail.Id);
  if (at >= readyAt_.size()) readyAt_.resize(std::max(at + 1, readyAt_.size() * 2), -1);
  readyAt_[at] = static_cast<int>(ready_.size());
  ready_.push_back(std::move(ready));
  if (flushes_ && ready_.size() >= flushAt_) Flush();
}

void TKeywordBatch::Forget(int id) {
  Outdate(id);
  if (TReady* known = ReadyOf(id)) {
    *known = TReady{};  // frees the keys at once
    readyAt_[static_cast<std::size_t>(id)] = -1;
  }
}

void TKeywordBatch::Flush() {
  if (!indexesDecided_) {
    // Decided once, at the first flush: by then the run has shown its size.
    indexesDecided_ = true;
    if (WorthDroppingIndexes(ready_.size(), db_.RecordCount(TableId::Person))) {
      droppedIndexes_ = DropKeyIndexes(db_);
      indexesDropped_ = true;
    }
  }
  // Persons whose written rows are outdated keep their keywords to Finish,
  // which replaces those rows once the indexes can find them.
  std::deque<TReady> kept;
  for (TReady& r : ready_) {
    if (r.id <= 0) continue;
    if (Has(outdated_, r.id)) {
      readyAt_[static_cast<std::size_t>(r.id)] = static_cast<int>(kept.size());
      kept.push_back(std::move(r));
      continue;
    }
    db_.insertKeys(r.id, r.caption, r.keys);
    Put(flushed_, r.id);
    readyAt_[static_cast<std::size_t>(r.id)] = -1;
  }
  ready_.swap(kept);
  flushAt_ = ready_.size() + flushEvery_;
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
  const std::vector<bool> flushed = std::move(flushed_);
  const std::vector<bool> outdated = std::move(outdated_);
  const auto readyOf = [&](int id) -> const TReady* {
    const auto at = static_cast<std::size_t>(id);
    return at < readyAt.size() && readyAt[at] >= 0 ? &ready[static_cast<std::size_t>(readyAt[at])] : nullptr;
  };
  std::sort(ids.begin(), ids.end());
  ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
  if (ids.empty() && !indexesDropped_) return;

  // Persons written by a flush and noted again since: their rows are
  // replaced after the indexes are back, the rest is built first.
  std::vector<int> fresh, again;
  for (int id : ids) {
    if (!Has(flushed, id)) fresh.push_back(id);
    else if (Has(outdated, id)) again.push_back(id);
  }
  std::size_t readyCount = 0;
  for (int id : fresh) readyCount += readyOf(id) != nullptr;

  const TKeywordGroups& groups = groups_;
  auto tx = db_.Transaction();
  const int total = static_cast<int>(fresh.size() + again.size());
  int done = 0;
  const auto step = [&] {
    run.Progress(++done, total);
    // A question at every person would cost a bulk import much of its speed.
    if (done % kStopQuestionEvery == 0 && run.StopWanted()) throw TKeyBuildStopped{};
  };
  const auto buildOne = [&](int id) {
    if (const TReady* r = readyOf(id)) {
      db_.insertKeys(id, r->caption, r->keys);
    } else {
      const auto detail = db_.getPersonDetail(id);
      if (detail->Id != 0) BuildPersonKeys(db_, *detail, groups);
    }
  };
  const auto build = [&] {
    for (int id : fresh) {
      buildOne(id);
      step();
    }
  };
  // Most persons of the table: one pass over it in id order reads each row
  // once, cheaper than a lookup per person (key.DB is written meanwhile,
  // Person.DB is not).
  const auto walk = [&] {
    if (fresh.empty()) return;
    std::vector<bool> noted(static_cast<std::size_t>(fresh.back()) + 1);
    for (int id : fresh) noted[static_cast<std::size_t>(id)] = true;
    TStatement st(db_.Connection(), "SELECT " + PersonDetailColumns() + " FROM " + TableName(TableId::Person) +
                                        " WHERE \"Id\" BETWEEN ?1 AND ?2 ORDER BY \"Id\"");
    st.Bind(1, fresh.front()).Bind(2, fresh.back());
    while (st.Step()) {
      TPersonDetail detail;
      readPersonDetail(st, detail);
      if (detail.Id <= 0 || !noted[static_cast<std::size_t>(detail.Id)]) continue;
      BuildPersonKeys(db_, detail, groups);
      step();
    }
  };
  // Rows written from their records need no reading; the walk pays only
  // when most persons must be read back.
  const bool readBack = readyCount * 2 < fresh.size();
  const std::function<void()> first = readBack ? std::function<void()>(walk) : std::function<void()>(build);
  if (indexesDropped_) {
    first();
    CreateKeyIndexes(db_, droppedIndexes_);
  } else if (WorthDroppingIndexes(fresh.size(), db_.RecordCount(TableId::Person))) {
    WithoutKeyIndexes(db_, first);
  } else {
    first();
  }
  // Rows from before the batch of every noted person, found by the index.
  if (keyMark_ > 0) {
    TStatement old(db_.Connection(), "DELETE FROM " + TableDef(TableId::Key).Qualified() +
                                         " WHERE \"pid\" = ?1 AND \"AutoInc\" <= ?2");
    for (int id : ids) {
      old.Bind(1, id).Bind(2, keyMark_).Run();
    }
  }
  for (int id : again) {
    db_.deletePersonKeys(id);
    buildOne(id);
    step();
  }
  tx->Commit();
}

void WithoutKeyIndexes(TAhnenDB& db, const std::function<void()>& build) {
  auto tx = db.Transaction();
  const TIndexes indexes = DropKeyIndexes(db);
  build();
  CreateKeyIndexes(db, indexes);
  tx->Commit();
}
