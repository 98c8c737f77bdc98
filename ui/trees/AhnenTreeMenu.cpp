// The tree views' context menu with its shortcuts, double click, the drag
// of the selected person and drops onto the window.
#include <QAction>
#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>

#include "core/Prompter.h"
#include "ui/base/ViewManager.h"
#include "ui/trees/AhnenTreeView.h"
#include "ui/widgets/ErrorGuard.h"
#include "ui/widgets/PersonMime.h"

// The actions belong to the context menu, and eventFilter routes their keys to them through
// TakeShortcut. The final UpdateMenu sets their first enabled state from the current selection.
void TAhnenTreeView::BuildContextMenu() {
  contextMenu_ = new QMenu(this);
  contextMenu_->setObjectName(QStringLiteral("ContextMenu"));
  const auto add = [this](const char* name, const char* text, QKeyCombination key) {
    QAction* a = contextMenu_->addAction(QString::fromUtf8(text));
    a->setObjectName(QString::fromLatin1(name));
    // Shown in the menu; while the tree has the focus the keys are taken
    // before the main window's commands of the same keys (TakeShortcut).
    a->setShortcut(QKeySequence(key));
    return a;
  };
  personenDatenItem_ = add("PersonendatenItem", "&Personendaten", Qt::CTRL | Qt::Key_D);
  vorfahrenItem_ = add("VorfahrenbaumItem", "&Vorfahrenbaum", Qt::CTRL | Qt::Key_O);
  nachkommenItem_ = add("NachkommenbaumItem", "&Nachkommenbaum", Qt::CTRL | Qt::Key_K);
  grafikItem_ = add("AhnengrafikItem", "&Ahnengrafik", Qt::CTRL | Qt::Key_G);
  contextMenu_->addSeparator();
  favoritItem_ = add("FavoritItem", "Als Favorit markieren", Qt::CTRL | Qt::Key_M);

  connect(personenDatenItem_, &QAction::triggered, this, [this] { OpenSelected(vkPersonData); });
  connect(vorfahrenItem_, &QAction::triggered, this, [this] { OpenSelected(vkVorfahren); });
  connect(nachkommenItem_, &QAction::triggered, this, [this] { OpenSelected(vkNachfahren); });
  connect(grafikItem_, &QAction::triggered, this, [this] { OpenSelected(vkGraph); });
  connect(favoritItem_, &QAction::triggered, this, &TAhnenTreeView::MarkSelectedAsFavourite);
  connect(contextMenu_, &QMenu::aboutToShow, this, &TAhnenTreeView::UpdateMenu);
  connect(persTree, &QTreeWidget::itemSelectionChanged, this, &TAhnenTreeView::UpdateMenu);
  connect(persTree, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    // The node under the mouse is the one the menu acts on.
    if (QTreeWidgetItem* item = persTree->itemAt(at)) persTree->setCurrentItem(item);
    contextMenu_->exec(persTree->viewport()->mapToGlobal(at));
  });
  // A double click outside a node still opens the selected node's person data.
  connect(persTree, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
    if (item) persTree->setCurrentItem(item);
    OpenSelected(vkPersonData);
  });
  UpdateMenu();
}

void TAhnenTreeView::UpdateMenu() {
  // Any selection enables all five entries; the graphic additionally needs ViewKindCreatable.
  const bool selected = !persTree->selectedItems().isEmpty();
  for (QAction* a : {personenDatenItem_, vorfahrenItem_, nachkommenItem_, grafikItem_, favoritItem_})
    a->setEnabled(selected);
  // The graphic has no window yet.
  grafikItem_->setEnabled(selected && ViewKindCreatable(vkGraph));
}

void TAhnenTreeView::OpenSelected(int kind) {
  // Acts on GetPersonId of the selected node; nothing happens without a selection or a view
  // manager.
  if (persTree->selectedItems().isEmpty() || !ViewManager()) return;
  const int person = GetPersonId();
  Guarded([&] { ViewManager()->OpenView(kind, this, person); });
}

