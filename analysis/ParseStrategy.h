// TParseStrategy: the base of the walks that feed a statistic its persons.
// A person is passed when its stored birth date (not the baptism), compared
// as a plain text, lies between the two bounds (each cut to 10 characters),
// so "0000.00.00" lies below the default lower bound "0000.01.01". Every
// walk passes each person at most once, however often it is reached.
#pragma once

#include <string>

#include "core/RunProgress.h"

class TAhnenDB;
class TPerson;
class TStatisticType;

class TParseStrategy {
 public:
  TParseStrategy(TAhnenDB& db, TStatisticType& statistic);
  virtual ~TParseStrategy();
  TParseStrategy(const TParseStrategy&) = delete;
  TParseStrategy& operator=(const TParseStrategy&) = delete;

  // start: the start person (unused by the whole-database walk).
  virtual void Collect(int start, const std::string& lower, const std::string& upper) = 0;
  // The run that hears how many persons were passed of total (0: unknown)
  // and may stop the walk: Collect then throws TStatisticStopped.
  void Watch(IRunProgress& run, int total) {
    run_ = &run;
    total_ = total;
  }

 protected:
  void SetBounds(const std::string& lower, const std::string& upper);
  // The birth test, then AddToStatistic.
  void Pass(const TPerson& person);
  TAhnenDB& Db() { return db_; }

 private:
  TAhnenDB& db_;
  TStatisticType& statistic_;
  std::string lower_, upper_;
  IRunProgress* run_ = nullptr;
  int total_ = 0;
  int passed_ = 0;
};

struct TStatisticStopped {};
