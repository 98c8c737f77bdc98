/*
 * Builds the base print window around a list printer chosen by name: the person list with its
 * model, take and exclude buttons, a context menu of views, the job buttons and a page range.
 * Entries come from drops, the search window, the selection and the active view. AddPersons
 * filters them through the database and the listed_ bitmap so each id appears once, and every
 * change ends in UpdateButtons. Deletion and change signals keep entries and captions in step with
 * the database, and a close is ignored while RequestStop reports a job.
 */
#include "ui/print/DruckListe.h"
#include "ui/base/Help.h"
#include "ui/base/PersonDrop.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "core/Configuration.h"
#include "core/Errors.h"
#include "db/AhnenDB.h"
#include "db/PersonScan.h"
#include "db/PersonSelection.h"
#include "print/ListPrinter.h"
#include "print/ListPrinters.h"
#include "ui/base/AhnenView.h"
#include "ui/base/ToolWindow.h"
#include "ui/base/ViewManager.h"
#include "ui/widgets/ChangeSignals.h"
#include "ui/widgets/ControlBuilder.h"
#include "ui/widgets/ErrorGuard.h"
#include "ui/widgets/QtText.h"
#include "ui/widgets/RunControl.h"
#include "ui/widgets/SelectionListModel.h"
#include "ui/widgets/SelectionListView.h"

namespace {
// Upper bound of both page spin boxes.
constexpr int kMaxPage = 99999;
}  // namespace

TDruckListe::TDruckListe(const std::string& listName, QWidget* parent)
    : QWidget(parent), list_(MakeListPrinter(listName, *AhnenDB, *Config)) {
  if (!list_) throw EOrvelin("Die Liste \"" + listName + "\" gibt es nicht.");
  // With WA_DeleteOnClose, Qt deletes the window once it is closed, which also destroys list_.
  setAttribute(Qt::WA_DeleteOnClose);
  BuildControls();
  BuildPopupMenu();
  // The person of the active view is the first entry.
  if (TViewManager* views = ViewManager())
    if (TAhnenView* view = views->ActiveView()) AddPerson(view->GetPersonId());
  // Calls made from a constructor reach the TDruckListe versions, not derived overrides, so
  // subclasses call UpdateButtons again.
  UpdateButtons();
  connect(&ChangeSignals(), &TChangeSignals::personDeleted, this, &TDruckListe::PersonDeleted);
  connect(&ChangeSignals(), &TChangeSignals::personChanged, this, &TDruckListe::PersonChanged);
}

// Defined here, where the forward-declared types are complete, so the unique_ptr members can
// delete them.
TDruckListe::~TDruckListe() = default;

