// The selection window's controls, their defaults and enabling rules, the
// list and the one window of the program.
#include "ui/search/SelectedPersons.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "core/Configuration.h"
#include "core/Host.h"
#include "db/AhnenDB.h"
#include "db/PersonSelection.h"
#include "db/SelectionList.h"
#include "ui/base/Help.h"
#include "ui/base/ViewManager.h"
#include "ui/widgets/ChangeSignals.h"
#include "ui/widgets/ControlBuilder.h"
#include "ui/widgets/ErrorGuard.h"
#include "ui/widgets/FormPosition.h"
#include "ui/widgets/QtText.h"
#include "ui/widgets/RDatum.h"
#include "ui/widgets/RunControl.h"
#include "ui/widgets/SelectionControls.h"
#include "ui/widgets/SelectionListModel.h"
#include "ui/widgets/SelectionListView.h"

namespace {

// Holds the one window made by ShowSelectionWindow. QPointer turns null once the window is
// destroyed, so the checks below never touch a freed window.
QPointer<TSelectedPersons> current;

// Key under which the sub window's position is saved and restored.
constexpr const char* kClassName = "TSelectedPersons";

// The main window's toggle command and tool button show whether a selection
// window is open.
void ShowToggleState(bool open) {
  // Searches every top-level widget, because the toggle actions are found only by object name.
  // Actions of those names that are not checkable are left alone.
  for (QWidget* top : QApplication::topLevelWidgets()) {
    for (const char* name : {"AusgewaehltePersonenItem", "SpeedButtonAuswahlAction"})
      if (auto* a = top->findChild<QAction*>(QString::fromLatin1(name)); a && a->isCheckable()) a->setChecked(open);
  }
}

}  // namespace

// A hidden window counts as absent, so a closed window that still exists is neither refreshed nor
// brought back; ShowSelectionWindow then makes a new one.
TSelectedPersons* SelectionWindow() {
  if (!current || current->isHidden()) return nullptr;
  return current;
}

TSelectedPersons* ShowSelectionWindow(TViewManager& views) {
  // An open window is brought to the front instead of being duplicated; if no sub window wraps it,
  // it is just returned.
  if (TSelectedPersons* open = SelectionWindow()) {
    if (QMdiSubWindow* sub = views.SubWindowOf(open)) {
      views.BringToFront(sub);
    }
    return open;
  }
  auto* window = new TSelectedPersons;
  // Remembered at once, so later calls reach this window instead of making another.
  current = window;
  QMdiSubWindow* sub = views.AddWindow(window);
  // Sized to its hint first; a saved position, if there is one, is applied after that.
  sub->resize(sub->sizeHint());
  RestoreSubWindowPosition(sub, kClassName);
  // Turns the sub window's state changes into FormActivate and FormDeactivate calls, each made
  // only on the change where the active flag flips. Further state changes while the window stays
  // active call neither.
  QObject::connect(sub, &QMdiSubWindow::windowStateChanged, window,
                   [window](Qt::WindowStates before, Qt::WindowStates now) {
                     if (now.testFlag(Qt::WindowActive) && !before.testFlag(Qt::WindowActive)) window->FormActivate();
                     if (before.testFlag(Qt::WindowActive) && !now.testFlag(Qt::WindowActive)) window->FormDeactivate();
                   });
  sub->show();
  views.FitIntoArea(sub);
  views.PlaceBesideToolWindows(sub);
  views.BringToFront(sub);
  // Filled right after showing, then the toggle command is checked.
  window->RefreshList();
  ShowToggleState(true);
  return window;
}

