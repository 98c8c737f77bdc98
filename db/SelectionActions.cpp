#include "db/SelectionActions.h"

#include "core/Host.h"
#include "core/TextCase.h"
#include "db/AhnenDB.h"
#include "db/PersonSelection.h"

namespace {
// Often enough for a window to repaint smoothly, rarely enough to cost
// nothing next to reading the persons.
constexpr auto kTick = std::chrono::milliseconds(5);
// How often the run hears how far the traversal got.
constexpr int kPersonsBetweenQuestions = 256;
}  // namespace

std::string SelectionReport(const TPerson& person, const char* what) {
  return "Person " + person.listText() + " " + what + ".";
}

TAction::TAction(TAhnenDB& db, const TSelectionFilter& filter, IRunProgress& run, int total)
    : db_(db),
      filter_(filter),
      upperText_(AnsiUpperCase(filter.text)),
      run_(run),
      total_(total),
      nextTick_(std::chrono::steady_clock::now()) {}

TAction::~TAction() = default;

bool TAction::Execute(const TPerson& person) {
  // An empty record (a relative that is not in the table) is nobody.
  if (person.Id <= 0) return false;
  if (++reached_ % kPersonsBetweenQuestions == 0) {
    run_.Progress(reached_, total_);
    if (run_.StopWanted()) throw TSelectionStopped{};
  }
  if (!MatchesSex(filter_, person) || !MatchesDate(filter_, person) || !MatchesText(filter_, upperText_, person, db_) ||
      !MatchesChildren(filter_, person, db_))
    return false;
  DoExecute(person);
  return true;
}

void TAction::Report(const TPerson& person, const char* what) {
  const auto now = std::chrono::steady_clock::now();
  if (now < nextTick_) {
    heldBackId_ = person.Id;
    heldBackWhat_ = what;
    return;
  }
  heldBackId_ = 0;
  Host().ShowStatus(SelectionReport(person, what));
  run_.Progress(reached_, total_);
  run_.LetEventsRun();
  nextTick_ = std::chrono::steady_clock::now() + kTick;
}

void TAction::Finish() {
  if (heldBackId_ <= 0) return;
  const auto person = db_.getPerson(heldBackId_);
  heldBackId_ = 0;
  if (person->Id > 0) Host().ShowStatus(SelectionReport(*person, heldBackWhat_));
}

void TAddAction::DoExecute(const TPerson& person) {
  SelectPerson(person.Id);
  Report(person, "hinzugefügt");
}

void TRemoveAction::DoExecute(const TPerson& person) {
  DeselectPerson(person.Id);
  Report(person, "ausgeschlossen");
}
