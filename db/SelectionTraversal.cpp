#include "db/SelectionTraversal.h"

#include "core/Sex.h"
#include "db/AhnenDB.h"
#include "db/PersonSelection.h"

std::unique_ptr<TSearchStrategy> CreateStrategy(TAhnenDB& db, const TSelectionRequest& request) {
  switch (request.traversal) {
    case TTraversal::None: return nullptr;
    case TTraversal::All: return std::make_unique<TSearchAll>(db);
    case TTraversal::Nachkommen: return std::make_unique<TSearchNachkommen>(db, request.generations);
    case TTraversal::Vorfahren: return std::make_unique<TSearchVorfahren>(db, request.generations);
    case TTraversal::Partners:
      return std::make_unique<TSearchSelectedList>(db, TListRelation::Partners, request.listed);
    case TTraversal::Children:
      return std::make_unique<TSearchSelectedList>(db, TListRelation::Children, request.listed);
    case TTraversal::Parents: return std::make_unique<TSearchSelectedList>(db, TListRelation::Parents, request.listed);
  }
  return nullptr;
}

namespace {

void RemoveBySex(TAhnenDB& db, const TSelectionFilter& f) {
  for (int id : SelectedIds()) {
    if (f.male && f.female) {
      DeselectPerson(id);
      continue;
    }
    const auto p = db.getPerson(id);
    if ((p->Geschlecht == sexMale && f.male) || (p->Geschlecht == sexFemale && f.female)) DeselectPerson(id);
  }
}

template <class Action>
bool Run(TAhnenDB& db, const TSelectionRequest& request) {
  std::unique_ptr<TSearchStrategy> strategy = CreateStrategy(db, request);
  if (!strategy) return false;
  strategy->SetAction(std::make_unique<Action>(db, request.filter));
  std::unique_ptr<TPerson> start;
  if (request.startPersonId > 0) start = db.getPersonDetail(request.startPersonId);
  strategy->Search(start && start->Id > 0 ? start.get() : nullptr);
  strategy->Action()->Finish();
  return true;
}

}  // namespace

bool AddToSelection(TAhnenDB& db, const TSelectionRequest& request) { return Run<TAddAction>(db, request); }

bool RemoveFromSelection(TAhnenDB& db, const TSelectionRequest& request) {
  if (request.traversal == TTraversal::All && request.filter.OnlySex()) {
    RemoveBySex(db, request.filter);
    return true;
  }
  return Run<TRemoveAction>(db, request);
}

std::string SelectionInfoText() { return std::to_string(SelectionCount()) + " Person(en) ausgewählt."; }
