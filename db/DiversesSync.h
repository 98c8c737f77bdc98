// The free-form entries of a person against the rows that show them: which
// rows there are (the configured names first, then stored entries of other
// names), and what saving the rows writes. Writing and taking the result
// into the person's list are two steps, so that a save that fails later
// leaves the list as it was.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "db/Person.h"

class TAhnenDB;

// One row as the page shows it: its caption and the record it shows (owned
// by the person's list; none for a name without a stored entry).
struct TDiverseRowPlan {
  std::string caption;
  TDiverses* record = nullptr;
  std::string title;  // the entry's title where the caption says more; empty: the caption
};

// The rows of the page: one per configured name, in that order; a stored
// entry goes into the first row of its exact name that has no record yet,
// else into a row of its own at the end.
std::vector<TDiverseRowPlan> DiverseRowsFor(const std::vector<std::string>& names, TDiverse& entries);
// The rows of the entries of the person's marriages (an engagement, a
// contract ...), which follow the person's own: each captioned by its title
// and the partner ("Verlobung (Ehe mit Eva Meier)"). The entries read are
// kept in into, which the rows point to.
std::vector<TDiverseRowPlan> MarriageEntryRows(TAhnenDB& db, TPartners& partners, TDiverse& into);

// One row as typed, and after the save what became of it.
struct TDiverseRowEdit {
  std::string caption;
  std::string title;  // as TDiverseRowPlan::title
  std::string text;  // as typed; blanks at either end do not count
  TDiverses* record = nullptr;
  bool changed = false;
  // Given by the citation editor: the entry's source field takes them with
  // the write (none: its citations stay as they are).
  std::optional<std::vector<TCitation>> citations;
  // Set by the save: the row's record is gone and the row goes with it.
  bool removed = false;
  // Written but not yet in the person's list (between the two steps).
  std::unique_ptr<TDiverses> created;
};

bool AnyRowChanged(const std::vector<TDiverseRowEdit>& rows);

// Writes the rows from the last to the first (joining the caller's
// transaction): a text without record is inserted, a changed text with
// record updated, an empty text with record deleted.
void WriteDiverseRows(TAhnenDB& db, int personId, std::vector<TDiverseRowEdit>& rows);
// After the writes are committed: new records join the person's list and
// their rows, deleted ones leave it, and no row is changed any more.
void TakeDiverseRows(TPersonDetail& person, std::vector<TDiverseRowEdit>& rows);