void TDruckListe::BuildControls() {
  setObjectName(QStringLiteral("DruckListe"));
  setWindowTitle(ToQ(list_->Caption()));
  auto* layout = new QHBoxLayout(this);

  auto* left = new QVBoxLayout;
  // topArea_ is the first item of the left column, so controls subclasses add there appear above
  // the list.
  topArea_ = new QVBoxLayout;
  left->addLayout(topArea_);
  SrcLabel = Named(new QLabel(QStringLiteral("Ausgewählte Personen:"), this), "SrcLabel");
  left->addWidget(SrcLabel);
  PersonList = Named(new TSelectionListView(this), "PersonList");
  Entries = new TSelectionListModel(PersonList);
  PersonList->setModel(Entries);
  // The view asks these hooks during drag and drop; both are virtual, so subclasses can change
  // what is taken.
  PersonList->accepts = [this](const QMimeData* data, QWidget* source) { return AcceptsPersons(data, source); };
  PersonList->dropped = [this](const QMimeData* data, QWidget* source) { DropPersons(data, source); };
  PersonList->setContextMenuPolicy(Qt::CustomContextMenu);
  SrcLabel->setBuddy(PersonList);
  left->addWidget(PersonList, 1);
  // Whole lists at once, besides drops of a few.
  auto* take = new QHBoxLayout;
  SuchergebnisBtn = Button(this, "SuchergebnisBtn", "Suche&rgebnis übernehmen");
  SuchergebnisBtn->setToolTip(QStringLiteral("Alle Treffer des Suchfensters in die Liste übernehmen"));
  AuswahlBtn = Button(this, "AuswahlBtn", "Aus&wahl übernehmen");
  AuswahlBtn->setToolTip(QStringLiteral("Alle ausgewählten Personen in die Liste übernehmen"));
  take->addWidget(SuchergebnisBtn);
  take->addWidget(AuswahlBtn);
  take->addStretch(1);
  left->addLayout(take);
  run_ = new TRunControl(this);
  run_->Bar()->setObjectName(QStringLiteral("ProgressBar"));
  StoppBtn = run_->CancelButton();
  StoppBtn->setObjectName(QStringLiteral("StoppBtn"));
  StoppBtn->setText(QStringLiteral("Stopp"));
  auto* progress = new QHBoxLayout;
  progress->addWidget(run_->Bar(), 1);
  progress->addWidget(StoppBtn);
  left->addLayout(progress);
  layout->addLayout(left, 1);

  auto* buttons = new QVBoxLayout;
  DruckenBtn = Button(this, "DruckenBtn", "&Drucken");
  VorschauBtn = Button(this, "VorschauBtn", "&Vorschau");
  VorschauBtn->setDefault(true);
  DateiBtn = Button(this, "DateiBtn", "In &Textdatei...");
  PdfBtn = Button(this, "PdfBtn", "PDF...");
  PdfBtn->setToolTip(QStringLiteral("Die Liste als PDF-Datei speichern"));
  AusschliessenBtn = Button(this, "AusschliessenBtn", "Aussch&liessen");
  RButton1 = Button(this, "RButton1", "Drucker&einricht.");
  AbbrechenBtn = Button(this, "AbbrechenBtn", "&Abbrechen");
  for (QPushButton* b : {DruckenBtn, VorschauBtn, DateiBtn, PdfBtn}) buttons->addWidget(b);
  buttons->addSpacing(8);
  buttons->addWidget(AusschliessenBtn);
  buttons->addWidget(RButton1);

  DruckenGroup = Named(new QGroupBox(QStringLiteral("Drucken"), this), "DruckenGroup");
  auto* range = new QGridLayout(DruckenGroup);
  FromPage = Named(new QSpinBox(DruckenGroup), "FromPage");
  ToPage = Named(new QSpinBox(DruckenGroup), "ToPage");
  int row = 0;
  // Both spin boxes get the same range, tooltip and buddy label, one grid row each.
  for (auto [text, box] : {std::pair{"von Seite", FromPage}, std::pair{"bis Seite", ToPage}}) {
    // 0 is no limit; a negative number cannot be entered.
    box->setRange(0, kMaxPage);
    box->setToolTip(QStringLiteral("0: keine Grenze"));
    auto* label = new QLabel(QString::fromUtf8(text), DruckenGroup);
    label->setBuddy(box);
    range->addWidget(label, row, 0);
    range->addWidget(box, row, 1);
    ++row;
  }
  buttons->addWidget(DruckenGroup);
  buttons->addStretch(1);
  buttons->addWidget(HelpButton(this, list_->HelpTopic()));
  buttons->addWidget(AbbrechenBtn);
  layout->addLayout(buttons);

  connect(DruckenBtn, &QPushButton::clicked, this, [this] { Guarded([this] { DruckenClick(); }); });
  connect(VorschauBtn, &QPushButton::clicked, this, [this] { Guarded([this] { VorschauClick(); }); });
  connect(DateiBtn, &QPushButton::clicked, this, [this] { Guarded([this] { DateiClick(); }); });
  connect(PdfBtn, &QPushButton::clicked, this, [this] { Guarded([this] { PdfClick(); }); });
  connect(AusschliessenBtn, &QPushButton::clicked, this, &TDruckListe::AusschliessenClick);
  connect(SuchergebnisBtn, &QPushButton::clicked, this, [this] { Guarded([this] { SuchergebnisClick(); }); });
  connect(AuswahlBtn, &QPushButton::clicked, this, [this] { Guarded([this] { AuswahlClick(); }); });
  connect(RButton1, &QPushButton::clicked, this, [this] { Guarded([this] { DruckerEinrichtClick(); }); });
  // Abbrechen goes through close, so closeEvent can refuse while a job runs.
  connect(AbbrechenBtn, &QPushButton::clicked, this, &QWidget::close);
  connect(PersonList->selectionModel(), &QItemSelectionModel::selectionChanged, this, &TDruckListe::UpdateButtons);
  connect(PersonList, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
    const int id = Entries->IdAt(index.row());
    // Ids of 0 or below mark entries that are no person; they open nothing.
    if (id <= 0) return;  // an entry that is no person
    Guarded([id, this] {
      if (TViewManager* views = ViewManager()) views->OpenView(vkPersonData, this, id);
    });
  });
  connect(PersonList, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { popup_->popup(PersonList->viewport()->mapToGlobal(at)); });
  resize(660, 380);
}

void TDruckListe::BuildPopupMenu() {
  popup_ = Named(new QMenu(this), "PopupMenu1");
  struct Item {
    const char* text;
    const char* name;
    QKeySequence key;
    int kind;
  };
  const Item items[] = {{"&Personendaten", "PersonendatenItem", QKeySequence(Qt::CTRL | Qt::Key_D), vkPersonData},
                        {"&Vorfahrenbaum", "VorfahrenbaumItem", QKeySequence(Qt::CTRL | Qt::Key_O), vkVorfahren},
                        {"&Nachkommenbaum", "NachkommenbaumItem", QKeySequence(Qt::CTRL | Qt::Key_N), vkNachfahren},
                        {"Ahnen&grafik", "AhnengrafikItem", QKeySequence(), vkGraph}};
  for (const Item& item : items) {
    QAction* a = Named(popup_->addAction(QString::fromUtf8(item.text)), item.name);
    a->setShortcut(item.key);
    // The keys work while the window has the focus.
    a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(a);
    // kind is copied so each lambda keeps its own view kind.
    const int kind = item.kind;
    connect(a, &QAction::triggered, this, [this, kind] { Guarded([this, kind] { OpenViews(kind); }); });
    viewActions_.push_back(a);
  }
}

