// The database writes of a large import, made on a thread of their own while
// the next records are read (TWorkBehind): reading and writing each take
// about half of a run. Who needs the database itself first waits until every
// write before is made (Drain), or holds the writing between two writes
// (THold): the connection is then used by one thread at a time.
#pragma once

#include <functional>

#include "core/WorkBehind.h"

class TAhnenDB;

class TGedWriteBehind {
 public:
  using TWrite = std::function<void(TAhnenDB&)>;
  using THold = TWorkBehind::THold;

  explicit TGedWriteBehind(TAhnenDB& db);

  // Queues a write. Throws when an earlier write failed; as EDatabaseError
  // when it failed with EConvertError, which the record readers take for a
  // fault of the record they read and go on.
  void Post(TWrite write);
  // Returns when every posted write is made; throws as Post. Not while a
  // THold on Work() lives.
  void Drain() { work_.Drain(); }
  TWorkBehind& Work() { return work_; }

 private:
  TAhnenDB& db_;
  TWorkBehind work_;
};
