/*
 * Lets the user find the relationship between two persons. The window builds two person rows (an
 * id field and a drop field with a context menu each), a row with calculate, stop and the
 * blood-relations choice, a result memo, a detail memo and a status line. Persons come in by drop,
 * by typed id or through SetPerson; each lands in ids_, and the calculate button is enabled only
 * while both ids are set and no run is going. calculateBtnClick runs Calculate through the run
 * control; Calculate passes both ids, the field labels and rules_ to FindRelationship, with a
 * TCalculatorRun relaying progress and status. Double-clicks and the context menus open person
 * views through the view manager.
 */
#include "ui/analysis/Verwandtschaft.h"

#include <algorithm>
#include <limits>

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTextBlock>
#include <QVBoxLayout>

#include "analysis/RelationRulesFile.h"
#include "analysis/RelationshipText.h"
#include "db/AhnenDB.h"
#include "ui/analysis/VerwandtschaftBezeichnungDlg.h"
#include "ui/base/Help.h"
#include "ui/base/PersonDrop.h"
#include "ui/base/ViewManager.h"
#include "ui/widgets/ControlBuilder.h"
#include "ui/widgets/DialogRunner.h"
#include "ui/widgets/ErrorGuard.h"
#include "ui/widgets/FormPosition.h"
#include "ui/widgets/QtText.h"
#include "ui/widgets/RunControl.h"
#include "ui/widgets/SelectionControls.h"

namespace {

// The key under which the sub-window's place and size are saved and restored.
constexpr const char* kClassName = "TVerwandtschaft";
// This is real field text, not a placeholder. It stays until SetPerson replaces it.
constexpr const char* kNoPerson = "(Person durch Ziehen&Ablegen bestimmen)";

// The calculator's run: progress and "Stopp" through the run control, the
// texts in the window's message label.
class TCalculatorRun : public IRunProgress {
 public:
  // Holds the run control by reference. It is made on the stack in Calculate, so it lives only as
  // long as one search.
  TCalculatorRun(TRunControl& run, QLabel* message) : run_(run), message_(message) {}
  void Progress(int done, int total) override { run_.Progress(done, total); }
  void Status(const std::string& text) override { message_->setText(ToQ(text)); }
  void LetEventsRun() override { run_.LetEventsRun(); }
  bool CancelRequested() override { return run_.CancelRequested(); }

 private:
  TRunControl& run_;
  QLabel* message_;
};

// Both memos are read-only and wrap at the widget width.
QPlainTextEdit* Memo(QWidget* parent, const char* name) {
  auto* memo = Named(new QPlainTextEdit(parent), name);
  memo->setReadOnly(true);
  memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  return memo;
}

// Lines are joined with newlines and the view scrolls to the top. An empty vector leaves an empty
// memo.
void ShowLines(QPlainTextEdit* memo, const std::vector<std::string>& lines) {
  QStringList texts;
  for (const std::string& line : lines) texts << ToQ(line);
  memo->setPlainText(texts.join(QLatin1Char('\n')));
  memo->moveCursor(QTextCursor::Start);
  memo->ensureCursorVisible();
}

// The wait cursor for as long as it lives, also when loading fails.
struct TWaitCursor {
  // The override cursor is pushed here and popped in the destructor, so an exception thrown while
  // loading still restores the cursor.
  TWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~TWaitCursor() { QApplication::restoreOverrideCursor(); }
};

}  // namespace

TVerwandtschaft::TVerwandtschaft(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Verwandtschaft"));
  setWindowTitle(QStringLiteral("Verwandtschaftsrechner"));
  SetHelpContext(this, kHelpRelationship);
  // Closing deletes the window. closeEvent therefore ignores a close during a run, since the
  // running search still uses the window.
  setAttribute(Qt::WA_DeleteOnClose);
  BuildControls();
  Guarded([this] { LoadRelationNames(); });
}

TVerwandtschaft::~TVerwandtschaft() = default;

