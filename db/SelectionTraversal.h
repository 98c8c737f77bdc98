// Adding to or removing from the person selection by a traversal, as the
// selection window's buttons "&Hinzufügen" and "&Ausschliessen" do it and
// ovtool's select command: the traversal chosen, its filters, the start
// person and the listed persons, in one record.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/RunProgress.h"
#include "db/SearchStrategy.h"
#include "db/SelectionFilter.h"

class TAhnenDB;

// The traversal buttons of the window, in the order that decides.
enum class TTraversal { None, All, Nachkommen, Vorfahren, Partners, Children, Parents };

struct TSelectionRequest {
  TTraversal traversal = TTraversal::None;
  int generations = 99;     // "Max. Anzahl Generationen:"
  int startPersonId = 0;    // 0: none chosen
  std::vector<int> listed;  // the persons listed in the window, in list order
  TSelectionFilter filter;
};

// The strategy of the traversal (nullptr for None), without an action.
std::unique_ptr<TSearchStrategy> CreateStrategy(TAhnenDB& db, const TSelectionRequest& request);

// Runs the traversal with a TAddAction or a TRemoveAction; false when no
// traversal is chosen. Removing all persons with no filter but sex takes
// the ids straight from the set, also those without a person. run hears
// the progress; when it says stop, the selection is as it was before and
// TSelectionStopped comes out.
bool AddToSelection(TAhnenDB& db, const TSelectionRequest& request, IRunProgress& run = UnwatchedRun());
bool RemoveFromSelection(TAhnenDB& db, const TSelectionRequest& request, IRunProgress& run = UnwatchedRun());

// count + " Person(en) ausgewählt."
std::string SelectionInfoText();