// --- the list ---------------------------------------------------------------------------------

void TDruckListe::AddPerson(int id) { AddPersons({id}); }

void TDruckListe::AddPersons(const std::vector<int>& ids) {
  // Without a database nothing can be checked, so nothing is added.
  if (!AhnenDB) return;
  std::vector<int> added;
  for (int id : ExistingPersons(*AhnenDB, ids)) {
    // Dragged in again, by several ways, a person is printed once.
    if (Listed(id)) continue;
    added.push_back(id);
    SetListed(id, true);
  }
  Entries->Append(added);
  UpdateButtons();
}

void TDruckListe::SuchergebnisClick() {
  // While a job runs, the list is left as is.
  if (!Running()) AddPersons(ShownSearchHits());
}

void TDruckListe::AuswahlClick() {
  if (!Running()) AddPersons(SelectedIds());
}

void TDruckListe::TakeActivePerson(int id) { AddPerson(id); }

void TDruckListe::ClearList() {
  // The model and listed_ are reset together so they stay in step.
  Entries->SetIds({});
  listed_.clear();
  UpdateButtons();
}

std::vector<int> TDruckListe::ListedIds() const { return Entries->Ids(); }

std::vector<int> TDruckListe::MarkedIds() const {
  std::vector<int> ids;
  // Marked rows are turned into ids in the order MarkedRows gives.
  for (int row : PersonList->MarkedRows()) ids.push_back(Entries->IdAt(row));
  return ids;
}

void TDruckListe::AusschliessenClick() {
  const std::vector<int> rows = PersonList->MarkedRows();
  // The ids are read and unmarked in listed_ while the rows still exist; the rows are removed
  // after.
  for (int row : rows) SetListed(Entries->IdAt(row), false);
  Entries->RemoveRows(rows);
  UpdateButtons();
}

bool TDruckListe::Listed(int id) const {
  // Ids beyond the bitmap's size count as not listed, so a lookup never needs to grow it.
  return id > 0 && static_cast<std::size_t>(id) < listed_.size() && listed_[static_cast<std::size_t>(id)];
}

void TDruckListe::SetListed(int id, bool listed) {
  if (id <= 0) return;
  // The bitmap grows only to list an id: id 40 on a size of 10 resizes it to 41, while unlisting
  // an id beyond the size returns without growing.
  if (static_cast<std::size_t>(id) >= listed_.size()) {
    if (!listed) return;
    listed_.resize(static_cast<std::size_t>(id) + 1);
  }
  listed_[static_cast<std::size_t>(id)] = listed;
}

void TDruckListe::OpenViews(int kind) {
  TViewManager* views = ViewManager();
  // Kinds whose views do not exist in this program yet do nothing.
  if (!views || !ViewKindCreatable(kind)) return;
  for (int id : MarkedIds()) views->OpenView(kind, this, id);
}

bool TDruckListe::AcceptsPersons(const QMimeData* data, QWidget* source) const {
  return !Running() && AhnenDB && CarriesPerson(data, source);
}

void TDruckListe::DropPersons(const QMimeData* data, QWidget* source) {
  // The drop repeats the accept test, so nothing is added while a job runs or without a database.
  if (!AcceptsPersons(data, source)) return;
  AddPersons(DroppedPersons(data, source, false));
}

void TDruckListe::PersonDeleted(int id) {
  // listed_ is cleared too, so the same id can be added again later.
  SetListed(id, false);
  Entries->RemoveId(id);
  UpdateButtons();
}

void TDruckListe::PersonChanged(int id) {
  // ForgetCaption drops the stored caption, so the new one is read when the row is shown.
  if (Listed(id)) Entries->ForgetCaption(id);
}

// Derived windows override this to add or force buttons of their own, as the address, calendar and
// empty-card windows do.
void TDruckListe::SetJobButtons(bool enabled) {
  for (QPushButton* b : {DruckenBtn, VorschauBtn, DateiBtn, PdfBtn}) b->setEnabled(enabled);
}

void TDruckListe::UpdateButtons() {
  // any means the list has entries; marked means some row is selected too. Exclude and the view
  // actions need a mark, the job buttons only entries.
  const bool any = Entries->Count() > 0;
  const bool marked = any && PersonList->selectionModel()->hasSelection();
  SetJobButtons(any);
  AusschliessenBtn->setEnabled(marked);
  // The take buttons need a database and no running job, whatever the list holds.
  for (QPushButton* b : {SuchergebnisBtn, AuswahlBtn}) b->setEnabled(!Running() && AhnenDB);
  for (QAction* a : viewActions_) a->setEnabled(marked);
}

bool TDruckListe::Running() const { return run_->Running(); }

void TDruckListe::closeEvent(QCloseEvent* event) {
  // A job lets events run; the window must outlive it.
  if (run_->RequestStop()) return event->ignore();
  event->accept();
}
