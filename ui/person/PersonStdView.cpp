/*
 * Builds the person data view and runs its life from opening to closing. The constructor lays the
 * header and seven tabs into a scroll area, adds the view to a static list that OpenViews
 * searches, and picks the start page while no person is shown yet. ChangePerson swaps the record,
 * clears the per-page loaded flags and fills only the current page; loadTabData fills any other
 * page the first time its tab is shown. An edit in the header enables the save button, and that
 * enabled state is the one mark of unsaved changes that ChangePerson, closeEvent and the save
 * shortcut test.
 */
#include "ui/person/PersonStdView.h"

#include <QAction>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "core/Configuration.h"
#include "db/AhnenDB.h"
#include "ui/base/Help.h"
#include "ui/base/ViewManager.h"
#include "ui/person/FieldWidths.h"
#include "ui/person/MediaPlayerPanel.h"
#include "ui/person/PersonStdViewPrivate.h"
#include "ui/widgets/ControlBuilder.h"
#include "ui/widgets/FormPosition.h"
#include "ui/widgets/QtText.h"
#include "ui/widgets/RComboBox.h"
#include "ui/widgets/RControls.h"
#include "ui/widgets/RDatum.h"
#include "ui/widgets/RDatumZusatz.h"
#include "ui/widgets/REdit.h"
#include "ui/widgets/RImage.h"

namespace {

// Wide enough for a double surname with a particle (about 32 characters).
constexpr QSize kFirstSize(800, 560);

// A function-local static, made on first use. It holds raw pointers, so each view must take itself
// out again, as the destructor does.
std::vector<TPersonStdView*>& Registry() {
  static std::vector<TPersonStdView*> views;
  return views;
}

// The setting counts the pages without "Zusätze", which it cannot choose.
int StartPage() {
  const int setting = Config ? Config->StandardPersonenRegister : 0;
  // Example: a setting of 5, one past ppMedia, means the free-form page (tab 6), because the
  // setting skips tab 5; 7, -1 or no Config fall back to the person page.
  if (setting >= ppPerson && setting <= ppMedia) return setting;
  if (setting == ppMedia + 1) return ppDiverses;
  return ppPerson;
}

// A small padlock: the marker of a view that offers no editing.
QPixmap ReadOnlyMarker() {
  // A 20 by 20 transparent pixmap: the arc is the shackle, the two lines its legs, the filled
  // rounded rectangle the body. drawArc counts angles in sixteenths of a degree, so 180 * 16 is
  // the upper half circle.
  QPixmap pm(20, 20);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(120, 30, 30), 2));
  p.drawArc(QRectF(5, 2, 10, 11), 0, 180 * 16);
  p.drawLine(QPointF(5, 7.5), QPointF(5, 10));
  p.drawLine(QPointF(15, 7.5), QPointF(15, 10));
  p.setBrush(QColor(170, 40, 40));
  p.drawRoundedRect(QRectF(3, 9, 14, 10), 2, 2);
  return pm;
}

}  // namespace

void RegisterPersonStdView() {
  // Each request for the person data kind makes a new view without a parent.
  RegisterViewFactory(vkPersonData, [] { return new TPersonStdView; });
}

