// The announcer of the database's changes: keeps the listeners and holds
// back the events of an unfinished transaction until it commits (Deliver)
// or drops them when it rolls back (Discard). Within a whole-database scope
// single events are folded into one DatabaseChanged. One announcer is
// current per process (ChangeEvents()); listeners are not owned.
#pragma once

#include <vector>

#include "core/ChangeEvents.h"

class TChangeAnnouncer {
 public:
  void AddListener(IChangeListener* listener);
  void RemoveListener(IChangeListener* listener);

  // pending: the change belongs to a transaction not yet committed.
  void Announce(const TChangeEvent& event, bool pending);
  // The transaction committed: its events reach the listeners, in order.
  void Deliver();
  // The transaction rolled back: its events are forgotten.
  void Discard();

  // Bulk work announces one whole-database change at the end of the
  // outermost scope, and only when something was announced within.
  void BeginWhole();
  void EndWhole(bool pending);

 private:
  void Tell(const TChangeEvent& event);

  std::vector<IChangeListener*> listeners_;
  std::vector<TChangeEvent> pending_;
  int wholeDepth_ = 0;
  bool wholeChanged_ = false;
};

TChangeAnnouncer& ChangeEvents();
