#include "analysis/ParseAll.h"

#include "db/AhnenDB.h"
#include "db/Iterators.h"

TParseAll::TParseAll(TAhnenDB& db, TStatisticType& statistic, TIncluded included)
    : TParseStrategy(db, statistic), included_(std::move(included)) {}

void TParseAll::Collect(int, const std::string& lower, const std::string& upper) {
  SetBounds(lower, upper);
  TPersonIterator it(Db(), "id");
  for (auto p = it.first(); p; p = it.next())
    if (!included_ || included_(p->Id)) Pass(*p);
}