TPersonStdView::TPersonStdView(QWidget* parent) : TAhnenView(parent) {
  setObjectName(QStringLiteral("PersonStdView"));
  setWindowTitle(QStringLiteral("Person"));
  SetHelpContext(this, kHelpPersonData);
  setAcceptDrops(true);
  // The destructor removes it again, so OpenViews only meets views that still exist.
  Registry().push_back(this);

  // Everything scrolls inside the view: a view made smaller than its
  // controls need (tiled beside five others) keeps them whole and apart.
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  ViewScroll = new QScrollArea(this);
  ViewScroll->setObjectName(QStringLiteral("ViewScroll"));
  ViewScroll->setFrameShape(QFrame::NoFrame);
  // The content follows the viewport's size; scroll bars appear only when the view is smaller than
  // the content's minimum size.
  ViewScroll->setWidgetResizable(true);
  auto* content = new QWidget;
  content->setObjectName(QStringLiteral("ViewContent"));
  auto* layout = new QVBoxLayout(content);
  layout->setContentsMargins(6, 6, 6, 6);
  auto* header = new QWidget(content);
  header->setObjectName(QStringLiteral("Header"));
  BuildHeader(header);
  layout->addWidget(header);

  BuildRelativeCommands();
  PageControl = new QTabWidget(this);
  PageControl->setObjectName(QStringLiteral("PageControl"));
  // Tabs must be added in the order of TPersonPage: setTabToolTip, StartPage and loadTabData all
  // use the enum values as tab indexes.
  PageControl->addTab(BuildPersonPage(), QStringLiteral("Person"));
  PageControl->addTab(BuildDetailsPage(), QStringLiteral("Details"));
  PageControl->addTab(BuildEhePage(), QStringLiteral("Ehe"));
  PageControl->setTabToolTip(ppEhe, QStringLiteral("Ehedaten"));
  PageControl->addTab(BuildElternKinderPage(), QStringLiteral("Eltern-Kinder"));
  PageControl->addTab(BuildMediaPage(), QStringLiteral("Multimedia"));
  PageControl->setTabToolTip(ppMedia, QStringLiteral("Mit rechter Maustaste Mediadateien einfügen."));
  PageControl->addTab(BuildZusaetzePage(), QStringLiteral("Zusätze"));
  PageControl->addTab(BuildDiversesPage(), ToQ(Config ? Config->DiversesTitel : std::string("Diverses")));
  // The tab bar's events reach this view's eventFilter.
  PageControl->tabBar()->installEventFilter(this);
  layout->addWidget(PageControl, 1);
  ViewScroll->setWidget(content);
  outer->addWidget(ViewScroll);
  BuildContextMenu();

  auto* save = new QAction(QStringLiteral("Speichern"), this);
  save->setObjectName(QStringLiteral("SaveMenu"));
  save->setShortcut(QKeySequence::Save);
  save->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  // Without unsaved changes the shortcut does nothing. The WidgetWithChildrenShortcut context ties
  // the key to the view holding the focus, so several open views do not share one shortcut.
  connect(save, &QAction::triggered, this, [this] {
    if (SaveBtn->isEnabled()) SaveBtnClick();
  });
  addAction(save);
  auto* close = new QAction(QStringLiteral("Schliessen"), this);
  close->setObjectName(QStringLiteral("CloseMenu"));
  close->setShortcut(QKeySequence(Qt::Key_F4));
  close->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  connect(close, &QAction::triggered, this, &TPersonStdView::CloseBtnClick);
  addAction(close);

  // The order counts: field widths first, then the first size, and a stored size from
  // RestoreViewSize last, overriding both.
  LimitToFieldWidths(this);
  resize(kFirstSize);
  RestoreViewSize(this);
  // SetReadOnly returns early when nothing changes, so ApplyReadOnly only runs here if the setting
  // asks for read-only.
  if (Config && Config->NurLesen) SetReadOnly(true);
  {
    // The guard raises the loading count, so signals sent while the tab changes do not count as
    // edits.
    TLoadingGuard loading(this);
    PageControl->setCurrentIndex(StartPage());
  }
  // Connected only after the start page is set, so setCurrentIndex above does not call
  // loadTabData; without a person loadTabData would return anyway, and ChangePerson loads the
  // current page itself.
  connect(PageControl, &QTabWidget::currentChanged, this, [this](int page) { loadTabData(page); });
}

TPersonStdView::~TPersonStdView() {
  auto& views = Registry();
  // Erase-remove takes out every entry of this view.
  views.erase(std::remove(views.begin(), views.end(), this), views.end());
  // The rows' widgets belong to the scroll area, which goes first otherwise.
  diverseRows_.Clear();
}

std::vector<TPersonStdView*> TPersonStdView::OpenViews(int personId) {
  std::vector<TPersonStdView*> found;
  // Person ids start at 1; zero or a negative id gives an empty list.
  if (personId <= 0) return found;
  // Views that are being deleted are skipped.
  for (TPersonStdView* v : Registry())
    if (!v->deleting_ && v->GetPersonId() == personId) found.push_back(v);
  return found;
}

