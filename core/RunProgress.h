// How a long run (import, export, keyword build, later archives, searches,
// printing, layouts) reports while it goes: progress, a status text, a
// chance for pending events to run, and the user's wish to stop. A window
// shows it with a bar and a cancel button, ovtool with a terminal line.
// Every call does nothing by default, so this base serves a run nobody watches.
#pragma once

#include <string>

class IRunProgress {
 public:
  virtual ~IRunProgress() = default;

  // done of total steps; total 0 or less means the amount is unknown.
  virtual void Progress(int done, int total) {}
  // What the run does now ("Person: Hans /Meier/"); empty at the end.
  virtual void Status(const std::string& text) {}
  // Lets pending events run, so that a window repaints and sees its cancel
  // button pressed; a run calls it now and then, before CancelRequested.
  virtual void LetEventsRun() {}
  // True once the user asked to stop; the run then stops at its next step
  // and leaves the tables (or the file) as they were.
  virtual bool CancelRequested() { return false; }

  // LetEventsRun, then CancelRequested: what a run asks between its steps.
  bool StopWanted() {
    LetEventsRun();
    return CancelRequested();
  }
};

// A run that reports to nobody and is never cancelled.
IRunProgress& UnwatchedRun();