TSelectedPersons::TSelectedPersons(QWidget* parent) : TSuchenDlg(parent) {
  setObjectName(QStringLiteral("SelectedPersons"));
  setWindowTitle(QStringLiteral("Personenauswahl"));
  SetHelpContext(this, kHelpSelection);
  // The controls must exist before the menu and the connections, which refer to them.
  BuildControls();
  BuildPopupMenu();
  Connect();
  // The defaults of a new window.
  DatumNach->SetDatum(kNoDate);
  DatumVor->SetDatum(kNoDate);
  DateAttr->setCurrentIndex(0);
  SuchAttr->setCurrentIndex(tfNachname);
  probandenSortierung->setCurrentIndex(0);
  // With no traversal checked, UpdateButtons disables add and remove. The ancestor and descendant
  // choices stay off until a start person with a positive id is set.
  UpdateButtons();
  ShowInfo();
  // A deletion anywhere in the program takes the person off this list without a new traversal.
  connect(&ChangeSignals(), &TChangeSignals::personDeleted, this, &TSelectedPersons::PersonDeleted);
}

// The toggle was released when the window closed; a window freed with the
// main window has nothing to tell.
TSelectedPersons::~TSelectedPersons() = default;

// --- controls ----------------------------------------------------------------------------

void TSelectedPersons::BuildControls() {
  auto* layout = new QVBoxLayout(this);
  Explanation =
      Named(new QLabel(ToQ("Die Liste ausgewählter Personen können Sie beim GEDCOM-Export, beim Erzeugen von \n"
                           "Ortsfamilienbüchern und beim HTML/Web-Export verwenden."),
                       this),
            "Explanation");
  layout->addWidget(Explanation);

  auto* columns = new QHBoxLayout;
  layout->addLayout(columns, 1);

  auto* left = new QVBoxLayout;
  columns->addLayout(left, 1);
  // The view shows PersonList, a model of person ids; the code here maps the view's rows to ids
  // through that model.
  PersonListBox = Named(new TSelectionListView(this), "PersonListBox");
  PersonList = new TSelectionListModel(this);
  PersonListBox->setModel(PersonList);
  PersonListBox->setToolTip(ToQ("Diese Personen wurden bereits ausgewählt"));
  PersonListBox->setMinimumWidth(380);
  // A custom menu, so UpdatePopupMenu can set the enabling just before the popup shows.
  PersonListBox->setContextMenuPolicy(Qt::CustomContextMenu);
  left->addWidget(PersonListBox, 1);
  auto* listRow = new QHBoxLayout;
  removePerson = Button(this, "removePerson", "Ausschliesse&n");
  probandenSortierung = Named(new QComboBox(this), "probandenSortierung");
  for (const char* name : kSelectionOrderNames) probandenSortierung->addItem(ToQ(name));
  SortBtn = Button(this, "SortBtn", "&Sortieren");
  listRow->addWidget(removePerson);
  listRow->addStretch(1);
  listRow->addWidget(probandenSortierung);
  listRow->addWidget(SortBtn);
  left->addLayout(listRow);
  auto* infoRow = new QHBoxLayout;
  info = Named(new QLineEdit(this), "info");
  info->setReadOnly(true);
  info->setFocusPolicy(Qt::NoFocus);
  // Room for the count of a large database.
  info->setMinimumWidth(info->fontMetrics().horizontalAdvance(QStringLiteral("000000 Person(en) ausgewählt.")) + 16);
  saveBtn = Button(this, "saveBtn", "Anzeige a&ktualisieren");
  // The run control supplies the progress bar and the stop button; refreshes run under it, and
  // closeEvent refuses to close while it runs.
  run_ = new TRunControl(this);
  progressBar = Named(run_->Bar(), "progressBar");
  progressBar->setMaximumWidth(120);
  stopButton = Named(run_->CancelButton(), "stopButton");
  stopButton->setText(QStringLiteral("Stopp"));
  infoRow->addWidget(info, 1);
  infoRow->addWidget(progressBar);
  infoRow->addWidget(stopButton);
  infoRow->addWidget(saveBtn);
  left->addLayout(infoRow);

  auto* right = new QVBoxLayout;
  columns->addLayout(right);
  right->addWidget(BuildTraversalGroup());
  right->addWidget(BuildFileGroup());
  right->addStretch(1);
  auto* closeRow = new QHBoxLayout;
  closeButton = Button(this, "closeButton", "&Schliessen");
  closeRow->addStretch(1);
  closeRow->addWidget(closeButton);
  right->addLayout(closeRow);
}