void TPersonStdView::BuildHeader(QWidget* host) {
  using namespace pview;
  auto* grid = new QGridLayout(host);
  grid->setContentsMargins(0, 0, 0, 0);
  Vorname = Combo(host, "Vorname", THelperList::FirstNames, true);
  Nachname = Combo(host, "Nachname", THelperList::Surnames, true);
  GeburtDat = Datum(host, "GeburtDat");
  // The bounds are asked for when the date is checked, so they follow the other life dates as they
  // stand then.
  GeburtDat->SetYearBounds([this] { return YearBoundsFor(TDateRole::Birth); });
  TodDat = Datum(host, "TodDat");
  TodDat->SetYearBounds([this] { return YearBoundsFor(TDateRole::Death); });
  Ort = Combo(host, "Ort", THelperList::Places, true);
  Mann = new TRRadioButton(QStringLiteral("M"), host);
  Mann->setObjectName(QStringLiteral("Mann"));
  Frau = new TRRadioButton(QStringLiteral("W"), host);
  Frau->setObjectName(QStringLiteral("Frau"));
  Id = new QLabel(host);
  Id->setObjectName(QStringLiteral("Id"));
  Id->setTextInteractionFlags(Qt::TextSelectableByMouse);

  // The labels stand in one column; each row shares out its own width, so
  // that the dates below do not narrow the names. Surnames with a second
  // name or a particle are the longest texts here and get the larger share.
  grid->addWidget(LabelFor(host, QStringLiteral("Vorname:"), Vorname), 0, 0);
  auto* names = new QHBoxLayout;
  // The stretch factors 2 and 3 share the row's spare width between the first name and the
  // surname: 100 spare pixels give about 40 and 60.
  names->addWidget(Vorname, 2);
  names->addWidget(LabelFor(host, QStringLiteral("Nachname (bei Geburt):"), Nachname));
  names->addWidget(Nachname, 3);
  grid->addLayout(names, 0, 1);
  grid->addWidget(LabelFor(host, QStringLiteral("Geburtsdatum:"), GeburtDat), 1, 0);
  auto* dates = new QHBoxLayout;
  dates->addWidget(GeburtDat);
  dates->addWidget(LabelFor(host, QStringLiteral("Todesdatum:"), TodDat));
  dates->addWidget(TodDat);
  dates->addSpacing(12);
  dates->addWidget(Mann);
  dates->addWidget(Frau);
  dates->addStretch();
  dates->addWidget(Id);
  grid->addLayout(dates, 1, 1);
  grid->addWidget(LabelFor(host, QStringLiteral("Lebensort:"), Ort), 2, 0);
  grid->addWidget(Ort, 2, 1);
  grid->setColumnStretch(1, 1);

  auto* buttons = new QVBoxLayout;
  auto* drag = new TPersonDragButton(host);
  // The id is asked for when a drag starts, so the handle carries whichever person is shown then.
  drag->personId = [this] { return GetPersonId(); };
  PersonBtn = drag;
  PersonBtn->setObjectName(QStringLiteral("PersonBtn"));
  PersonBtn->setToolTip(QStringLiteral("Person ziehen und ablegen..."));
  PersonBtn->setIcon(style()->standardIcon(QStyle::SP_FileIcon));
  PersonBtn->setIconSize(QSize(24, 24));
  // Stays disabled until ChangePerson loads a person.
  PersonBtn->setEnabled(false);
  SaveBtn = Button(host, "SaveBtn", "&Speichern");
  SaveBtn->setEnabled(false);
  CloseBtn = Button(host, "CloseBtn", "Sc&hliessen");
  CloseBtn->setToolTip(QStringLiteral("Schliessen über Taste F4"));
  UndoBtn = Button(host, "UndoBtn", "Rückgängig");
  UndoBtn->setToolTip(QStringLiteral("Rückgängig: Speichern"));
  UndoBtn->setEnabled(false);
  roImage = new QLabel(host);
  roImage->setObjectName(QStringLiteral("roImage"));
  roImage->setPixmap(ReadOnlyMarker());
  roImage->setToolTip(QStringLiteral("Nur lesen"));
  roImage->hide();
  auto* top = new QHBoxLayout;
  top->addWidget(roImage);
  top->addStretch();
  top->addWidget(PersonBtn);
  buttons->addLayout(top);
  buttons->addWidget(SaveBtn);
  buttons->addWidget(CloseBtn);
  buttons->addWidget(UndoBtn);
  buttons->addStretch();
  // The button column spans the header's three rows in column 2.
  grid->addLayout(buttons, 0, 2, 3, 1);

  for (TListCombo* c : {Vorname, Nachname, Ort})
    connect(c, &QComboBox::editTextChanged, this, &TPersonStdView::PersonFieldChanged);
  for (TRDatum* d : {GeburtDat, TodDat}) {
    // Both the date's own change signal and plain typing go to the same handler, so either marks
    // the person changed.
    connect(d, &TRDatum::DatumChanged, this, &TPersonStdView::PersonFieldChanged);
    connect(d, &QLineEdit::textEdited, this, &TPersonStdView::PersonFieldChanged);
  }
  connect(Mann, &QAbstractButton::clicked, this, [this] { SexClicked(0); });
  connect(Frau, &QAbstractButton::clicked, this, [this] { SexClicked(1); });
  connect(SaveBtn, &QPushButton::clicked, this, [this] { SaveBtnClick(); });
  connect(CloseBtn, &QPushButton::clicked, this, &TPersonStdView::CloseBtnClick);
  connect(UndoBtn, &QPushButton::clicked, this, &TPersonStdView::UndoSaveClick);
}

