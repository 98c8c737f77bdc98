#include "core/ChangeAnnouncer.h"

#include <algorithm>

void TChangeAnnouncer::AddListener(IChangeListener* listener) {
  if (listener && std::find(listeners_.begin(), listeners_.end(), listener) == listeners_.end())
    listeners_.push_back(listener);
}

void TChangeAnnouncer::RemoveListener(IChangeListener* listener) {
  listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), listener), listeners_.end());
}

void TChangeAnnouncer::Announce(const TChangeEvent& event, bool pending) {
  if (wholeDepth_ > 0) {
    wholeChanged_ = true;
    return;
  }
  if (pending) pending_.push_back(event);
  else Tell(event);
}

void TChangeAnnouncer::Deliver() {
  // A listener may write again (and so announce anew) while it is told.
  std::vector<TChangeEvent> events;
  events.swap(pending_);
  for (const TChangeEvent& e : events) Tell(e);
}

void TChangeAnnouncer::Discard() { pending_.clear(); }

void TChangeAnnouncer::BeginWhole() {
  if (wholeDepth_++ == 0) wholeChanged_ = false;
}

void TChangeAnnouncer::EndWhole(bool pending) {
  if (wholeDepth_ == 0 || --wholeDepth_ > 0) return;
  if (!wholeChanged_) return;
  wholeChanged_ = false;
  // Single events held from before the scope say nothing the whole change
  // does not say.
  if (pending) pending_.clear();
  Announce({TChangeKind::DatabaseChanged}, pending);
}

void TChangeAnnouncer::Tell(const TChangeEvent& event) {
  // A listener may leave (its window closes) while others are told.
  const std::vector<IChangeListener*> listeners = listeners_;
  for (IChangeListener* l : listeners)
    if (std::find(listeners_.begin(), listeners_.end(), l) != listeners_.end()) l->Changed(event);
}

TChangeAnnouncer& ChangeEvents() {
  static TChangeAnnouncer announcer;
  return announcer;
}