QWidget* TSelectedPersons::BuildTraversalGroup() {
  auto* group = Named(new QGroupBox(ToQ("Personen zu Auswahl hinzufügen oder ausschliessen"), this), "TraversalGroup");
  auto* grid = new QGridLayout(group);
  int row = 0;
  traversals_ = new QButtonGroup(this);
  // Each radio joins traversals_, so only one traversal can be checked, and it takes a full row of
  // four columns. row advances with each call, so the order of calls is the order on screen.
  const auto radio = [&](const char* text, const char* name) {
    auto* r = Named(new QRadioButton(ToQ(text), group), name);
    traversals_->addButton(r);
    grid->addWidget(r, row++, 0, 1, 4);
    return r;
  };
  AllPersons = radio("Alle Personen", "AllPersons");
  VorfahrenChbx = radio("Vorfahren von ... (inkl. Startperson)", "VorfahrenChbx");
  NachkommenChbx = radio("Nachkommen von ... (inkl. Startperson)", "NachkommenChbx");
  selPerson = Named(new TStartPersonEdit(group), "selPerson");
  selPerson->setText(ToQ("(Bitte Startperson bestimmen)"));
  grid->addWidget(selPerson, row++, 0, 1, 4);
  grid->addWidget(new QLabel(ToQ("Max. Anzahl Generationen:"), group), row, 0, 1, 2);
  Gen = Named(new QSpinBox(group), "Gen");
  Gen->setRange(0, 999);
  Gen->setValue(99);
  grid->addWidget(Gen, row++, 2);
  partners = radio("(Ehe-)Partner bereits ausgewählter Personen", "partners");
  children = radio("Kinder bereits ausgewählter Personen", "children");
  parents = radio("Eltern bereits ausgewählter Personen", "parents");

  auto* line = new QFrame(group);
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);
  grid->addWidget(line, row++, 0, 1, 4);
  male = Named(new QCheckBox(ToQ("Männlich"), group), "male");
  female = Named(new QCheckBox(ToQ("Weiblich"), group), "female");
  withoutChildren = Named(new QCheckBox(ToQ("Ist kinderlos"), group), "withoutChildren");
  WithChildren = Named(new QCheckBox(ToQ("Hat Kinder"), group), "WithChildren");
  for (QCheckBox* c : {male, female, withoutChildren, WithChildren}) c->setChecked(true);
  grid->addWidget(male, row, 0);
  grid->addWidget(female, row++, 1);
  grid->addWidget(withoutChildren, row, 0);
  grid->addWidget(WithChildren, row++, 1);

  grid->addWidget(new QLabel(ToQ("Text:"), group), row, 0);
  auto* textRow = new QHBoxLayout;
  Suchtext = Named(new QLineEdit(group), "Suchtext");
  Button1 = Button(group, "Button1", "x");
  Button1->setToolTip(ToQ("Textfilter zurücksetzen"));
  Button1->setFixedWidth(28);
  textRow->addWidget(Suchtext, 1);
  textRow->addWidget(Button1);
  grid->addLayout(textRow, row++, 1, 1, 3);
  grid->addWidget(new QLabel(ToQ("im Feld:"), group), row, 0);
  SuchAttr = Named(new QComboBox(group), "SuchAttr");
  SuchAttr->setMaxVisibleItems(21);
  for (const char* name : kTextFieldNames) SuchAttr->addItem(ToQ(name));
  grid->addWidget(SuchAttr, row++, 1, 1, 3);
  auto* compare = Named(new QGroupBox(ToQ("Was wird verglichen?"), group), "vergleichArtGroup");
  auto* compareRow = new QHBoxLayout(compare);
  vergleichArt = new QButtonGroup(this);
  vergleichArt->setObjectName(QStringLiteral("vergleichArt"));
  // Button ids 0, 1 and 2 follow the order of these texts. Request casts the checked id to
  // TTextCompare, so this order must match that enum.
  const char* compareTexts[] = {"Ganzes Wort", "Wortanfang", "Wortteil"};
  const char* compareNames[] = {"GanzesWort", "Wortanfang", "Wortteil"};
  for (int i = 0; i < 3; ++i) {
    auto* r = Named(new QRadioButton(ToQ(compareTexts[i]), compare), compareNames[i]);
    vergleichArt->addButton(r, i);
    compareRow->addWidget(r);
  }
  // Whole word is the default here, while TMatchModeBox in the print windows starts at the word
  // beginning.
  vergleichArt->button(0)->setChecked(true);
  grid->addWidget(compare, row++, 0, 1, 4);

  grid->addWidget(new QLabel(ToQ("Gilt für Feld:"), group), row, 0);
  // Request reads index 1 as burial or death and any other index as birth or baptism, so the item
  // order matters.
  DateAttr = Named(new QComboBox(group), "DateAttr");
  DateAttr->addItem(ToQ("Geburt oder Taufe"));
  DateAttr->addItem(ToQ("Bestattung oder Tod"));
  grid->addWidget(DateAttr, row++, 1, 1, 3);
  auto* dateRow = new QHBoxLayout;
  DatumNach = Named(new TRDatum(group), "DatumNach");
  DatumVor = Named(new TRDatum(group), "DatumVor");
  cancelDateFilter = Button(group, "cancelDateFilter", "x");
  cancelDateFilter->setToolTip(ToQ("Datumseinschränkung aufheben"));
  cancelDateFilter->setFixedWidth(28);
  dateRow->addWidget(DatumNach, 1);
  dateRow->addWidget(new QLabel(ToQ("Bis"), group));
  dateRow->addWidget(DatumVor, 1);
  dateRow->addWidget(cancelDateFilter);
  grid->addWidget(new QLabel(ToQ("Von"), group), row, 0);
  grid->addLayout(dateRow, row++, 1, 1, 3);

  auto* buttons = new QHBoxLayout;
  add = Button(group, "add", "&Hinzufügen");
  remove = Button(group, "remove", "&Ausschliessen");
  buttons->addStretch(1);
  buttons->addWidget(add);
  buttons->addWidget(remove);
  grid->addLayout(buttons, row++, 0, 1, 4);
  // Column 3 takes the spare width, so the text and date rows, which span columns 1 to 3, grow
  // with the window.
  grid->setColumnStretch(3, 1);
  return group;
}

