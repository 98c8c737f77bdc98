#include "db/SelectionList.h"

#include "db/AhnenDB.h"
#include "db/PersonRows.h"
#include "db/PersonSelection.h"

const std::array<const char*, 6> kSelectionOrderNames = {"Datenbank-Id", "Nachname", "Vorname",
                                                         "Karteinummer", "Ort",      "Bürgerort"};

namespace {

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

std::vector<TSelectionEntry> SelectionEntries(TAhnenDB& db, TSelectionOrder order) {
  std::vector<int> ids;
  if (SelectionCount() > 0) {
    TStatement& st = db.Cached("SELECT \"Id\" FROM " + TableName(TableId::Person) + " ORDER BY " + OrderBy(order));
    while (st.Step()) {
      const int id = st.Int(0);
      if (IsSelected(id)) ids.push_back(id);
    }
    st.Reset();
  }
  std::vector<TSelectionEntry> entries;
  entries.reserve(ids.size());
  for (int id : ids) {
    const auto p = db.getPerson(id);
    if (p->Id > 0) entries.push_back({p->Id, p->listText()});
  }
  return entries;
}