void TVerwandtschaft::BuildControls() {
  auto* layout = new QVBoxLayout(this);
  auto* fields = new QFormLayout;
  // The same loop builds both rows. The field index picks the object names, the member pointers
  // and the label.
  for (int field = 0; field < 2; ++field) {
    auto* edit = Named(new TStartPersonEdit(this), field == 0 ? "selPerson1" : "selPerson2");
    edit->setText(QString::fromUtf8(kNoPerson));
    edit->setToolTip(QStringLiteral("Startperson für Nachkommen/Vorfahren mit Ziehen&Ablegen auf Feld ziehen"));
    // A drop is accepted only with a database open and data that carries a person.
    edit->accepts = [](const QMimeData* data, QWidget* source) { return AhnenDB && CarriesPerson(data, source); };
    edit->dropped = [this, field](const QMimeData* data, QWidget* source) {
      Guarded([&] { DropOn(field, data, source); });
    };
    edit->setContextMenuPolicy(Qt::CustomContextMenu);
    // The filter lets eventFilter catch double-clicks on the field to open the person's data view.
    edit->installEventFilter(this);
    (field == 0 ? selPerson1 : selPerson2) = edit;
    auto* id = Named(new QLineEdit(this), field == 0 ? "idPerson1" : "idPerson2");
    // Only 1 up to the largest int can be typed. IdEntered still checks that such a person exists.
    id->setValidator(new QIntValidator(1, std::numeric_limits<int>::max(), id));
    id->setPlaceholderText(QStringLiteral("Id"));
    id->setToolTip(QStringLiteral("Person über ihre Datenbank-Id bestimmen (mit Eingabetaste bestätigen)"));
    // The width fits ten digits (the largest int, 2147483647, has ten) plus 12 pixels of frame.
    id->setMaximumWidth(id->fontMetrics().horizontalAdvance(QStringLiteral("0000000000")) + 12);
    connect(id, &QLineEdit::returnPressed, this, [this, field] { Guarded([&] { IdEntered(field); }); });
    (field == 0 ? idPerson1 : idPerson2) = id;
    auto* row = new QHBoxLayout;
    row->addWidget(id);
    row->addWidget(edit, 1);
    fields->addRow(field == 0 ? QStringLiteral("Person 1:") : QStringLiteral("Person 2:"), row);
    // BuildPopupMenu looks the field up through Field(), so it must run after the member pointer
    // is set above.
    BuildPopupMenu(field);
  }
  layout->addLayout(fields);

  run_ = new TRunControl(this);
  auto* buttons = new QHBoxLayout;
  calculateBtn = Button(this, "calculateBtn", "Verwandtschaft berechnen");
  calculateBtn->setDefault(true);
  // The button stays off until SetPerson has set both persons.
  calculateBtn->setEnabled(false);
  // Stop and the progress bar belong to the run control, which drives them during a run.
  stopButton = Named(run_->CancelButton(), "stopButton");
  stopButton->setText(QStringLiteral("Stopp"));
  editNamesButton = Button(this, "editNamesButton", "Bezeichnungen editieren");
  nurBlutverwandteCheckbox =
      Named(new QCheckBox(QStringLiteral("Nur Blutsverwandtschaften "), this), "nurBlutverwandteCheckbox");
  nurBlutverwandteCheckbox->setToolTip(QStringLiteral("Verbindungen über Ehepartner nicht verfolgen"));
  buttons->addWidget(calculateBtn);
  buttons->addWidget(stopButton);
  buttons->addSpacing(12);
  buttons->addWidget(nurBlutverwandteCheckbox);
  buttons->addStretch(1);
  buttons->addWidget(editNamesButton);
  layout->addLayout(buttons);

  result = Memo(this, "result");
  // Tall enough for five lines of text plus 12 pixels.
  result->setFixedHeight(result->fontMetrics().lineSpacing() * 5 + 12);
  layout->addWidget(result);
  detailInfo = Memo(this, "detailInfo");
  detailInfo->setToolTip(QStringLiteral("Personendatensicht durch Doppelklicken"));
  // A QPlainTextEdit gets its mouse events on its viewport, so the filter goes there and not on
  // the memo.
  detailInfo->viewport()->installEventFilter(this);
  layout->addWidget(detailInfo, 1);

  // The progress texts, the bar (it only shows that the search goes on) and
  // the close button share the bottom line.
  auto* bottom = new QHBoxLayout;
  message = Named(new QLabel(this), "message");
  bottom->addWidget(message, 1);
  Progress = Named(run_->Bar(), "Progress");
  Progress->setTextVisible(false);
  Progress->setFixedWidth(160);
  bottom->addWidget(Progress);
  closeButton = Button(this, "closeButton", "&Schliessen");
  closeButton->setToolTip(QStringLiteral("Formular schliessen"));
  bottom->addWidget(closeButton);
  layout->addLayout(bottom);

  connect(calculateBtn, &QPushButton::clicked, this, &TVerwandtschaft::calculateBtnClick);
  connect(editNamesButton, &QPushButton::clicked, this, &TVerwandtschaft::editNamesButtonClick);
  connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
  resize(780, 560);
}