QWidget* TSelectedPersons::BuildFileGroup() {
  auto* group = Named(new QGroupBox(ToQ("Personenauswahl in Datei"), this), "FileGroup");
  auto* grid = new QGridLayout(group);
  SaveButton = Button(group, "SaveButton", "&Speichern ...");
  ReadButton = Button(group, "ReadButton", "&Einlesen ...");
  AddButton = Button(group, "AddButton", "&Hinzufügen ...");
  SubtractButton = Button(group, "SubtractButton", "&Ausschliessen...");
  grid->addWidget(SaveButton, 0, 0);
  grid->addWidget(ReadButton, 0, 1);
  grid->addWidget(AddButton, 1, 0);
  grid->addWidget(SubtractButton, 1, 1);
  return group;
}

void TSelectedPersons::BuildPopupMenu() {
  popup_ = Named(new QMenu(this), "PopupMenu1");
  struct Item {
    const char* text;
    QKeyCombination key;
    int kind;
  };
  // Each kind is used as an index into viewActions_, so every kind must be a valid index there.
  const Item items[] = {{"&Personendaten", Qt::CTRL | Qt::Key_D, vkPersonData},
                        {"&Vorfahrenbaum", Qt::CTRL | Qt::Key_O, vkVorfahren},
                        {"&Nachkommenbaum", Qt::CTRL | Qt::Key_K, vkNachfahren},
                        {"Ahnen&grafik", Qt::CTRL | Qt::Key_G, vkGraph}};
  // Each action is added to the window as well as to the menu, so its shortcut works without the
  // menu being open.
  const auto command = [this](QAction* a, const QKeySequence& key) {
    a->setShortcut(key);
    // The keys work while the window has the focus; the main window's own
    // view commands are off then (they belong to views).
    a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(a);
    return a;
  };
  for (const Item& item : items) {
    const int kind = item.kind;
    QAction* a = command(popup_->addAction(ToQ(item.text)), QKeySequence(item.key));
    connect(a, &QAction::triggered, this, [this, kind] { Guarded([this, kind] { OpenViews(kind); }); });
    viewActions_[static_cast<std::size_t>(kind)] = a;
  }
  popup_->addSeparator();
  selectAllAction_ = command(popup_->addAction(ToQ("Alle selektieren")), QKeySequence(Qt::CTRL | Qt::Key_A));
  connect(selectAllAction_, &QAction::triggered, this, &TSelectedPersons::SelectAllEntries);
  favouriteAction_ = command(popup_->addAction(ToQ("Als Favorit markieren")), QKeySequence(Qt::CTRL | Qt::Key_M));
  connect(favouriteAction_, &QAction::triggered, this, [this] { Guarded([this] { MarkAsFavourites(); }); });
  popup_->addSeparator();
  deleteAction_ = popup_->addAction(ToQ("Personen aus Datenbank löschen"));
  connect(deleteAction_, &QAction::triggered, this, [this] { Guarded([this] { DeleteFromDatabase(); }); });
  // Names are given by index, so kind 0 gets the first name and so on. This order must match the
  // numbers of the vk kinds, not the order of the menu.
  const char* names[] = {"NachkommenbaumItem", "VorfahrenbaumItem", "PersonendatenItem", "AhnengrafikItem"};
  for (std::size_t kind = 0; kind < viewActions_.size(); ++kind) viewActions_[kind]->setObjectName(ToQ(names[kind]));
  selectAllAction_->setObjectName(QStringLiteral("AlleSelektierenItem"));
  favouriteAction_->setObjectName(QStringLiteral("FavoritItem"));
  deleteAction_->setObjectName(QStringLiteral("LoeschenItem"));
}

