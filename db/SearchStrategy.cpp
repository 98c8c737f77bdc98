/*
 * Implements the selection traversals: TSearchAll walks the whole table by id, TSearchLines walks
 * depth first through Next (children for descendants, the two parents for ancestors), and
 * TSearchSelectedList takes one step from listed persons that are still selected. Every person
 * reached goes to action_->Execute. reached_ maps a person id to the most generations left on
 * reaching it, and is cleared at the start of each lines search.
 */
#include "db/SearchStrategy.h"

#include "db/AhnenDB.h"
#include "db/Iterators.h"
#include "db/PersonSelection.h"

TSearchStrategy::~TSearchStrategy() = default;

void TSearchAll::Search(const TPerson*) {
  if (!action_) return;
  // The iterator keeps its place whatever the action reads in between.
  TPersonIterator it(db_, "id");
  for (auto p = it.first(); p; p = it.next()) action_->Execute(*p);
}

void TSearchLines::Search(const TPerson* start) {
  reached_.clear();
  if (!action_ || !start || start->Id <= 0) return;
  // The person as it stands in the table now.
  const auto fresh = db_.getPerson(start->Id);
  if (fresh->Id > 0) Visit(*fresh, generations_);
}

void TSearchLines::Visit(const TPerson& person, int remaining) {
  if (remaining < 0) return;
  // try_emplace inserts only on the first reach, so the action runs once per person. A later reach
  // with more generations left updates the entry and walks on. Example: first reached with 1 left,
  // later with 3; the entry becomes 3 and the next generation is walked with 2, without a second
  // Execute.
  const auto [it, first] = reached_.try_emplace(person.Id, remaining);
  if (!first) {
    if (it->second >= remaining) return;
    it->second = remaining;
  } else {
    action_->Execute(person);
  }
  // With zero left the walk stops before Next reads from the database.
  if (remaining == 0) return;
  for (const auto& next : Next(person)) Visit(*next, remaining - 1);
}

std::vector<std::unique_ptr<TPerson>> TSearchNachkommen::Next(const TPerson& person) {
  auto children = db_.getChildren(person);
  std::vector<std::unique_ptr<TPerson>> next;
  next.reserve(children->Count());
  while (!children->Empty()) next.push_back(children->Take(0));
  return next;
}

std::vector<std::unique_ptr<TPerson>> TSearchVorfahren::Next(const TPerson& person) {
  std::vector<std::unique_ptr<TPerson>> next;
  for (int parent : {person.Vater, person.Mutter}) {
    // A parent id <= 0 means no parent is recorded.
    if (parent <= 0) continue;
    if (auto p = db_.getPerson(parent); p->Id > 0) next.push_back(std::move(p));
  }
  return next;
}

void TSearchSelectedList::Offer(int id) {
  // Persons already selected are skipped, as are ids without a record.
  if (id <= 0 || IsSelected(id)) return;
  if (const auto p = db_.getPerson(id); p->Id > 0) action_->Execute(*p);
}

void TSearchSelectedList::Search(const TPerson*) {
  if (!action_) return;
  // Entries are walked from last to first; those deselected in the meantime are skipped.
  for (auto it = listed_.rbegin(); it != listed_.rend(); ++it) {
    if (!IsSelected(*it)) continue;
    const auto d = db_.getPersonDetail(*it);
    if (d->Id <= 0) continue;
    switch (relation_) {
      case TListRelation::Partners:
        // The partner is the side of the marriage that is not the listed person.
        for (const auto& partner : d->partners()) Offer(partner->Mann == d->Id ? partner->Frau : partner->Mann);
        break;
      case TListRelation::Children:
        for (const auto& child : d->children()) Offer(child->Id);
        break;
      case TListRelation::Parents:
        Offer(d->Vater);
        Offer(d->Mutter);
        break;
    }
  }
}