void TVerwandtschaft::BuildPopupMenu(int field) {
  auto* menu = new QMenu(this);
  struct TItem {
    const char* text;
    const char* name;
    QKeySequence key;
    int kind;
  };
  // The order here must match the kinds array in the aboutToShow handler, which enables actions by
  // index.
  const TItem items[] = {{"&Personendaten", "PersonendatenItem", QKeySequence(Qt::CTRL | Qt::Key_D), vkPersonData},
                         {"&Vorfahrenbaum", "VorfahrenbaumItem", QKeySequence(Qt::CTRL | Qt::Key_O), vkVorfahren},
                         {"&Nachkommenbaum", "NachkommenbaumItem", QKeySequence(Qt::CTRL | Qt::Key_K), vkNachfahren},
                         {"Ahnen&grafik", "AhnengrafikItem", QKeySequence(Qt::CTRL | Qt::Key_G), vkGraph}};
  for (const TItem& item : items) {
    QAction* a = menu->addAction(QString::fromUtf8(item.text));
    a->setObjectName(QString::fromLatin1(item.name));
    a->setShortcut(item.key);
    const int kind = item.kind;
    connect(a, &QAction::triggered, this, [this, field, kind] { Guarded([&] { OpenView(field, kind); }); });
  }
  // Enabling is redone each time the menu opens, because the field's person and the creatable view
  // kinds can change in between.
  connect(menu, &QMenu::aboutToShow, this, [this, menu, field] {
    const bool chosen = PersonId(field) > 0;
    const int kinds[] = {vkPersonData, vkVorfahren, vkNachfahren, vkGraph};
    for (int i = 0; i < 4; ++i) menu->actions().at(i)->setEnabled(chosen && ViewKindCreatable(kinds[i]));
  });
  menus_[static_cast<std::size_t>(field)] = menu;
  TStartPersonEdit* edit = Field(field);
  connect(edit, &QWidget::customContextMenuRequested, this,
          [menu, edit](const QPoint& at) { menu->popup(edit->mapToGlobal(at)); });
}

// --- persons ------------------------------------------------------------------------------

void TVerwandtschaft::SetPerson(int field, int id) {
  // A missing database or an id of zero or below is ignored, and the field keeps what it had.
  if (!AhnenDB || id <= 0) return;
  const auto person = AhnenDB->getPerson(id);
  // A looked-up person whose Id is not above zero counts as not found.
  if (person->Id <= 0) return;
  TStartPersonEdit* edit = Field(field);
  edit->setText(ToQ(person->listText()));
  // The cursor goes to the start, so a long label shows its beginning.
  edit->setCursorPosition(0);
  ids_[static_cast<std::size_t>(field)] = person->Id;
  IdField(field)->setText(QString::number(person->Id));
  // During a run this stays off even when both persons are set; calculateBtnClick turns it back on
  // afterwards.
  calculateBtn->setEnabled(ids_[0] > 0 && ids_[1] > 0 && !Running());
}

void TVerwandtschaft::IdEntered(int field) {
  if (!AhnenDB) return;
  bool ok = false;
  // Text that is not a number, such as "abc", leaves ok false and falls through to the message.
  const int id = IdField(field)->text().toInt(&ok);
  if (ok && id > 0 && AhnenDB->getPerson(id)->Id > 0) {
    message->clear();
    SetPerson(field, id);
    return;
  }
  message->setText(QStringLiteral("Keine Person mit der Id %1 gefunden.").arg(IdField(field)->text()));
  // The field keeps its person, and its id field says which.
  const int kept = ids_[static_cast<std::size_t>(field)];
  // Say the field held person 12 and 99 was typed with no such person. The message names 99 and
  // the id field goes back to 12; with no earlier person it is emptied.
  IdField(field)->setText(kept > 0 ? QString::number(kept) : QString());
}

void TVerwandtschaft::DropOn(int field, const QMimeData* data, QWidget* source) {
  if (!AhnenDB || !CarriesPerson(data, source)) return;
  SetPerson(field, DroppedPerson(data, source));
}

void TVerwandtschaft::OpenView(int field, int kind) {
  const int id = PersonId(field);
  // Nothing happens without a person in the field, without a view manager, or when the kind cannot
  // be created.
  if (id > 0 && ViewManager() && ViewKindCreatable(kind)) ViewManager()->OpenView(kind, this, id);
}