// --- person ------------------------------------------------------------------

TPersonDetail* TPersonStdView::Detail() const { return static_cast<TPersonDetail*>(person_.get()); }

// Reads the stored record by id again, not the fields as typed; without a person or database it
// gives an empty TPerson.
std::unique_ptr<TPerson> TPersonStdView::GetPerson() {
  if (!person_ || !AhnenDB) return std::make_unique<TPerson>();
  return AhnenDB->getPersonDetail(person_->Id);
}

void TPersonStdView::setPerson(std::unique_ptr<TPerson> person) { ChangePerson(std::move(person)); }

bool TPersonStdView::ChangePerson(std::unique_ptr<TPerson> person) {
  if (!person || !AhnenDB) return false;
  if (person->Id < 1) {
    ShowErrorBox("PersonStdViewM: setPerson(): aPerson.Id<=0");
    return false;
  }
  // An enabled save button means unsaved changes. Cancel, or Yes with a failed save, keeps the old
  // person shown.
  if (SaveBtn->isEnabled()) {
    const PromptAnswer a = Prompter().Ask(PromptKind::Warning,
                                          "Daten wurden geändert und noch nicht gespeichert.\n\n"
                                          "Wollen Sie sie vor dem Personenwechsel speichern?",
                                          PromptButtons::YesNoCancel);
    if (a == PromptAnswer::Cancel) return false;
    if (a == PromptAnswer::Yes && !SaveBtnClick()) return false;
  }
  std::unique_ptr<TPersonDetail> detail;
  // Guarded reports the error itself; false here leaves the old person in place.
  if (!Guarded([&] { detail = AhnenDB->getPersonDetail(person->Id); })) return false;
  if (detail->Id < 1) {
    ShowErrorBox("PersonStdViewM: setPerson(): aPerson.Id<=0");
    return false;
  }
  MediaPlayer->Stop();
  // The unsaved new person is dropped unless it is the person being shown again: a new person with
  // id 12 survives ChangePerson to 12.
  if (newRelative_.id != detail->Id) DropUnsavedNewPerson();
  // An undo belongs to the person it was saved for.
  if (!person_ || person_->Id != detail->Id) lastSave_ = {};
  person_ = std::move(detail);
  PersonBtn->setEnabled(true);
  SaveBtn->setEnabled(false);
  CloseBtn->setEnabled(true);
  // Every page is marked unloaded; only the current one is filled below, the others when their tab
  // is shown.
  loaded_.fill(false);
  ClearDiverseRows();
  shownMarriage_ = -1;
  activeList_ = nullptr;
  ShowHeader();
  UpdateCaption();
  UpdateUndo();
  loadTabData(CurrentPage());
  return true;
}

void TPersonStdView::loadTabData(int page) {
  if (!person_) return;
  // Checked before loaded_ is indexed, as the array holds ppCount entries.
  if (page < 0 || page >= ppCount) {
    ShowErrorBox("PersonStdViewM: loadTabData: ungültiger PageIndex");
    return;
  }
  // A filled page is not read again until ChangePerson or a save clears the flags.
  if (loaded_[page]) return;
  Guarded([&] {
    // Inside the guard, filling the controls does not reach PersonFieldChanged as an edit.
    TLoadingGuard loading(this);
    switch (page) {
      case ppPerson: LoadPersonPage(); break;
      case ppDetails: LoadDetailsPage(); break;
      case ppEhe: LoadEhePage(); break;
      case ppElternKinder: LoadElternKinderPage(); break;
      case ppMedia: LoadMediaPage(); break;
      case ppZusaetze: break;  // nothing of it is stored
      case ppDiverses: LoadDiversesPage(); break;
    }
    // If a loader throws, this line is skipped and the page stays unloaded, so the next call tries
    // it again.
    loaded_[page] = true;
  });
}

