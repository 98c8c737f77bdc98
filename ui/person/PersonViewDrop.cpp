// Drags over and drops onto the person data view outside its relation
// lists: the view comes to the front once the drag rests on it (a drag
// only passing over it to another window leaves it where it is), the tabs
// of the relation pages open, and a person dropped there is shown after
// asking, unless it comes from a person data view.
#include <QDragEnterEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

#include "db/AhnenDB.h"
#include "ui/base/ViewManager.h"
#include "ui/person/PersonStdViewPrivate.h"
#include "ui/widgets/PersonMime.h"
#include "ui/widgets/RImage.h"

namespace {

// How long a drag rests on a view before the view comes to the front, as
// file managers open a folder a drag rests on.
constexpr int kDragRaiseMillis = 700;

TPersonStdView* OwningPersonView(QObject* source) {
  for (QObject* o = source; o; o = o->parent())
    if (auto* view = qobject_cast<TPersonStdView*>(o)) return view;
  return nullptr;
}

}  // namespace

void TPersonStdView::dragEnterEvent(QDragEnterEvent* event) {
  if (!event->mimeData()->hasFormat(QString::fromLatin1(kPersonMimeType))) return event->ignore();
  if (!dragRaise_) {
    dragRaise_ = new QTimer(this);
    dragRaise_->setSingleShot(true);
    dragRaise_->setInterval(kDragRaiseMillis);
    connect(dragRaise_, &QTimer::timeout, this, [this] {
      if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        if (sub->mdiArea()) sub->mdiArea()->setActiveSubWindow(sub);
      } else if (!isActiveWindow()) {
        raise();
      }
    });
  }
  dragRaise_->start();
  // Accepted everywhere, so that moving over the tabs can open a page.
  event->acceptProposedAction();
}

void TPersonStdView::dragLeaveEvent(QDragLeaveEvent* event) {
  if (dragRaise_) dragRaise_->stop();
  TAhnenView::dragLeaveEvent(event);
}

void TPersonStdView::dragMoveEvent(QDragMoveEvent* event) {
  QTabBar* tabs = PageControl->tabBar();
  const QPoint onTabs = tabs->mapFrom(this, event->position().toPoint());
  const int tab = tabs->rect().contains(onTabs) ? tabs->tabAt(onTabs) : -1;
  if (tab == ppEhe || tab == ppElternKinder) PageControl->setCurrentIndex(tab);
  if (OwningPersonView(event->source())) {
    event->ignore();
  } else {
    event->acceptProposedAction();
  }
}

void TPersonStdView::dropEvent(QDropEvent* event) {
  if (dragRaise_) dragRaise_->stop();
  // A person data view hands its person over only onto the relation lists.
  if (OwningPersonView(event->source())) return event->ignore();
  // The person shown goes only when the user says so; a person with a view
  // of its own is brought to the front there instead.
  const std::vector<int> dropped = PersonIds(event->mimeData());
  const int id = dropped.empty() ? 0 : dropped.front();
  if (person_ && AhnenDB && id > 0 && id != GetPersonId() && OpenViews(id).empty()) {
    const std::unique_ptr<TPerson> other = AhnenDB->getPerson(id);
    if (other->Id > 0 &&
        !pview::Confirm("Soll dieses Fenster \"" + other->listText() + "\" statt \"" + Caption() + "\" zeigen?")) {
      // Taken without effect: ignored, it would go on to the main window,
      // which opens a view of the person.
      event->setDropAction(Qt::IgnoreAction);
      return event->accept();
    }
  }
  event->acceptProposedAction();
  QWidget* source = qobject_cast<QWidget*>(event->source());
  if (ViewManager()) {
    ViewManager()->ViewFromDragDrop(this, event->mimeData(), source);
    return;
  }
  const std::vector<int> ids = PersonIds(event->mimeData());
  if (!ids.empty() && AhnenDB) ChangePerson(AhnenDB->getPerson(ids.front()));
}

bool TPersonStdView::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Foto && event->type() == QEvent::MouseButtonDblClick) {
    FotoDoubleClicked();
    return true;
  }
  if (Diverses && watched == Diverses->widget() && event->type() == QEvent::Resize) {
    for (std::size_t i = 0; i < diverseRows_.Count(); ++i) diverseRows_[i].SetRow(static_cast<int>(i));
  }
  return TAhnenView::eventFilter(watched, event);
}
