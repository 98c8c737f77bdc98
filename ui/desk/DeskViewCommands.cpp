// The main window's commands on what is open: clipboard commands on the
// focused text control, persons, display settings, drops of
// persons and the weekday hints of date fields.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHelpEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTextEdit>
#include <QToolBar>
#include <QToolTip>

#include "core/Configuration.h"
#include "core/Dates.h"
#include "db/AhnenDB.h"
#include "ui/base/AhnenView.h"
#include "ui/desk/DeskView.h"
#include "ui/desk/MdiViewManager.h"
#include "ui/desk/MenuCommands.h"
#include "ui/widgets/ErrorGuard.h"
#include "ui/widgets/QtText.h"
#include "ui/widgets/RComboBox.h"
#include "ui/widgets/RDatum.h"

namespace {

// How long a weekday hint stays shown, in milliseconds. The value 10000 gives ten seconds and is
// the last argument of QToolTip::showText in eventFilter.
constexpr int kDateHintMillis = 10000;

// A text control of the clipboard commands; a combo box counts by its edit field.
struct TTextControl {
  // TextControlOf sets at most one of line, rich and plain. Each method below tests them in the
  // order line, rich, plain.
  QLineEdit* line = nullptr;
  QTextEdit* rich = nullptr;
  QPlainTextEdit* plain = nullptr;
  // For a combo box this is the combo and not its edit field. For a focused viewport it is the
  // viewport itself, so the TRComboBox test in ReadOnly can only succeed for combo boxes.
  QWidget* widget = nullptr;  // the control the user sees

  // A result with only widget set, such as a combo box without an edit field, tests false and is
  // left alone by every command.
  explicit operator bool() const { return line || rich || plain; }

  bool ReadOnly() const {
    // A TRComboBox can be read-only while its own edit field is not, so the combo's state is asked
    // first.
    if (auto* combo = qobject_cast<TRComboBox*>(widget); combo && combo->ReadOnly()) return true;
    if (line) return line->isReadOnly();
    if (rich) return rich->isReadOnly();
    return plain->isReadOnly();
  }
  // For both text edits the selection is read from the text cursor.
  bool HasSelection() const {
    if (line) return line->hasSelectedText();
    if (rich) return rich->textCursor().hasSelection();
    return plain->textCursor().hasSelection();
  }
  void Cut() const {
    if (line) line->cut();
    else if (rich) rich->cut();
    else plain->cut();
  }
  void Copy() const {
    if (line) line->copy();
    else if (rich) rich->copy();
    else plain->copy();
  }
  void Paste() const {
    if (line) line->paste();
    else if (rich) rich->paste();
    else plain->paste();
  }
  void DeleteSelection() const {
    if (line) {
      // QLineEdit::del removes the character after the cursor when nothing is selected, so it only
      // runs on a selection.
      if (line->hasSelectedText()) line->del();
    } else {
      // textCursor hands out a copy. The selection is removed on that copy, and the copy is set
      // back so that the edit's cursor lands where the text was.
      QTextCursor c = rich ? rich->textCursor() : plain->textCursor();
      c.removeSelectedText();
      if (rich) rich->setTextCursor(c);
      else plain->setTextCursor(c);
    }
  }
  void SelectAll() const {
    if (line) line->selectAll();
    else if (rich) rich->selectAll();
    else plain->selectAll();
  }
};

// Example: the focus sits on the viewport of a QTextEdit. No combo box is found up to the window,
// and none of the three casts succeed on the viewport. The parent cast then sets rich, and widget
// stays the viewport.
TTextControl TextControlOf(QWidget* w) {
  TTextControl c;
  // A null widget gives an empty control, which tests false.
  if (!w) return c;
  // The edit field inside a combo box, or one of its own parts.
  for (QWidget* p = w; p; p = p->parentWidget()) {
    // A combo box anywhere up to the window decides alone. An editable one gives its edit field. A
    // non-editable one gives a control that tests false, and the casts below are not tried.
    if (auto* combo = qobject_cast<QComboBox*>(p)) {
      if (combo->lineEdit()) {
        c.line = combo->lineEdit();
        c.widget = combo;
      }
      return c;
    }
    // The walk ends at the first window, so the parents of a dialog or child window are not
    // searched.
    if (p->isWindow()) break;
  }
  // The assignments inside the conditions do the work. The empty branches only end the chain once
  // a cast has succeeded.
  if ((c.line = qobject_cast<QLineEdit*>(w))) {
  } else if ((c.rich = qobject_cast<QTextEdit*>(w))) {
  } else if (!(c.plain = qobject_cast<QPlainTextEdit*>(w))) {
    // A text area hands the focus to its viewport.
    if (QWidget* parent = w->parentWidget()) {
      c.rich = qobject_cast<QTextEdit*>(parent);
      if (!c.rich) c.plain = qobject_cast<QPlainTextEdit*>(parent);
    }
  }
  c.widget = w;
  return c;
}

// Also false for a null view, so callers pass ActiveView's result directly.
bool IsPersonDataView(const TAhnenView* view) { return view && view->ViewKind() == vkPersonData; }

}  // namespace

