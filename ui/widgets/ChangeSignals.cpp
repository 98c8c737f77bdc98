#include "ui/widgets/ChangeSignals.h"

#include "core/ChangeAnnouncer.h"

TChangeSignals::TChangeSignals() { ChangeEvents().AddListener(this); }

TChangeSignals::~TChangeSignals() { ChangeEvents().RemoveListener(this); }

void TChangeSignals::Changed(const TChangeEvent& e) {
  switch (e.kind) {
    case TChangeKind::PersonInserted: emit personInserted(e.id); break;
    case TChangeKind::PersonChanged: emit personChanged(e.id); break;
    case TChangeKind::PersonDeleted: emit personDeleted(e.id); break;
    case TChangeKind::PersonMerged: emit personMerged(e.id, e.person1); break;
    case TChangeKind::MarriageChanged: emit marriageChanged(e.id, e.person1, e.person2); break;
    case TChangeKind::MarriageDeleted: emit marriageDeleted(e.id, e.person1, e.person2); break;
    case TChangeKind::LinkChanged: emit linkChanged(e.id, e.person1, e.person2); break;
    case TChangeKind::LinkDeleted: emit linkDeleted(e.id, e.person1, e.person2); break;
    case TChangeKind::MediaChanged: emit mediaChanged(e.id, e.person1); break;
    case TChangeKind::MediaDeleted: emit mediaDeleted(e.id, e.person1); break;
    case TChangeKind::EntryChanged: emit entryChanged(e.id, e.person1); break;
    case TChangeKind::EntryDeleted: emit entryDeleted(e.id, e.person1); break;
    case TChangeKind::DatabaseChanged: emit databaseChanged(); break;
  }
}

TChangeSignals& ChangeSignals() {
  // Lives as long as the program; windows disconnect themselves when they go.
  static TChangeSignals* instance = new TChangeSignals;
  return *instance;
}
