#include "ui/trees/AhnenTreeView.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>
#include <functional>

#include "core/Configuration.h"
#include "core/DateFormat.h"
#include "core/Prompter.h"
#include "db/AhnenDB.h"
#include "db/AhnenTree.h"
#include "ui/base/Help.h"
#include "ui/trees/SexIcons.h"
#include "ui/widgets/ControlBuilder.h"
#include "ui/widgets/ErrorGuard.h"
#include "ui/widgets/FormPosition.h"
#include "ui/widgets/PersonHeader.h"
#include "ui/widgets/QtText.h"

namespace {

constexpr int kIndent = 25;
constexpr int kIdRole = Qt::UserRole;

QTreeWidgetItem* NewItem(const TTreeNode& node) {
  auto* item = new QTreeWidgetItem;
  item->setText(0, ToQ(node.Caption));
  item->setData(0, kIdRole, node.Id);
  item->setIcon(0, SexIcon(node.Geschlecht));
  if (node.Repeated) {
    QFont f = item->font(0);
    f.setItalic(true);
    item->setFont(0, f);
  }
  return item;
}

void AddChildren(const TTreeNode& from, QTreeWidgetItem* to) {
  QList<QTreeWidgetItem*> items;
  items.reserve(static_cast<qsizetype>(from.Children.size()));
  for (const TTreeNode& child : from.Children) {
    QTreeWidgetItem* item = NewItem(child);
    AddChildren(child, item);
    items.append(item);
  }
  to->addChildren(items);
}

bool HasNode(const QTreeWidgetItem* item, int id) {
  if (item->data(0, kIdRole).toInt() == id) return true;
  for (int i = 0; i < item->childCount(); ++i)
    if (HasNode(item->child(i), id)) return true;
  return false;
}

struct TWaitCursor {
  TWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~TWaitCursor() { QApplication::restoreOverrideCursor(); }
};

}  // namespace

TAhnenTreeView::TAhnenTreeView(const QString& groupCaption, QWidget* parent) : TAhnenView(parent) {
  setAcceptDrops(true);
  auto* layout = new QVBoxLayout(this);
  SetHelpContext(this, kHelpTrees);
  layout->setContentsMargins(6, 6, 6, 6);

  auto* top = new QHBoxLayout;
  header_ = new TPersonHeader(groupCaption, this);
  top->addWidget(header_, 1);

  auto* buttons = new QVBoxLayout;
  StdButton1 = Button(this, "StdButton1", "&Aufklappen");
  StdButton2 = Button(this, "StdButton2", "&Zuklappen");
  RButton1 = Button(this, "RButton1", "&Schliessen");
  buttons->addWidget(StdButton1);
  buttons->addWidget(StdButton2);
  buttons->addWidget(RButton1);
  buttons->addStretch();
  top->addLayout(buttons);
  layout->addLayout(top);

  persTree = new QTreeWidget(this);
  persTree->setObjectName(QStringLiteral("persTree"));
  persTree->setHeaderHidden(true);
  persTree->setColumnCount(1);
  persTree->setIndentation(kIndent);
  persTree->setEditTriggers(QAbstractItemView::NoEditTriggers);
  persTree->setSelectionMode(QAbstractItemView::SingleSelection);
  persTree->setUniformRowHeights(true);
  // A double click opens the person; the buttons expand and collapse.
  persTree->setExpandsOnDoubleClick(false);
  // Long captions scroll sideways instead of being cut.
  persTree->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  persTree->header()->setStretchLastSection(false);
  persTree->setMouseTracking(true);
  persTree->viewport()->setAttribute(Qt::WA_Hover);
  persTree->setContextMenuPolicy(Qt::CustomContextMenu);
  persTree->viewport()->installEventFilter(this);
  persTree->installEventFilter(this);
  layout->addWidget(persTree, 1);

  connect(StdButton1, &QPushButton::clicked, this, &TAhnenTreeView::AufklappenClick);
  connect(StdButton2, &QPushButton::clicked, this, &TAhnenTreeView::ZuklappenClick);
  connect(RButton1, &QPushButton::clicked, this, &TAhnenTreeView::SchliessenClick);
  BuildContextMenu();

  resize(680, 560);
}