// --- "&Bearbeiten" ---------------------------------------------------------------------

namespace {
// The control the clipboard commands act on: the focused one, or else the
// one last focused in the active child window.
TTextControl CommandTarget(TViewManager* views) {
  // The application's focus widget is tried first. When it is no text control, the widget last
  // focused in the active child window is tried. With no active window that is nullptr, which
  // gives an empty control.
  if (TTextControl c = TextControlOf(QApplication::focusWidget())) return c;
  QWidget* active = views->ActiveWindow();
  return TextControlOf(active ? active->focusWidget() : nullptr);
}
}  // namespace

void TDeskView::CutCommand() {
  // Cut, paste and delete change the text and so skip read-only controls. Copy and select all
  // below also act on read-only ones.
  if (const TTextControl c = CommandTarget(views_); c && !c.ReadOnly()) c.Cut();
}

void TDeskView::CopyCommand() {
  if (const TTextControl c = CommandTarget(views_)) c.Copy();
}

void TDeskView::PasteCommand() {
  if (const TTextControl c = CommandTarget(views_); c && !c.ReadOnly()) c.Paste();
}

void TDeskView::DeleteTextCommand() {
  if (const TTextControl c = CommandTarget(views_); c && !c.ReadOnly()) c.DeleteSelection();
}

void TDeskView::SelectAllCommand() {
  if (const TTextControl c = CommandTarget(views_)) c.SelectAll();
}

namespace {
// The active view, which says whether it has steps to undo or redo.
TAhnenView* UndoTarget(TViewManager* views) { return views ? views->ActiveView() : nullptr; }
}  // namespace

void TDeskView::UndoCommand() {
  // The view is asked CanUndo before Undo runs inside Guarded. A view without steps is left
  // untouched.
  if (TAhnenView* view = UndoTarget(views_); view && view->CanUndo()) Guarded([view] { view->Undo(); });
}

void TDeskView::RedoCommand() {
  if (TAhnenView* view = UndoTarget(views_); view && view->CanRedo()) Guarded([view] { view->Redo(); });
}

void TDeskView::UpdateEditMenu() {
  // Runs first, because its setAll also switches the undo and redo items of this menu. The two
  // lines after it then set those items from the active view.
  UpdateClipboardItems();
  TAhnenView* view = UndoTarget(views_);
  findChild<QAction*>(QStringLiteral("RueckgaengigMenuItem"))->setEnabled(view && view->CanUndo());
  findChild<QAction*>(QStringLiteral("WiederholenMenuItem"))->setEnabled(view && view->CanRedo());
}

