// What a traversal of the person selection does with each person it reaches:
// TAddAction selects it, TRemoveAction deselects it, each only when the
// person passes the four filters (sex, date, text, children, tested in this
// order). Each change is reported as "Person ... hinzugefügt." or
// "... ausgeschlossen." in the status line, and the run hears the progress
// and lets pending events run, both at most every few milliseconds so that
// a long traversal stays cheap; Finish shows the report of the last person.
// Every few hundred persons reached, the run is asked whether to stop.
#pragma once

#include <chrono>
#include <string>

#include "core/RunProgress.h"
#include "db/Person.h"
#include "db/SelectionFilter.h"

class TAhnenDB;

// Thrown out of Execute when the run says stop.
struct TSelectionStopped {};

class TAction {
 public:
  // The filter is copied; its text is upper-cased once here. total: the
  // persons the traversal will reach, 0 when unknown.
  TAction(TAhnenDB& db, const TSelectionFilter& filter, IRunProgress& run = UnwatchedRun(), int total = 0);
  virtual ~TAction();
  TAction(const TAction&) = delete;
  TAction& operator=(const TAction&) = delete;

  // DoExecute when the person passes every filter; true then.
  bool Execute(const TPerson& person);
  // The last report, if one was held back.
  void Finish();

 protected:
  virtual void DoExecute(const TPerson& person) = 0;
  // "Person " + caption + " " + what + "." now or at the next tick.
  void Report(const TPerson& person, const char* what);
  TAhnenDB& db_;

 private:
  TSelectionFilter filter_;
  std::string upperText_;
  IRunProgress& run_;
  int total_;
  int reached_ = 0;
  std::chrono::steady_clock::time_point nextTick_;
  int heldBackId_ = 0;
  const char* heldBackWhat_ = nullptr;
};

class TAddAction : public TAction {
 public:
  using TAction::TAction;

 protected:
  void DoExecute(const TPerson& person) override;
};

class TRemoveAction : public TAction {
 public:
  using TAction::TAction;

 protected:
  void DoExecute(const TPerson& person) override;
};

// "Person " + the list caption + " " + what + "."
std::string SelectionReport(const TPerson& person, const char* what);