void TPersonStdView::UpdateCaption() {
  if (!person_) return;
  // The caption follows the header as typed, before it is saved.
  TPerson shown = *person_;
  shown.Vorname = pview::Cut(Vorname, Vorname->Text());
  shown.Nachname = pview::Cut(Nachname, Nachname->Text());
  shown.Famname = pview::Cut(Famname, Famname->Text());
  shown.Geburt = GeburtDat->Datum();
  shown.Tod = TodDat->Datum();
  shown.Ort = pview::Cut(Ort, Ort->Text());
  setWindowTitle(CaptionPrefix() + ToQ(shown.listText()));
}

std::string TPersonStdView::Caption() const { return person_ ? person_->listText() : std::string(); }

int TPersonStdView::CurrentPage() const { return PageControl->currentIndex(); }

// --- changes and saving -------------------------------------------------------

bool TPersonStdView::HasUnsavedChanges() const { return SaveBtn->isEnabled(); }

void TPersonStdView::EnableSave() { SaveBtn->setEnabled(true); }

void TPersonStdView::PersonFieldChanged() {
  // Changes made while loading or in read-only mode do not count.
  if (IgnoreChanges() || !person_) return;
  // viewFlag tells SaveBtnClick to copy the header and person pages into the record.
  Detail()->viewFlag = true;
  EnableSave();
  UpdateCaption();
}

bool TPersonStdView::CommitFocusedDate() {
  // A date still being typed is applied first; one that cannot be applied stops the save.
  for (TRDatum* d : findChildren<TRDatum*>())
    if (d->InEntryMode() && !d->ApplyEntry()) return false;
  return true;
}

bool TPersonStdView::SaveBtnClick() {
  // Nothing is written without a person, in read-only mode or without a database.
  if (!person_ || ReadOnly() || !AhnenDB) return false;
  if (!CommitFocusedDate()) return false;
  TPersonDetail& d = *Detail();
  return Guarded([&] {
    if (d.viewFlag) {
      CopyHeaderToRecord();
      CopyPersonPagesToRecord();
    }
    // Marriage fields are copied back only when the partners have been read.
    if (d.partnersLoaded()) CopyMarriageBack();
    std::vector<TDiverseRowEdit> rows = DiverseRowEdits();
    // The store takes the citations the view holds; a failed save gives them back.
    const std::vector<TGivenCitations> personCitations = d.Citations;
    // Each partner with citations, paired with a copy of its list, so a failed save can restore
    // them.
    std::vector<std::pair<TPartner*, std::vector<TGivenCitations>>> marriageCitations;
    if (d.partnersLoaded())
      for (const auto& p : d.partners())
        if (!p->Citations.empty()) marriageCitations.emplace_back(p.get(), p->Citations);
    // lastSave_ changes only when the save succeeds. A database error restores the citation lists
    // and is thrown again with a note appended; Guarded shows it once and the method returns
    // false, leaving the window as typed.
    try {
      lastSave_ = SavePersonForUndo(*AhnenDB, d, rows);
    } catch (const EDatabaseError& e) {
      d.Citations = personCitations;
      for (auto& [partner, citations] : marriageCitations) partner->Citations = citations;
      // Nothing of the save is stored; what the user typed is still here.
      throw EDatabaseError(std::string(e.what()) +
                               " Die Person wurde nicht gespeichert; Ihre Eingaben stehen noch im "
                               "Fenster.",
                           e.Detail(), e.Code());
    }
    // Undoing this save makes a new person unsaved again.
    savedNewRelative_ = std::exchange(newRelative_, {});
    // Runs after newRelative_ is cleared, so the chain can shrink once no view holds an unsaved
    // new person.
    PruneChain();
    TakeDiverseRowEdits(rows);
    SaveBtn->setEnabled(false);
    // Every page is read again from what was stored.
    loaded_.fill(false);
    ShowHeader();
    UpdateCaption();
    UpdateUndo();
    loadTabData(CurrentPage());
  });
}

// close() goes through closeEvent, which asks about unsaved changes.
void TPersonStdView::CloseBtnClick() { close(); }