void TVerwandtschaft::detailInfoDblClick(int position) {
  const QString text = detailInfo->toPlainText();
  // The word's start, and from one character before it.
  QTextCursor word(detailInfo->document());
  // A position outside the text is clamped to its ends before the cursor moves.
  word.setPosition(std::clamp(position, 0, static_cast<int>(text.size())));
  word.movePosition(QTextCursor::StartOfWord);
  // The split starts one character before the word. For a word starting at 8, the left part is
  // text[0,7) and the right part begins at text[7]; a word at 0 gives an empty left part.
  const int from = std::max(0, word.position() - 1);
  const int id = PersonIdAtWord(FromQ(text.left(from)), FromQ(text.mid(from)));
  if (id > 0 && ViewManager() && ViewKindCreatable(vkPersonData)) ViewManager()->OpenView(vkPersonData, this, id);
}

// Double-clicks on either field or on the detail text are consumed here; every other event goes on
// to the base class.
bool TVerwandtschaft::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonDblClick) {
    if (watched == selPerson1 || watched == selPerson2) {
      const int field = watched == selPerson1 ? 0 : 1;
      Guarded([&] { OpenView(field, vkPersonData); });
      return true;
    }
    if (watched == detailInfo->viewport()) {
      // The mouse position is in viewport coordinates, which is what cursorForPosition takes.
      const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
      const int position = detailInfo->cursorForPosition(at).position();
      Guarded([&] { detailInfoDblClick(position); });
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

// --- the calculation ------------------------------------------------------------------------

bool TVerwandtschaft::Running() const { return run_->Running(); }

void TVerwandtschaft::calculateBtnClick() {
  // A second click during a run, or one without a database, does nothing.
  if (Running() || !AhnenDB) return;
  calculateBtn->setEnabled(false);
  editNamesButton->setEnabled(false);
  // Run returns only once Calculate has finished or stopped; the steps after it restore the
  // buttons and carry out a close requested during the run.
  Guarded([this] { run_->Run([this] { Calculate(); }); });
  // The run's last status text is cleared once the run ends.
  message->clear();
  calculateBtn->setEnabled(ids_[0] > 0 && ids_[1] > 0);
  editNamesButton->setEnabled(true);
  // By now no run is going, so closeEvent accepts this close.
  if (closeAfterRun_) close();
}

void TVerwandtschaft::Calculate() {
  result->clear();
  detailInfo->clear();
  // Events run once so the cleared memos repaint before the search starts.
  run_->LetEventsRun();
  TRelationshipQuery query;
  query.person1 = ids_[0];
  query.person2 = ids_[1];
  // The labels are the fields' texts; with both ids set these are the persons' labels, not the
  // prompt text.
  query.label1 = FromQ(selPerson1->text());
  query.label2 = FromQ(selPerson2->text());
  // A checked box means blood relations only, so links through partners are off.
  query.withPartners = !nurBlutverwandteCheckbox->isChecked();
  TCalculatorRun run(*run_, message);
  const TRelationshipText text = FindRelationship(*AhnenDB, query, rules_, run);
  ShowLines(result, text.result);
  ShowLines(detailInfo, text.detail);
}

// --- rules --------------------------------------------------------------------------------

void TVerwandtschaft::LoadRelationNames() {
  // Unqualified LoadRelationNames would call this member again; the global function reads the
  // file.
  const TWaitCursor wait;
  // A file that cannot be read leaves no rules: the phrases show as built.
  rules_.clear();
  rules_ = ::LoadRelationNames();
}

void TVerwandtschaft::editNamesButtonClick() {
  TVerwandtschaftBezeichnungDlg dialog(this);
  // setMainForm fills the memo from the rules file; if that fails, the dialog is not shown.
  if (!Guarded([&] { dialog.setMainForm(this); })) return;
  ExecDialog(dialog);
}

// --- opening and closing ------------------------------------------------------------------

void TVerwandtschaft::closeEvent(QCloseEvent* event) {
  // The search lets events run; the window must outlive it.
  if (Running()) {
    run_->RequestStop();
    closeAfterRun_ = true;
    // The window stays open and is closed by calculateBtnClick once the stopped run returns.
    return event->ignore();
  }
  // The place is saved only on a close that goes through.
  SaveSubWindowPosition(this, kClassName);
  event->accept();
}

TVerwandtschaft* ShowVerwandtschaft(TViewManager& views) {
  // The window is made without a parent; the view manager places it in a sub-window of its own
  // size.
  auto* window = new TVerwandtschaft;
  QMdiSubWindow* sub = views.ShowWindow(window, window->size());
  RestoreSubWindowPosition(sub, kClassName);
  // The restored place is fitted into the MDI area afterwards, so a stored place that lies outside
  // still ends up visible.
  views.FitIntoArea(sub);
  return window;
}
