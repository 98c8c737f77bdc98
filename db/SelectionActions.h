// What a traversal of the person selection does with each person it reaches:
// TAddAction selects it, TRemoveAction deselects it, each only when the
// person passes the four filters (sex, date, text, children, tested in this
// order). Each change is reported as "Person ... hinzugefügt." or
// "... ausgeschlossen." in the status line, and pending messages run, both
// at most every few milliseconds so that a long traversal stays cheap;
// Finish shows the report of the last person.
#pragma once

#include <chrono>
#include <string>

#include "db/Person.h"
#include "db/SelectionFilter.h"

class TAhnenDB;

class TAction {
 public:
  // The filter is copied; its text is upper-cased once here.
  TAction(TAhnenDB& db, const TSelectionFilter& filter);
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