void TSelectedPersons::Connect() {
  // Any traversal click enables add; remove is enabled only for the traversals that are not
  // partners, children or parents.
  connect(traversals_, &QButtonGroup::buttonClicked, this, &TSelectedPersons::TraversalClicked);
  connect(add, &QPushButton::clicked, this, &TSelectedPersons::AddClick);
  connect(remove, &QPushButton::clicked, this, &TSelectedPersons::RemoveClick);
  connect(removePerson, &QPushButton::clicked, this, &TSelectedPersons::RemovePersonClick);
  // Sorting and refreshing both rebuild the whole list; RefreshList reads the sort order from the
  // combo box.
  connect(SortBtn, &QPushButton::clicked, this, [this] { Guarded([this] { RefreshList(); }); });
  connect(saveBtn, &QPushButton::clicked, this, [this] { Guarded([this] { RefreshList(); }); });
  connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
  connect(SaveButton, &QPushButton::clicked, this, &TSelectedPersons::SaveButtonClick);
  connect(ReadButton, &QPushButton::clicked, this, &TSelectedPersons::ReadButtonClick);
  connect(AddButton, &QPushButton::clicked, this, &TSelectedPersons::AddButtonClick);
  connect(SubtractButton, &QPushButton::clicked, this, &TSelectedPersons::SubtractButtonClick);
  connect(cancelDateFilter, &QPushButton::clicked, this, [this] {
    DatumNach->SetDatum(kNoDate);
    DatumVor->SetDatum(kNoDate);
  });
  connect(Button1, &QPushButton::clicked, Suchtext, &QLineEdit::clear);
  connect(PersonListBox->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          &TSelectedPersons::UpdateButtons);
  // The id is taken from the clicked row before Guarded runs. The person data view opens only when
  // there is a view manager and that kind of view can be created.
  connect(PersonListBox, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
    const int id = PersonList->IdAt(index.row());
    Guarded([this, id] {
      if (ViewManager() && ViewKindCreatable(vkPersonData)) ViewManager()->OpenView(vkPersonData, this, id);
    });
  });
  connect(PersonListBox, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    // The menu's enabling is refreshed just before each popup rather than kept current.
    UpdatePopupMenu();
    popup_->popup(PersonListBox->viewport()->mapToGlobal(at));
  });
  // The list and the start person edit share one acceptance test; only the handling of the drop
  // differs.
  PersonListBox->accepts = [this](const QMimeData* data, QWidget* source) { return AcceptsPersons(data, source); };
  PersonListBox->dropped = [this](const QMimeData* data, QWidget* source) {
    Guarded([&] { DropOnList(data, source); });
  };
  selPerson->accepts = PersonListBox->accepts;
  selPerson->dropped = [this](const QMimeData* data, QWidget* source) {
    Guarded([&] { DropOnStartPerson(data, source); });
  };
}

