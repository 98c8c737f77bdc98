/*
 * Works out which person ids a drag carries. Ids packed in the mime data come first; otherwise the
 * TAhnenView or TSuchenDlg around the drag source answers.
 */
#include "ui/base/PersonDrop.h"

#include "ui/base/AhnenView.h"
#include "ui/widgets/PersonMime.h"

QWidget* DragOwnerOf(QWidget* control) {
  for (QWidget* w = control; w; w = w->parentWidget())
    if (qobject_cast<TAhnenView*>(w) || qobject_cast<TSuchenDlg*>(w)) return w;
  return control ? control->window() : nullptr;
}

bool CarriesPerson(const QMimeData* data, QWidget* source) {
  QWidget* owner = source ? DragOwnerOf(source) : nullptr;
  return qobject_cast<TSuchenDlg*>(owner) || qobject_cast<TAhnenView*>(owner) || HasOwnPersons(data);
}

std::vector<int> DroppedPersons(const QMimeData* data, QWidget* source, bool onlyOne) {
  // The ids a drag carries are the persons dragged (a parent dragged out of
  // a person view, say); without them, the window it comes from answers.
  if (HasOwnPersons(data)) {
    std::vector<int> ids = PersonIds(data);
    // With onlyOne only the first carried id is kept.
    if (onlyOne && ids.size() > 1) ids.resize(1);
    return ids;
  }
  QWidget* owner = source ? DragOwnerOf(source) : nullptr;
  std::vector<int> ids;
  if (auto* view = qobject_cast<TAhnenView*>(owner)) {
    ids.push_back(view->GetPersonId());
  } else if (auto* list = qobject_cast<TSuchenDlg*>(owner)) {
    if (onlyOne) {
      // With onlyOne the list's GetSelectedPerson answers, and a null result leaves ids empty.
      if (auto p = list->GetSelectedPerson()) ids.push_back(p->Id);
    } else {
      for (const auto& p : list->GetSelectedPersons()) ids.push_back(p->Id);
    }
  }
  return ids;
}

int DroppedPerson(const QMimeData* data, QWidget* source) {
  const std::vector<int> ids = DroppedPersons(data, source, true);
  // 0 means no person when neither the data nor the source yields one.
  return ids.empty() ? 0 : ids.front();
}