void TDeskView::UpdateClipboardItems() {
  const QList<QAction*> items = editMenu_->actions();
  const auto setAll = [&](bool on) {
    for (QAction* a : items) a->setEnabled(on);
  };
  QWidget* active = views_->ActiveWindow();
  // With no child window open, every item of the menu is off, undo and redo included until
  // UpdateEditMenu sets them again.
  if (!active) {
    setAll(false);
    return;
  }
  const TTextControl c = TextControlOf(active->focusWidget());
  if (!c) return;  // another control: the states stay
  if (c.ReadOnly()) {
    setAll(false);
    return;
  }
  // Example: a writable line edit with text selected and an empty clipboard. Cut, copy and delete
  // are on, paste is off, and select all is on.
  const bool selected = c.HasSelection();
  findChild<QAction*>(QStringLiteral("AusschneidenItem"))->setEnabled(selected);
  findChild<QAction*>(QStringLiteral("KopierenItem"))->setEnabled(selected);
  findChild<QAction*>(QStringLiteral("LoeschenTextItem"))->setEnabled(selected);
  findChild<QAction*>(QStringLiteral("EinfuegenItem"))->setEnabled(!QApplication::clipboard()->text().isEmpty());
  findChild<QAction*>(QStringLiteral("AllesAuswaehlenItem"))->setEnabled(true);
}

// --- "&Person" ------------------------------------------------------------------------------

void TDeskView::UpdatePersonMenu() {
  TAhnenView* view = views_ ? views_->ActiveView() : nullptr;
  const bool personView = IsPersonDataView(view);
  // Writing needs both an open database and one that is not read-only.
  const bool writable = DatabaseOpen() && !ReadOnlyDatabase();
  if (QAction* del = findChild<QAction*>(QStringLiteral("LoeschenPersonItem"))) del->setEnabled(writable && personView);
  // CanDeleteMarriage is only reached when personView is true, so view is not null there.
  if (QAction* marriage = findChild<QAction*>(QStringLiteral("EheLoeschenItem")))
    marriage->setEnabled(writable && personView && view->CanDeleteMarriage());
  // The relative commands as the view offers them on its page.
  const QList<QAction*> offered = personView ? view->RelativeCommands() : QList<QAction*>();
  // Only the relative items carry kRelativeCommandProperty. Every other entry of the menu has an
  // empty value and is skipped.
  for (QAction* item : personMenu_ ? personMenu_->actions() : QList<QAction*>()) {
    const QString viewAction = item->property(kRelativeCommandProperty).toString();
    if (viewAction.isEmpty()) continue;
    bool on = false;
    // An item whose view action the view does not offer keeps on false and is switched off.
    for (const QAction* a : offered)
      if (a->objectName() == viewAction) on = a->isVisible() && a->isEnabled();
    item->setEnabled(writable && on);
  }
}

void TDeskView::RelativeCommand(const char* viewAction) {
  TAhnenView* view = views_ ? views_->ActiveView() : nullptr;
  if (!IsPersonDataView(view) || ReadOnlyDatabase()) return;
  // Applies the same visible and enabled test as UpdatePersonMenu, so a shortcut cannot run a
  // command the view has hidden or disabled.
  for (QAction* a : view->RelativeCommands())
    if (a->objectName() == QLatin1String(viewAction) && a->isVisible() && a->isEnabled()) a->trigger();
}

void TDeskView::NewPersonCommand() {
  if (!DatabaseOpen() || ReadOnlyDatabase()) return;
  TPerson person;
  // The person is inserted first, and the view is opened and then looked up by the person's Id.
  AhnenDB->insert(person);
  views_->OpenView(vkPersonData, this, person.Id);
  // A person never saved goes again with its view.
  if (TAhnenView* view = views_->FindPersonView(person.Id)) view->MarkNewPerson();
}

void TDeskView::DeletePersonCommand() {
  TAhnenView* view = views_->ActiveView();
  // Only a person data view deletes, and only when the database is writable.
  if (!IsPersonDataView(view) || ReadOnlyDatabase()) return;
  // When the view closes with its person, the view manager hears of it
  // from the MDI area; a view that stays (the user said no) stays active.
  view->DeleteCommand();
}