void TAhnenTreeView::MarkSelectedAsFavourite() {
  if (persTree->selectedItems().isEmpty() || !ViewManager()) return;
  const int person = GetPersonId();
  Guarded([&] { ViewManager()->MarkAsFavourite(person); });
}

// Compares the pressed combination with each action's shortcut; for example, Ctrl+D with a node
// selected finds Personendaten. With run false it only reports a match, for ShortcutOverride; with
// run true it triggers the action.
bool TAhnenTreeView::TakeShortcut(const QKeyEvent* key, bool run) {
  const QKeySequence pressed(key->keyCombination());
  for (QAction* a : contextMenu_->actions()) {
    // Without a selected node the main window's command of the key applies.
    if (a->isSeparator() || a->shortcut() != pressed || !a->isEnabled()) continue;
    if (run) a->trigger();
    return true;
  }
  return false;
}

void TAhnenTreeView::StartDrag() {
  const int person = GetPersonId();
  // Nodes without a positive person id cannot be dragged.
  if (person <= 0) return;
  auto* drag = new QDrag(persTree);
  drag->setMimeData(PersonMime({person}).release());
  // The mime data carries just the one id; copy is the default action when the target allows
  // several.
  drag->exec(Qt::CopyAction | Qt::MoveAction | Qt::LinkAction, Qt::CopyAction);
}

bool TAhnenTreeView::eventFilter(QObject* watched, QEvent* event) {
  if (watched == persTree) {
    // Accepting ShortcutOverride makes Qt deliver the key to the tree as a KeyPress instead of
    // firing the main window's shortcut; the KeyPress branch then runs the action.
    if (event->type() == QEvent::ShortcutOverride && TakeShortcut(static_cast<QKeyEvent*>(event), false)) {
      event->accept();
      return true;
    }
    if (event->type() == QEvent::KeyPress && TakeShortcut(static_cast<QKeyEvent*>(event), true)) return true;
  }
  if (watched == persTree->viewport()) {
    if (event->type() == QEvent::MouseButtonPress) {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      // Only a left press arms a drag; the press point is kept for the distance check.
      pressed_ = mouse->button() == Qt::LeftButton;
      pressAt_ = mouse->position().toPoint();
    } else if (event->type() == QEvent::MouseButtonRelease) {
      pressed_ = false;
    } else if (event->type() == QEvent::MouseMove && pressed_) {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      // For example, with a start distance of 10, a press at (5,5) and a move to (9,12) gives
      // 4+7=11 and starts the drag. pressed_ is cleared, so one press yields one drag, and the
      // move is swallowed so the tree does not act on it.
      if ((mouse->buttons() & Qt::LeftButton) &&
          (mouse->position().toPoint() - pressAt_).manhattanLength() >= QApplication::startDragDistance()) {
        pressed_ = false;
        StartDrag();
        return true;
      }
    }
  }
  return TAhnenView::eventFilter(watched, event);
}

void TAhnenTreeView::dragEnterEvent(QDragEnterEvent* event) {
  // The view manager decides from the mime data and the source widget whether this view accepts
  // the drop.
  if (ViewManager() && ViewManager()->AcceptsDrop(this, event->mimeData(), qobject_cast<QWidget*>(event->source())))
    event->acceptProposedAction();
  else event->ignore();
}

void TAhnenTreeView::dragMoveEvent(QDragMoveEvent* event) {
  // Checked again at each move, so the cursor shows whether a drop here is accepted.
  if (ViewManager() && ViewManager()->AcceptsDrop(this, event->mimeData(), qobject_cast<QWidget*>(event->source())))
    event->acceptProposedAction();
  else event->ignore();
}

void TAhnenTreeView::dropEvent(QDropEvent* event) {
  QWidget* source = qobject_cast<QWidget*>(event->source());
  // Checked once more before the drop; only an accepted drop makes the view manager act on it.
  if (!ViewManager() || !ViewManager()->AcceptsDrop(this, event->mimeData(), source)) return event->ignore();
  event->acceptProposedAction();
  Guarded([&] { ViewManager()->ViewFromDragDrop(this, event->mimeData(), source); });
}
