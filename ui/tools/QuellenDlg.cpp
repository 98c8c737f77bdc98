#include "ui/tools/QuellenDlg.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDrag>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QRadioButton>
#include <QShortcut>
#include <QShowEvent>
#include <QSplitter>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>
#include <algorithm>

#include "core/Host.h"
#include "db/AhnenDB.h"
#include "ui/base/Help.h"
#include "ui/base/ViewManager.h"
#include "ui/tools/SourceRegisterPanel.h"
#include "ui/widgets/ChangeSignals.h"
#include "ui/widgets/ControlBuilder.h"
#include "ui/widgets/ErrorGuard.h"
#include "ui/widgets/FormPosition.h"
#include "ui/widgets/PersonMime.h"
#include "ui/widgets/QtText.h"

namespace {

constexpr int kIdRole = Qt::UserRole;

// The tree: a right click selects its node; a person node dragged carries
// its person to views and lists.
class TSourceTreeWidget : public QTreeWidget {
 public:
  using QTreeWidget::QTreeWidget;

 protected:
  void mousePressEvent(QMouseEvent* e) override {
    if (e->button() == Qt::RightButton) {
      if (QTreeWidgetItem* item = itemAt(e->position().toPoint())) setCurrentItem(item);
      return;
    }
    QTreeWidget::mousePressEvent(e);
  }
  void startDrag(Qt::DropActions) override {
    QTreeWidgetItem* item = currentItem();
    const int id = item ? item->data(0, kIdRole).toInt() : 0;
    if (id <= 0) return;
    auto* drag = new QDrag(this);
    drag->setMimeData(PersonMime({id}).release());
    drag->exec(Qt::CopyAction | Qt::MoveAction | Qt::LinkAction, Qt::CopyAction);
  }
};

}  // namespace

