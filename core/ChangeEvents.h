// What the database announces when it changes: one event per changed row of
// persons, marriages, links, media and free-form entries, or one event for a
// change of the whole database (an import). Listeners are told only of
// changes that are stored: never of a change that was rolled back.
#pragma once

enum class TChangeKind {
  PersonInserted,
  PersonChanged,
  PersonDeleted,
  PersonMerged,  // id merged into person1; its deletion follows
  MarriageChanged,  // inserted or changed
  MarriageDeleted,
  LinkChanged,  // inserted or changed
  LinkDeleted,
  MediaChanged,  // inserted or changed
  MediaDeleted,
  EntryChanged,  // a free-form entry inserted or changed
  EntryDeleted,
  DatabaseChanged,  // anything may have changed: read everything anew
};

// id: the person's id, the marriage's id, or the row number of the link,
// medium or entry. person1 and person2: the persons the row joins, as
// stored after the change (before it, for a deletion): husband and wife of
// a marriage, Id1 and Id2 of a link, the person of a medium or an entry
// (person2 0), the kept person of a merge; 0 for persons and a
// whole-database change.
struct TChangeEvent {
  TChangeKind kind = TChangeKind::DatabaseChanged;
  int id = 0;
  int person1 = 0;
  int person2 = 0;

  bool operator==(const TChangeEvent&) const = default;
};

class IChangeListener {
 public:
  virtual ~IChangeListener();
  virtual void Changed(const TChangeEvent& event) = 0;
};
