// Bulk writers (imports, generators) let the keyword rows of the persons they
// write be built once at the end instead of at every write: while a batch of
// a database lives, its keyword updates only note the person, and Finish
// builds the rows of every noted person in one sweep, with the indexes of
// key.DB dropped and created again when the sweep is large. A person noted
// with its whole record is not read back.
// A batch opened inside a transaction writes the keywords taken from records
// every flushEvery persons instead of holding them to the end, so that its
// memory stays flat however many persons a run writes; when the run is a
// good part of the table, key.DB's indexes stay dropped from the first of
// these writes until Finish. A person noted again after its rows were
// written gets its rows anew at Finish. All of it within the caller's
// transaction: a rollback takes the rows and the dropped indexes back.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/RunProgress.h"
#include "db/Keywords.h"

class TAhnenDB;

class TKeywordBatch {
 public:
  // One batch per database at a time; a second throws EDatabaseError.
  explicit TKeywordBatch(TAhnenDB& db, int flushEvery = kFlushEvery);
  // Persons whose keywords are held before they are written: a few MB.
  static constexpr int kFlushEvery = 10000;
  // Finishes, unless an exception is under way: then the notes are dropped,
  // as the caller's transaction is rolled back anyway.
  ~TKeywordBatch();
  TKeywordBatch(const TKeywordBatch&) = delete;
  TKeywordBatch& operator=(const TKeywordBatch&) = delete;

  // Rebuilds the rows of every noted person that still exists, in one
  // transaction, and ends the batch. One progress step per person; every
  // kStopQuestionEvery persons run is asked to stop, and then
  // TKeyBuildStopped is thrown (the caller's transaction rolls back).
  void Finish(IRunProgress& run = UnwatchedRun());
  static constexpr int kStopQuestionEvery = 1000;

  // The open batch of db, or none; TAhnenDB's keyword updates ask it.
  static TKeywordBatch* Of(const TAhnenDB& db);
  // The person's row is read back at the end.
  void Note(int id);
  // detail is the whole row just written: its keywords are taken from it
  // now, so the end need not read it back. Where the keywords also depend on
  // other tables (options 56, 59), or a date cannot be read, as Note(id).
  void Note(const TPersonDetail& detail);
  // The person is gone: nothing of it is built.
  void Forget(int id);

 private:
  struct TReady {
    int id = 0;  // 0: forgotten
    std::string caption;
    std::vector<TKeyword> keys;
  };
  using TIndexes = std::vector<std::pair<std::string, std::string>>;  // name, definition
  // The keywords taken for a person, or null.
  TReady* ReadyOf(int id);
  static bool Has(const std::vector<bool>& ids, int id);
  static void Put(std::vector<bool>& ids, int id);
  // A person whose rows were written is noted again or forgotten.
  void Outdate(int id);
  // Writes the keywords held of persons whose rows are not written yet.
  void Flush();
  void End();

  TAhnenDB& db_;
  const TKeywordGroups groups_;
  std::vector<int> pending_;
  // Keywords taken from written rows, in the order noted (a deque: growing
  // never moves what a million persons hold), and their place by person id
  // (-1: none): persons ids are dense, a table beats hashing.
  std::deque<TReady> ready_;
  std::vector<int> readyAt_;
  // Persons whose rows a flush wrote, and those of them noted again since.
  std::vector<bool> flushed_, outdated_;
  const bool flushes_;
  const std::size_t flushEvery_;
  std::size_t flushAt_;
  bool indexesDecided_ = false;
  TIndexes droppedIndexes_;
  bool indexesDropped_ = false;
  // Rows up to this record number were there before the batch.
  std::int64_t keyMark_ = 0;
  int exceptions_;
  bool open_ = true;
};

// Runs build with the secondary indexes of key.DB dropped and creates them
// again from their stored definitions afterwards, all in one transaction:
// many rows are written several times faster so, and a failure leaves the
// table and its indexes as they were.
void WithoutKeyIndexes(TAhnenDB& db, const std::function<void()>& build);