// --- enabling ------------------------------------------------------------------------------

void TSelectedPersons::TraversalClicked(QAbstractButton* button) {
  // Partners, children and parents of the listed persons can only be added; every other traversal
  // can also exclude.
  add->setEnabled(true);
  remove->setEnabled(button != partners && button != children && button != parents);
}

void TSelectedPersons::UpdateButtons() {
  removePerson->setEnabled(PersonListBox->selectionModel()->hasSelection());
  // Only a positive id counts as a start person; zero or a negative id means none.
  const bool start = startPersonId_ > 0;
  VorfahrenChbx->setEnabled(start);
  NachkommenChbx->setEnabled(start);
  // Only turns add and remove off; turning them on is left to TraversalClicked, so a checked
  // traversal keeps the state its click gave it.
  if (!traversals_->checkedButton()) {
    add->setEnabled(false);
    remove->setEnabled(false);
  }
}

void TSelectedPersons::UpdatePopupMenu() {
  removePerson->setEnabled(true);
  // Each view entry follows whether that kind of view can be created at the moment.
  for (std::size_t kind = 0; kind < viewActions_.size(); ++kind)
    viewActions_[kind]->setEnabled(ViewKindCreatable(static_cast<int>(kind)));
  // The views do not change a read-only database; neither does this list.
  deleteAction_->setEnabled(Config && !Config->NurLesen);
}

// Activation checks the enabling again, since the start person or the marking may have changed in
// the meantime.
void TSelectedPersons::FormActivate() { UpdateButtons(); }

void TSelectedPersons::FormDeactivate() { Log("TSuchenDlg-FormDeactivate"); }

void TSelectedPersons::ShowInfo() { info->setText(ToQ(SelectionInfoText())); }

// --- the list ---------------------------------------------------------------------------------

void TSelectedPersons::RefreshList() {
  // A second refresh while one runs is dropped, because the run control lets events run during a
  // refresh.
  if (run_->Running()) return;
  std::vector<int> ids;
  bool stopped = false;
  if (AhnenDB) {
    // A negative index, as when nothing is current, falls back to the first order.
    const auto order = static_cast<TSelectionOrder>(std::max(0, probandenSortierung->currentIndex()));
    run_->Run([&] {
      try {
        // A stop is caught so that the old list stays. Without a database the ids stay empty and
        // the list is cleared.
        ids = SelectionListIds(*AhnenDB, order, *run_);
      } catch (const TSelectionListStopped&) {
        stopped = true;
      }
    });
  }
  if (!stopped) PersonList->SetIds(std::move(ids));
  UpdateButtons();
  ShowInfo();
}