TAhnenTreeView::~TAhnenTreeView() = default;

int TAhnenTreeView::MaxGenerations() const { return Config ? Config->MaxBaumGenerationen : 20; }

std::unique_ptr<TPerson> TAhnenTreeView::GetPerson() {
  if (!AhnenDB) return std::make_unique<TPerson>();
  return AhnenDB->getPerson(GetPersonId());
}

int TAhnenTreeView::GetPersonId() const {
  if (const QTreeWidgetItem* item = persTree->currentItem(); item && item->isSelected())
    return item->data(0, kIdRole).toInt();
  if (const QTreeWidgetItem* root = persTree->topLevelItem(0)) return root->data(0, kIdRole).toInt();
  return 0;
}

bool TAhnenTreeView::ShowPerson(std::unique_ptr<TPerson> person) {
  if (!person || person->Id < 1) return false;
  person_ = std::move(person);
  UpdateCaption();
  ShowHeader();
  persTree->clear();
  count_ = 0;
  QTreeWidgetItem* root = NewItem(TreeNodeOf(*person_));
  {
    TWaitCursor wait;
    // Filled before it joins the tree: no item is laid out twice.
    AddBranch(*person_, root);
    persTree->addTopLevelItem(root);
    persTree->expandAll();
    persTree->scrollToTop();
  }
  persTree->setFocus();
  ShowCount();
  return true;
}

void TAhnenTreeView::AddNodes(const TTreeNode& from, QTreeWidgetItem* to, int count) {
  AddChildren(from, to);
  count_ += count;
}

void TAhnenTreeView::ShowHeader() { header_->Show(person_.get()); }

void TAhnenTreeView::PersonDeleted(int deleted) {
  if (!person_ || deleted <= 0) return;
  if (person_->Id == deleted) {
    close();
    return;
  }
  const QTreeWidgetItem* root = persTree->topLevelItem(0);
  if (!root || !HasNode(root, deleted) || !AhnenDB) return;
  // The deletion cleared the references to the person: the tree is built anew.
  ShowPerson(AhnenDB->getPerson(person_->Id));
}

void TAhnenTreeView::PersonChanged(int changed) {
  const QTreeWidgetItem* root = persTree->topLevelItem(0);
  if (!person_ || !root || !AhnenDB) return;
  Guarded([&] {
    const std::unique_ptr<TPerson> row = AhnenDB->getPerson(changed);
    // Its names, or its place: a parent of a node, or the child of one.
    const bool touches = HasNode(root, changed) || (row->Vater > 0 && HasNode(root, row->Vater)) ||
                         (row->Mutter > 0 && HasNode(root, row->Mutter));
    if (touches) ShowPerson(AhnenDB->getPerson(person_->Id));
  });
}

void TAhnenTreeView::DatabaseChanged() {
  if (!person_ || !AhnenDB) return;
  Guarded([&] { ShowPerson(AhnenDB->getPerson(person_->Id)); });
}

void TAhnenTreeView::AufklappenClick() {
  persTree->expandAll();
  persTree->scrollToTop();
}

void TAhnenTreeView::ZuklappenClick() { persTree->collapseAll(); }

void TAhnenTreeView::SchliessenClick() { close(); }

void TAhnenTreeView::RestoreSize() {
  RestoreViewSize(this);
  wanted_ = size();
}

void TAhnenTreeView::showEvent(QShowEvent* event) {
  TAhnenView::showEvent(event);
  if (shown_) return;
  shown_ = true;
  // The sub-window sizes itself by the size hint; the tree wants its own
  // (remembered) size, which the view manager then fits into the area.
  if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()); sub && wanted_.isValid())
    sub->resize(wanted_ + (sub->size() - size()));
}

void TAhnenTreeView::resizeEvent(QResizeEvent* event) {
  TAhnenView::resizeEvent(event);
  if (isVisible()) SaveFormPosition(this);
}
