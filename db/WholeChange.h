// A scope of bulk work on the database (an import) that announces one
// whole-database change instead of one event per row. Placed after the
// transaction it belongs to, it ends before the commit: the change reaches
// the listeners when the transaction commits, and not at all when it rolls
// back.
#pragma once

class TAhnenDB;

class TWholeChange {
 public:
  explicit TWholeChange(TAhnenDB& db);
  ~TWholeChange();
  TWholeChange(const TWholeChange&) = delete;
  TWholeChange& operator=(const TWholeChange&) = delete;

 private:
  TAhnenDB& db_;
};
