// How the person data view follows stored changes made by other windows:
// partners, parents, children and links are read anew or dropped when a
// change touches them. The view's own changes pass it by (it follows them
// as it makes them), and its edited person fields are never read over.
#include <algorithm>

#include "db/AhnenDB.h"
#include "db/LifeEvents.h"
#include "ui/person/PersonStdViewPrivate.h"

int TPersonStdView::MarriageIndex(int marriageId) const {
  if (!person_ || !Detail()->partnersLoaded()) return -1;
  const TPartners& partners = Detail()->partners();
  for (std::size_t i = 0; i < partners.Count(); ++i)
    if (partners[i].Id == marriageId) return static_cast<int>(i);
  return -1;
}

namespace {

bool ListsChild(TPersonDetail& me, int id) {
  const TChildren& children = me.children();
  return std::any_of(children.begin(), children.end(), [id](const auto& c) { return c->Id == id; });
}

bool LinksTo(TPersonDetail& me, int id) {
  if (!me.linksLoaded()) return false;
  const TLinks& links = me.links();
  return std::any_of(links.begin(), links.end(), [id](const auto& l) { return l->Id2 == id; });
}

}  // namespace

void TPersonStdView::PersonChanged(int id) {
  if (FollowsOwnChanges() || !AhnenDB) return;
  Guarded([&] {
    TPersonDetail& me = *Detail();
    if (id == me.Id) {
      // Another window gave this person a parent or took one away, or
      // renamed or merged a source the person cites.
      RefreshParents();
      TakeStoredSources();
      return;
    }
    if (id == me.Vater || id == me.Mutter) RefreshParents();
    // A child that came or went, or one whose names changed.
    const std::unique_ptr<TPerson> row = AhnenDB->getPerson(id);
    if (row->Vater == me.Id || row->Mutter == me.Id || ListsChild(me, id)) RefreshChildren();
    // A partner or a linked person named anew in their own view.
    RefreshPartner(*row);
    if (LinksTo(me, id)) RefreshLinks();
  });
}

void TPersonStdView::RefreshPartner(const TPerson& row) {
  if (!Detail()->partnersLoaded()) return;
  bool named = false;
  for (const auto& p : Detail()->partners())
    if (p->Partner && p->Partner->Id == row.Id) {
      if (!named) CopyMarriageBack();
      p->Partner = std::make_unique<TPerson>(row);
      named = true;
    }
  if (named && loaded_[ppEhe]) {
    const int keep = shownMarriage_;
    shownMarriage_ = -1;
    FillEheList(keep < 0 ? 0 : keep);
  }
}

void TPersonStdView::TakeStoredSources() {
  TPersonDetail& me = *Detail();
  // What the user is editing here is not read over.
  if (me.viewFlag) return;
  const std::unique_ptr<TPersonDetail> stored = AhnenDB->getPersonDetail(me.Id);
  if (stored->Id != me.Id) return;
  me.Quelle = stored->Quelle;
  for (const TLifeEventDef& e : LifeEvents()) me.*e.source = (*stored).*e.source;
  TLoadingGuard loading(this);
  if (loaded_[ppPerson]) LoadPersonPage();
  if (loaded_[ppDetails]) LoadDetailsPage();
}

void TPersonStdView::PersonDeleted(int id) {
  // The person's own view was asked to close before; it goes on its own.
  if (FollowsOwnChanges() || !AhnenDB || id == GetPersonId()) return;
  Guarded([&] {
    TPersonDetail& me = *Detail();
    if (id == me.Vater || id == me.Mutter) RefreshParents();
    if (ListsChild(me, id)) RefreshChildren();
    if (LinksTo(me, id)) RefreshLinks();
    if (me.partnersLoaded()) {
      std::vector<int> gone;
      for (const auto& p : me.partners())
        if (p->Partner && p->Partner->Id == id) gone.push_back(p->Id);
      for (int marriage : gone) DropMarriage(marriage);
    }
  });
}

void TPersonStdView::MarriageChanged(int id, int mann, int frau) {
  if (FollowsOwnChanges() || !AhnenDB || !Detail()->partnersLoaded()) return;
  Guarded([&] {
    const int me = GetPersonId();
    const bool mine = mann == me || frau == me;
    const int index = MarriageIndex(id);
    const bool held = index >= 0;
    if (held && !mine) DropMarriage(id);
    if (held && mine) return TakeStoredMarriage(index);
    if (held || !mine) return;
    const std::unique_ptr<TEheRec> rec = AhnenDB->getMarriage(id);
    if (rec->Id <= 0) return;
    AddMarriage(*rec, AhnenDB->getPerson(mann == me ? frau : mann));
  });
}

void TPersonStdView::TakeStoredMarriage(int index) {
  TPartner& p = Detail()->partners()[static_cast<std::size_t>(index)];
  // What the user is editing here is not read over.
  if (p.Changed) return;
  const std::unique_ptr<TEheRec> rec = AhnenDB->getMarriage(p.Id);
  if (rec->Id <= 0) return;
  static_cast<TEheRec&>(p) = *rec;
  if (loaded_[ppEhe]) FillEheList(shownMarriage_ >= 0 ? shownMarriage_ : 0);
}

void TPersonStdView::MarriageDeleted(int id, int, int) {
  if (FollowsOwnChanges()) return;
  DropMarriage(id);
}

void TPersonStdView::LinkChanged(int id, int id1, int) {
  if (FollowsOwnChanges() || !AhnenDB) return;
  const bool held = Detail()->linksLoaded() && [&] {
    const TLinks& links = Detail()->links();
    return std::any_of(links.begin(), links.end(), [id](const auto& l) { return l->AutoInc == id; });
  }();
  if (id1 == GetPersonId() || held) Guarded([&] { RefreshLinks(); });
}

void TPersonStdView::DatabaseChanged() {
  if (FollowsOwnChanges() || !AhnenDB) return;
  Guarded([&] {
    RefreshParents();
    RefreshChildren();
    RefreshLinks();
  });
}