void TPersonStdView::closeEvent(QCloseEvent* event) {
  // A view that is being deleted closes without asking.
  if (!deleting_ && SaveBtn->isEnabled()) {
    const PromptAnswer a = Prompter().Ask(PromptKind::Warning,
                                          "Daten von Formular \"" + FromQ(windowTitle()) +
                                              "\" wurden geändert und noch nicht gespeichert.\n\n"
                                              "Wollen Sie sie vor dem Schliessen speichern?",
                                          PromptButtons::YesNoCancel);
    // Cancel, or Yes where the save fails, keeps the window open.
    if (a == PromptAnswer::Cancel || (a == PromptAnswer::Yes && !SaveBtnClick())) {
      event->ignore();
      return;
    }
  }
  MediaPlayer->Stop();
  // A new person never saved goes with the window.
  DropUnsavedNewPerson();
  event->accept();
}

void TPersonStdView::DropUnsavedNewPerson() {
  // The exchange clears newRelative_ first, so a second call finds id 0 and does nothing.
  const TNewRelative made = std::exchange(newRelative_, {});
  if (made.id <= 0 || !AhnenDB) return;
  // Its own view does not follow the deletion: it is leaving the person.
  const bool wasDeleting = std::exchange(deleting_, true);
  Guarded([&] {
    // If the discard refuses, the chain stays as it is.
    if (!DiscardUnsavedNewRelative(*AhnenDB, made, Chain())) return;
    // Its id is free again: nothing of the chain may name it any more.
    TNewPersonChain& chain = Chain();
    chain.erase(std::remove_if(chain.begin(), chain.end(), [&](const TNewRelative& m) { return m.id == made.id; }),
                chain.end());
  });
  deleting_ = wasDeleting;
  PruneChain();
}

// At least 800 by 560 in each direction, whatever the base class asks for.
QSize TPersonStdView::sizeHint() const { return TAhnenView::sizeHint().expandedTo(kFirstSize); }

void TPersonStdView::resizeEvent(QResizeEvent* event) {
  TAhnenView::resizeEvent(event);
  // A view not yet shown, like the resize in the constructor, does not overwrite the stored
  // position.
  if (isVisible()) SaveFormPosition(this);
}

// --- read-only ------------------------------------------------------------------

void TPersonStdView::SetReadOnly(bool readOnly) {
  // Setting the same state again does nothing.
  if (readOnly == ReadOnly()) return;
  TAhnenView::SetReadOnly(readOnly);
  ApplyReadOnly();
}

void TPersonStdView::ApplyReadOnly() {
  const bool ro = ReadOnly();
  // Widgets with the alwaysReadOnly property keep their own state.
  const auto fixed = [](QWidget* w) { return w->property("alwaysReadOnly").toBool(); };
  for (TRDatum* d : findChildren<TRDatum*>())
    if (!fixed(d)) d->SetReadOnly(ro);
  for (QLineEdit* e : findChildren<QLineEdit*>()) {
    // Combo boxes and date fields rule their own edit fields.
    if (qobject_cast<QComboBox*>(e->parentWidget()) || qobject_cast<TRDatum*>(e) || fixed(e)) continue;
    e->setReadOnly(ro);
  }
  for (TRComboBox* c : findChildren<TRComboBox*>())
    if (!fixed(c)) c->SetReadOnly(ro);
  for (QPlainTextEdit* t : findChildren<QPlainTextEdit*>())
    if (!fixed(t)) t->setReadOnly(ro);
  // Check boxes, radio buttons and buttons follow the mode without the property check.
  for (TRCheckBox* c : findChildren<TRCheckBox*>()) c->SetReadOnly(ro);
  for (TRRadioButton* r : findChildren<TRRadioButton*>()) r->SetReadOnly(ro);
  for (TRButton* b : findChildren<TRButton*>()) b->SetReadOnly(ro);
  roImage->setVisible(ro);
  UpdateUndo();
  // Read-only disables saving and hides the media move buttons; turned off, ShowMedia sets the
  // media controls again for the current row, but only if the media page has been filled.
  if (ro) {
    SaveBtn->setEnabled(false);
    mediaAufBtn->hide();
    mediaAbBtn->hide();
  } else if (loaded_[ppMedia]) {
    ShowMedia(MediaGrid->currentRow());
  }
}