TQuellenDlg::TQuellenDlg(QWidget* parent) : TSuchenDlg(parent) {
  // A tool window stays above the main window and goes with it.
  setWindowFlags(Qt::Tool);
  setObjectName(QStringLiteral("QuellenDlg"));
  setWindowTitle(QStringLiteral("Quellenliste"));
  SetHelpContext(this, kHelpSources);
  resize(900, 600);

  auto* group = Named(new QGroupBox(QStringLiteral("Quelleneinschränkung"), this), "QuellenEinschraenkung");
  allPersons_ = Named(new QRadioButton(QStringLiteral("Alle &Personen"), group), "AllePersonenRb");
  selectedPersons_ = Named(new QRadioButton(QStringLiteral("&Nur ausgewählte Personen"), group), "NurAusgewaehlteRb");
  allPersons_->setChecked(true);
  QPushButton* selection = Button(group, "PersonenauswahlBtn", "&Personenauswahl anzeigen");
  auto* groupLayout = new QGridLayout(group);
  groupLayout->addWidget(allPersons_, 0, 0);
  groupLayout->addWidget(selectedPersons_, 1, 0);
  groupLayout->addWidget(selection, 1, 1, Qt::AlignRight);

  filter_ = Named(new QLineEdit(this), "Quellenfilter");
  filter_->setToolTip(QStringLiteral("Nur Quelllen diesenText beinhaltend werden anzeigt"));
  auto* filterLabel = new QLabel(QStringLiteral("Quellentextfilter:"), this);
  filterLabel->setBuddy(filter_);

  QPushButton* show = Button(this, "AnzeigenBtn", "&Anzeigen");
  show->setDefault(true);
  show->setAutoDefault(true);
  QPushButton* expand = Button(this, "AufklappenBtn", "A&ufklappen");
  QPushButton* collapse = Button(this, "ZuklappenBtn", "&Zuklappen");

  tree_ = Named(new TSourceTreeWidget(this), "quellenTree");
  tree_->setHeaderHidden(true);
  tree_->setIndentation(25);
  tree_->setSelectionMode(QAbstractItemView::SingleSelection);
  tree_->setSelectionBehavior(QAbstractItemView::SelectRows);
  tree_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tree_->setDragEnabled(true);
  tree_->setDragDropMode(QAbstractItemView::DragOnly);
  tree_->setContextMenuPolicy(Qt::CustomContextMenu);
  // Long captions scroll rather than being cut short.
  tree_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  tree_->header()->setStretchLastSection(false);

  auto* filterRow = new QHBoxLayout;
  filterRow->addWidget(filterLabel);
  filterRow->addWidget(filter_, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(show);
  buttons->addWidget(expand);
  buttons->addWidget(collapse);
  buttons->addStretch(1);
  auto* treeSide = new QWidget(this);
  auto* layout = new QVBoxLayout(treeSide);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(group);
  layout->addLayout(filterRow);
  layout->addLayout(buttons);
  layout->addWidget(tree_, 1);
  register_ = new TSourceRegisterPanel(this);
  register_->openPerson = [this](int id) {
    if (TViewManager* views = ViewManager(); views && AhnenDB) views->OpenView(vkPersonData, this, id);
  };
  auto* splitter = Named(new QSplitter(Qt::Horizontal, this), "QuellenSplitter");
  splitter->addWidget(treeSide);
  splitter->addWidget(register_);
  splitter->setChildrenCollapsible(false);
  auto* outer = new QVBoxLayout(this);
  outer->addWidget(splitter);

  menu_ = new QMenu(this);
  menu_->setObjectName(QStringLiteral("QuellenPopup"));
  const auto add = [this](const char* text, const char* name, QKeyCombination key, std::function<void()> run) {
    QAction* a = menu_->addAction(QString::fromUtf8(text));
    a->setObjectName(QString::fromLatin1(name));
    a->setShortcut(QKeySequence(key));
    // The keys work in the window, not only in the open menu.
    a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(a);
    connect(a, &QAction::triggered, this, [run = std::move(run)] { Guarded(run); });
  };
  add("&Personendaten", "PopupPersonendaten", Qt::CTRL | Qt::Key_D, [this] { OpenSelected(vkPersonData); });
  add("&Vorfahrenbaum", "PopupVorfahrenbaum", Qt::CTRL | Qt::Key_O, [this] { OpenSelected(vkVorfahren); });
  add("&Nachkommenbaum", "PopupNachkommenbaum", Qt::CTRL | Qt::Key_K, [this] { OpenSelected(vkNachfahren); });
  add("&Ahnengrafik", "PopupAhnengrafik", Qt::CTRL | Qt::Key_G, [this] { OpenSelected(vkGraph); });
  add("Als Favorit markieren", "PopupFavorit", Qt::CTRL | Qt::Key_M, [this] { MarkSelectedAsFavourite(); });
  connect(menu_, &QMenu::aboutToShow, this, &TQuellenDlg::UpdateMenu);
  connect(tree_, &QTreeWidget::currentItemChanged, this, &TQuellenDlg::UpdateMenu);
  connect(tree_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
    // A source node chooses its record: the title is the node at the top.
    if (!item || item->data(0, kIdRole).toInt() > 0) return;
    while (item->parent()) item = item->parent();
    register_->SelectTitle(FromQ(item->text(0)));
  });
  connect(tree_, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { menu_->popup(tree_->viewport()->mapToGlobal(at)); });
  connect(tree_, &QTreeWidget::itemDoubleClicked, this, [this] { Guarded([this] { OpenSelected(vkPersonData); }); });

  connect(show, &QPushButton::clicked, this, [this] { Guarded([this] { ShowSources(); }); });
  // "&Anzeigen" is the default: Return in the window runs it.
  for (QKeySequence key : {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)}) {
    auto* run = new QShortcut(key, this, show, &QPushButton::click, Qt::WidgetWithChildrenShortcut);
    run->setObjectName(QStringLiteral("AnzeigenShortcut"));
  }
  connect(expand, &QPushButton::clicked, tree_, &QTreeWidget::expandAll);
  connect(collapse, &QPushButton::clicked, tree_, &QTreeWidget::collapseAll);
  connect(selection, &QPushButton::clicked, this, [this] { Guarded([this] { ShowSelection(); }); });
  connect(&ChangeSignals(), &TChangeSignals::personDeleted, this, &TQuellenDlg::PersonDeleted);
  connect(&ChangeSignals(), &TChangeSignals::personChanged, this, &TQuellenDlg::PersonChanged);
  UpdateMenu();
  RestoreFormPosition(this);
}

TQuellenDlg::~TQuellenDlg() { SaveFormPosition(this); }

