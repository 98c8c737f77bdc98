/*
 * Decides whether a drag brings persons and which ids: ids carried in the drag's data come first,
 * otherwise the widget the drag started in is traced to its owning person view or person list,
 * which gives its current person or its marked ones.
 */
#include "ui/PersonDrop.h"

#include <QWidget>

#include "db/AhnenDB.h"
#include "ui/AhnenView.h"
#include "ui/ViewManager.h"

namespace {

// The view or person list a dragged control belongs to.
QWidget* OwnerOf(QWidget* control) {
  // Walks up from the control through its parents, so a drag that starts in any child widget of a
  // view or list still finds its owner.
  for (QWidget* w = control; w; w = w->parentWidget())
    if (qobject_cast<TAhnenView*>(w) || qobject_cast<TSuchenDlg*>(w)) return w;
  return nullptr;
}

}  // namespace

bool AcceptsPersonDrop(const QMimeData* data, QWidget* source) {
  if (!AhnenDB) return false;
  return OwnerOf(source) != nullptr || TViewManager::HasOwnPersons(data);
}

std::vector<int> DroppedPersonIds(const QMimeData* data, QWidget* source, bool onlyOne) {
  if (TViewManager::HasOwnPersons(data)) {
    std::vector<int> ids = TViewManager::PersonIds(data);
    if (onlyOne && ids.size() > 1) ids.resize(1);
    return ids;
  }
  QWidget* owner = OwnerOf(source);
  std::vector<int> ids;
  if (auto* view = qobject_cast<TAhnenView*>(owner)) {
    if (view->GetPersonId() > 0) ids.push_back(view->GetPersonId());
  } else if (auto* list = qobject_cast<TSuchenDlg*>(owner)) {
    if (onlyOne) {
      if (auto p = list->GetSelectedPerson()) ids.push_back(p->Id);
    } else {
      for (const auto& p : list->GetSelectedPersons()) ids.push_back(p->Id);
    }
  }
  return ids;
}
