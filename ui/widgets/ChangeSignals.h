// The Qt side of the database's change events: one object, registered with
// the core's announcer for the life of the program, that turns each stored
// change into a signal. Windows connect to it and refresh or drop ids
// themselves; no window calls another to refresh. Signals come after the
// change is committed, on the thread that wrote it (direct connections).
#pragma once

#include <QObject>

#include "core/ChangeEvents.h"

class TChangeSignals : public QObject, public IChangeListener {
  Q_OBJECT

 public:
  TChangeSignals();
  ~TChangeSignals() override;

  void Changed(const TChangeEvent& event) override;

 signals:
  void personInserted(int id);
  void personChanged(int id);
  void personDeleted(int id);
  // gone was merged into kept; personDeleted(gone) follows.
  void personMerged(int gone, int kept);
  // A marriage inserted or changed; mann and frau as stored now.
  void marriageChanged(int id, int mann, int frau);
  void marriageDeleted(int id, int mann, int frau);
  // A link inserted or changed; id1 owns it, id2 is the linked person.
  void linkChanged(int id, int id1, int id2);
  void linkDeleted(int id, int id1, int id2);
  void mediaChanged(int id, int personId);
  void mediaDeleted(int id, int personId);
  void entryChanged(int id, int personId);
  void entryDeleted(int id, int personId);
  // An import or the like: everything shown may be out of date.
  void databaseChanged();
};

// The one instance, made and registered on first use.
TChangeSignals& ChangeSignals();