void TQuellenDlg::ShowSources() {
  tree_->clear();
  if (!AhnenDB) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  struct TCursorBack {
    ~TCursorBack() { QApplication::restoreOverrideCursor(); }
  } back;
  TSourceQuery query;
  query.onlySelected = selectedPersons_->isChecked();
  query.filter = FromQ(filter_->text());
  const std::vector<TSourceNode> roots = BuildSourceTree(*AhnenDB, query);
  register_->Refresh();
  tree_->setUpdatesEnabled(false);
  AddNodes(nullptr, roots);
  tree_->expandAll();
  tree_->setUpdatesEnabled(true);
  UpdateMenu();
}

void TQuellenDlg::AddNodes(QTreeWidgetItem* parent, const std::vector<TSourceNode>& nodes) {
  for (const TSourceNode& node : nodes) {
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree_);
    item->setText(0, ToQ(node.text));
    item->setData(0, kIdRole, node.personId);
    // Only persons can be dragged.
    if (node.personId <= 0) item->setFlags(item->flags() & ~Qt::ItemIsDragEnabled);
    AddNodes(item, node.children);
  }
}

void TQuellenDlg::Clear() {
  tree_->clear();
  register_->Clear();
  UpdateMenu();
}

void TQuellenDlg::ShowSelection() {
  selectedPersons_->setChecked(true);
  if (TViewManager* views = ViewManager()) views->ShowSelectedPersons();
}

int TQuellenDlg::SelectedId() const {
  const QList<QTreeWidgetItem*> selected = tree_->selectedItems();
  return selected.isEmpty() ? 0 : selected.front()->data(0, kIdRole).toInt();
}

void TQuellenDlg::UpdateMenu() {
  const bool any = !tree_->selectedItems().isEmpty();
  for (QAction* a : menu_->actions()) a->setEnabled(any);
}

void TQuellenDlg::OpenSelected(int kind) {
  const int id = SelectedId();
  TViewManager* views = ViewManager();
  if (id <= 0 || !views || !AhnenDB || !ViewKindCreatable(kind)) return;
  views->OpenView(kind, this, id);
}

void TQuellenDlg::MarkSelectedAsFavourite() {
  const int id = SelectedId();
  if (id > 0 && AhnenDB)
    if (TViewManager* views = ViewManager()) views->MarkAsFavourite(id);
}

std::unique_ptr<TPerson> TQuellenDlg::GetSelectedPerson() {
  const int id = SelectedId();
  if (id <= 0 || !AhnenDB) return nullptr;
  auto person = AhnenDB->getPerson(id);
  return person && person->Id > 0 ? std::move(person) : nullptr;
}

std::vector<std::unique_ptr<TPerson>> TQuellenDlg::GetSelectedPersons() {
  std::vector<std::unique_ptr<TPerson>> persons;
  if (auto person = GetSelectedPerson()) persons.push_back(std::move(person));
  return persons;
}

void TQuellenDlg::PersonDeleted(int id) {
  // Ids are used again: a node of the deleted person must not open another.
  QList<QTreeWidgetItem*> gone;
  for (QTreeWidgetItemIterator it(tree_); *it; ++it)
    if ((*it)->data(0, kIdRole).toInt() == id) gone << *it;
  qDeleteAll(gone);
  UpdateMenu();
}

void TQuellenDlg::PersonChanged(int id) {
  // The caption follows the person; its sources count from the next "&Anzeigen".
  QString caption;
  for (QTreeWidgetItemIterator it(tree_); *it; ++it) {
    if ((*it)->data(0, kIdRole).toInt() != id) continue;
    if (caption.isEmpty()) {
      auto person = AhnenDB ? AhnenDB->getPerson(id) : nullptr;
      if (!person || person->Id <= 0) return;
      caption = ToQ(person->listText());
    }
    (*it)->setText(0, caption);
  }
}

bool TQuellenDlg::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate) {
    if (TViewManager* views = ViewManager()) views->ViewActivated(this, SelectedId() > 0);
  } else if (e->type() == QEvent::WindowDeactivate) {
    if (TViewManager* views = ViewManager()) views->ViewDeactivated(this);
  }
  return TSuchenDlg::event(e);
}

void TQuellenDlg::showEvent(QShowEvent* e) {
  // Never placed before (nothing stored): beside the main window's menus,
  // not over them.
  if (!placed_ && pos().isNull() && parentWidget()) {
    const QRect frame = parentWidget()->geometry();
    move(std::max(frame.left(), frame.right() - width() - 16), frame.top() + 90);
  }
  placed_ = true;
  TSuchenDlg::showEvent(e);
}

void TQuellenDlg::closeEvent(QCloseEvent* e) { CloseByHiding(e); }
