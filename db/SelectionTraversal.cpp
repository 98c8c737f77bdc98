/*
 * Maps a selection request to a search strategy and runs it with an add or remove action over the
 * person selection. Two shortcuts work on the table or the set directly instead of walking
 * persons. Run snapshots the selected ids and the changed flag before anything is searched. A
 * TSelectionStopped thrown by the walk or by the adding shortcut therefore puts the selection back
 * as it was before it is rethrown. Finish on the action is called only after a strategy search
 * that ran to its end.
 */
#include "db/SelectionTraversal.h"

#include <type_traits>

#include "core/Host.h"
#include "core/Sex.h"
#include "db/AhnenDB.h"
#include "db/PersonRows.h"
#include "db/PersonSelection.h"

// None gives no strategy, which Run turns into a false result; the three list relations all share
// TSearchSelectedList and differ only in the relation passed with the listed ids.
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

// With both sexes chosen every selected id goes without reading a person, so ids that have no
// person row are removed as well; with one sex each person is read to compare its Geschlecht.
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

// "Alle Personen" with no filter that leaves anyone out: the ids straight
// from the table, in id order, without reading a person; the status line
// names the last one, as the walk would.
void SelectEveryPerson(TAhnenDB& db, IRunProgress& run) {
  const int rows = db.RecordCount(TableId::Person);
  TStatement& st = db.Cached("SELECT \"Id\" FROM " + TableName(TableId::Person) + " ORDER BY \"Id\"");
  TResetOnExit reset(st);
  int last = 0;
  for (int row = 0; st.Step(); ++row) {
    // Row 0 is checked too, so a stop asked before the pass begins selects nobody; after that the
    // question comes every 4096 rows.
    if (row % 4096 == 0) {
      run.Progress(row, rows);
      if (run.StopWanted()) throw TSelectionStopped{};
    }
    last = st.Int(0);
    SelectPerson(last);
  }
  // With an empty table last stays 0, and the Id check keeps the status line from naming a person
  // then.
  if (const auto person = db.getPerson(last); person->Id > 0) Host().ShowStatus(SelectionReport(*person, "hinzugefügt"));
}

bool TakesEveryone(const TSelectionRequest& request) {
  const TSelectionFilter& f = request.filter;
  // Only the case that leaves nobody out: All, no filter but sex, and both sexes allowed.
  return request.traversal == TTraversal::All && f.OnlySex() && f.male && f.female;
}

template <class Action>
bool Run(TAhnenDB& db, const TSelectionRequest& request, IRunProgress& run) {
  std::unique_ptr<TSearchStrategy> strategy = CreateStrategy(db, request);
  if (!strategy) return false;
  // Only All knows its total in advance, the table's row count; the other walks pass 0.
  const int total = request.traversal == TTraversal::All ? db.RecordCount(TableId::Person) : 0;
  strategy->SetAction(std::make_unique<Action>(db, request.filter, run, total));
  std::unique_ptr<TPerson> start;
  if (request.startPersonId > 0) start = db.getPersonDetail(request.startPersonId);
  const std::vector<int> before = SelectedIds();
  const bool changedBefore = SelectionChanged();
  try {
    // Checked inside the try, so a stop in SelectEveryPerson is undone by the same restore as a
    // stop in the walk.
    if (std::is_same_v<Action, TAddAction> && TakesEveryone(request)) {
      SelectEveryPerson(db, run);
      return true;
    }
    strategy->Search(start && start->Id > 0 ? start.get() : nullptr);
  } catch (const TSelectionStopped&) {
    // Clearing and reselecting the snapshot drops ids the walk added and puts back ids it removed;
    // the changed flag is set after the reselects.
    ClearSelection();
    for (int id : before) SelectPerson(id);
    SetSelectionChanged(changedBefore);
    throw;
  }
  strategy->Action()->Finish();
  return true;
}

}  // namespace

bool AddToSelection(TAhnenDB& db, const TSelectionRequest& request, IRunProgress& run) {
  return Run<TAddAction>(db, request, run);
}

bool RemoveFromSelection(TAhnenDB& db, const TSelectionRequest& request, IRunProgress& run) {
  // All with only a sex filter skips the strategy: RemoveBySex works on the selected ids
  // themselves, so no progress is reported and no stop is asked.
  if (request.traversal == TTraversal::All && request.filter.OnlySex()) {
    RemoveBySex(db, request.filter);
    return true;
  }
  return Run<TRemoveAction>(db, request, run);
}

std::string SelectionInfoText() { return std::to_string(SelectionCount()) + " Person(en) ausgewählt."; }