void TSelectedPersons::PersonDeleted(int id) {
  PersonList->RemoveId(id);
  UpdateButtons();
  ShowInfo();
}

std::vector<int> TSelectedPersons::MarkedIds() const {
  std::vector<int> ids;
  // The marked rows, mapped to ids through the model, in the order MarkedRows gives.
  for (int row : PersonListBox->MarkedRows()) ids.push_back(PersonList->IdAt(row));
  return ids;
}

std::vector<int> TSelectedPersons::ListedIds() const { return PersonList->Ids(); }

std::unique_ptr<TPerson> TSelectedPersons::GetSelectedPerson() {
  const std::vector<int> marked = MarkedIds();
  if (marked.empty() || !AhnenDB) return nullptr;
  // The focused row wins when it is itself marked; otherwise the first id from MarkedIds is used.
  // For example, with rows 2 and 5 marked and the focus on row 5, row 5's person is returned; with
  // the focus on unmarked row 3, the first of MarkedIds is.
  const QModelIndex focused = PersonListBox->currentIndex();
  const bool focusedMarked = focused.isValid() && PersonListBox->selectionModel()->isSelected(focused);
  const int id = focusedMarked ? PersonList->IdAt(focused.row()) : marked.front();
  auto person = AhnenDB->getPerson(id);
  // An Id of zero or less means the database has no such person, and null is returned.
  if (person->Id <= 0) return nullptr;
  return person;
}

std::vector<std::unique_ptr<TPerson>> TSelectedPersons::GetSelectedPersons() {
  std::vector<std::unique_ptr<TPerson>> persons;
  if (!AhnenDB) return persons;
  // Ids without a person in the database are skipped, so the result can be shorter than the
  // marking.
  for (int id : MarkedIds())
    if (auto p = AhnenDB->getPerson(id); p->Id > 0) persons.push_back(std::move(p));
  return persons;
}

TSelectionRequest TSelectedPersons::Request() const {
  TSelectionRequest r;
  // The first checked button decides, in the order of the window.
  const std::pair<QRadioButton*, TTraversal> order[] = {
      {AllPersons, TTraversal::All},          {NachkommenChbx, TTraversal::Nachkommen},
      {VorfahrenChbx, TTraversal::Vorfahren}, {partners, TTraversal::Partners},
      {children, TTraversal::Children},       {parents, TTraversal::Parents}};
  // With no traversal checked, r.traversal keeps the default of TSelectionRequest.
  for (const auto& [button, traversal] : order) {
    if (button->isChecked()) {
      r.traversal = traversal;
      break;
    }
  }
  r.generations = Gen->value();
  r.startPersonId = startPersonId_;
  // The ids currently listed go with every request, whatever the traversal.
  r.listed = ListedIds();
  TSelectionFilter& f = r.filter;
  f.male = male->isChecked();
  f.female = female->isChecked();
  f.withoutChildren = withoutChildren->isChecked();
  f.withChildren = WithChildren->isChecked();
  f.text = FromQ(Suchtext->text());
  f.textField = SuchAttr->currentIndex();
  // With no button checked, the id is -1, which becomes 0, whole word.
  f.compare = static_cast<TTextCompare>(std::max(0, vergleichArt->checkedId()));
  f.dateField = DateAttr->currentIndex() == 1 ? TDateField::BestattungOderTod : TDateField::GeburtOderTaufe;
  f.von = DatumNach->Datum();
  f.bis = DatumVor->Datum();
  return r;
}

// --- closing ------------------------------------------------------------------------------------

void TSelectedPersons::closeEvent(QCloseEvent* event) {
  // A traversal lets events run; the window must outlive it.
  if (run_->Running()) return event->ignore();
  // The position is saved only for an accepted close.
  SaveSubWindowPosition(this, kClassName);
  event->accept();
  // Only the tracked window clears the toggle, so closing an older window does not clear the state
  // of a newer one.
  if (current == this) ShowToggleState(false);
}
