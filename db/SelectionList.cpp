#include "db/SelectionList.h"

#include "db/AhnenDB.h"
#include "db/PersonRows.h"
#include "db/PersonSelection.h"

const std::array<const char*, 6> kSelectionOrderNames = {"Datenbank-Id", "Nachname", "Vorname",
                                                         "Karteinummer", "Ort",      "Bürgerort"};

namespace {

// How often the pass reports and asks whether to stop.
constexpr int kRowsBetweenQuestions = 2048;

// The fields of the person table's index for each order; the id decides
// between equal values, as it does in the index.
const char* OrderBy(TSelectionOrder order) {
  switch (order) {
    case TSelectionOrder::DatenbankId: return "\"Id\"";
    case TSelectionOrder::Nachname: return "\"Nachname\", \"Vorname\", \"Geburt\", \"Id\"";
    case TSelectionOrder::Vorname: return "\"Vorname\", \"Nachname\", \"Geburt\", \"Id\"";
    case TSelectionOrder::Karteinummer: return "\"KarteiNr\", \"Id\"";
    case TSelectionOrder::Ort: return "\"Ort\", \"Nachname\", \"Vorname\", \"Id\"";
    case TSelectionOrder::Buergerort: return "\"Buergerort\", \"Nachname\", \"Vorname\", \"Id\"";
  }
  return "\"Id\"";
}

}  // namespace

std::vector<int> SelectionListIds(TAhnenDB& db, TSelectionOrder order, IRunProgress& run) {
  std::vector<int> ids;
  const int selected = SelectionCount();
  if (selected <= 0) return ids;
  ids.reserve(static_cast<std::size_t>(selected));
  const int rows = db.RecordCount(TableId::Person);
  TStatement& st = db.Cached("SELECT \"Id\" FROM " + TableName(TableId::Person) + " ORDER BY " + OrderBy(order));
  TResetOnExit reset(st);
  for (int row = 0; st.Step(); ++row) {
    if (row % kRowsBetweenQuestions == 0) {
      run.Progress(row, rows);
      if (run.StopWanted()) throw TSelectionListStopped{};
    }
    if (const int id = st.Int(0); IsSelected(id)) ids.push_back(id);
  }
  run.Progress(rows, rows);
  return ids;
}