void TDeskView::DeleteMarriageCommand() {
  TAhnenView* view = views_->ActiveView();
  // The same tests as UpdatePersonMenu uses for EheLoeschenItem are repeated here, so a shortcut
  // reaches the view only when the menu item would be on.
  if (!IsPersonDataView(view) || ReadOnlyDatabase() || !view->CanDeleteMarriage()) return;
  view->DeleteMarriageCommand();
}

// --- "&Ansicht" and "&Einstellungen" ---------------------------------------------------------

void TDeskView::SetExtendedSearchDefault(bool on) {
  // The search windows follow: the one shown by the search commands.
  SwitchSearchWindow(on);
  // Without a configuration the window still changes, but nothing is stored.
  if (!Config) return;
  Config->KomplexeSuche = on;
  Config->SaveDisplaySettings();
}

void TDeskView::SetNewWindows(bool on) {
  if (!Config) return;
  Config->NeueFenster = on;
  Config->SaveDisplaySettings();
}

void TDeskView::SetToolbarShown(bool on) {
  // The tool bar is shown or hidden at once; storing the choice needs Config.
  toolBar_->setVisible(on);
  if (!Config) return;
  Config->Werkzeugleiste = on;
  Config->SaveDisplaySettings();
}

void TDeskView::SetStatusLineShown(bool on) {
  statusBar()->setVisible(on);
  if (!Config) return;
  Config->Statuszeile = on;
  Config->SaveDisplaySettings();
}

// --- drops and hints -------------------------------------------------------------------------------

void TDeskView::dragEnterEvent(QDragEnterEvent* event) {
  // The same test also runs on every move, so acceptance can change while the drag crosses the
  // window.
  if (views_->AcceptsDrop(this, event->mimeData(), qobject_cast<QWidget*>(event->source())))
    event->acceptProposedAction();
  else event->ignore();
}

void TDeskView::dragMoveEvent(QDragMoveEvent* event) {
  if (views_->AcceptsDrop(this, event->mimeData(), qobject_cast<QWidget*>(event->source())))
    event->acceptProposedAction();
  else event->ignore();
}

void TDeskView::dropEvent(QDropEvent* event) {
  // The source is null for a drag from another application, and AcceptsDrop gets it as such.
  QWidget* source = qobject_cast<QWidget*>(event->source());
  if (!views_->AcceptsDrop(this, event->mimeData(), source)) {
    event->ignore();
    return;
  }
  // The drop is accepted before the view is built from its data.
  event->acceptProposedAction();
  Guarded([&] { views_->ViewFromDragDrop(this, event->mimeData(), source); });
}

void TDeskView::changeEvent(QEvent* event) {
  // Only when the main window becomes active, and only once views_ exists. The event always goes
  // on to QMainWindow.
  if (event->type() == QEvent::ActivationChange && isActiveWindow() && views_) views_->ShowActiveViewKind(nullptr);
  QMainWindow::changeEvent(event);
}

bool TDeskView::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    // Tooltip events of date fields are handled here. Every other event goes to QMainWindow.
    if (auto* date = qobject_cast<TRDatum*>(watched)) {
      // A complete date shows its weekday; any other shows no hint at all.
      bool complete = false;
      // A date that makes DateComplete throw counts as incomplete and gets no hint.
      try {
        complete = DateComplete(date->Datum());
      } catch (const std::exception&) {
      }
      if (complete) {
        const auto* help = static_cast<QHelpEvent*>(event);
        QToolTip::showText(help->globalPos(), ToQ(WeekdayName(date->Datum())), date, QRect(), kDateHintMillis);
      } else {
        QToolTip::hideText();
      }
      // Returning true in both cases keeps the field's own tooltip from showing.
      return true;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}
