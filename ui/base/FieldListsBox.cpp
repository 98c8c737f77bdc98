/*
 * Builds a widget that moves field numbers between an available list and a chosen list. The state
 * lives in lists_, a TPrintFieldLists, and both QListWidgets are only views rebuilt from it by
 * Fill. A click reads the marked rows of its source list and passes them to one TPrintFieldLists
 * operation. It then refills both lists, restores the focus row and marks that the operation
 * returned, and emits transferred(). Load replaces the state and refills, and every Fill also
 * resets the buttons from CanAdd and CanRemove.
 */
#include "ui/base/FieldListsBox.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "print/AttributeSet.h"
#include "ui/widgets/ControlBuilder.h"
#include "ui/widgets/QtText.h"

namespace {

// Object names are the caller's prefix joined with a fixed suffix, e.g. "x" and "Daten" give
// "xDaten".
QByteArray Name(const char* prefix, const char* suffix) { return QByteArray(prefix) + suffix; }

// Row indices of the selected items in ascending order; an empty list or no selection gives an
// empty vector.
std::vector<int> MarkedRows(const QListWidget* list) {
  std::vector<int> rows;
  for (int i = 0; i < list->count(); ++i)
    if (list->item(i)->isSelected()) rows.push_back(i);
  return rows;
}

// Each item shows the attribute's name and keeps its number under Qt::UserRole.
void Show(QListWidget* list, const std::vector<int>& numbers) {
  list->clear();
  for (int n : numbers) {
    auto* item = new QListWidgetItem(ToQ(AttributeName(n)), list);
    item->setData(Qt::UserRole, n);
  }
}

}  // namespace

TFieldListsBox::TFieldListsBox(const QString& label, const char* name, const std::vector<int>& offered,
                               TFieldAddRule rule, QWidget* parent)
    : QWidget(parent), lists_(offered, rule) {
  setObjectName(QString::fromLatin1(Name(name, "Felder")));
  available_ = Named(new QListWidget(this), Name(name, "Verfuegbar").constData());
  chosen_ = Named(new QListWidget(this), Name(name, "Daten").constData());
  for (QListWidget* list : {available_, chosen_}) {
    // ExtendedSelection lets several rows be marked, which the operations then take as one batch.
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list->setMinimumHeight(120);
  }
  add_ = Button(this, Name(name, "EinBtn").constData(), ">");
  addAll_ = Button(this, Name(name, "AlleEinBtn").constData(), ">>");
  remove_ = Button(this, Name(name, "AusBtn").constData(), "<");
  removeAll_ = Button(this, Name(name, "AlleAusBtn").constData(), "<<");

  auto* buttons = new QVBoxLayout;
  buttons->addStretch(1);
  for (QPushButton* b : {add_, addAll_, remove_, removeAll_}) {
    b->setFixedWidth(40);
    // Not auto-default, so a focused transfer button does not take over Enter as the dialog's
    // default button.
    b->setAutoDefault(false);
    buttons->addWidget(b);
  }
  buttons->addStretch(1);
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->addWidget(new QLabel(QStringLiteral("Verfügbare Felder"), this), 0, 0);
  grid->addWidget(new QLabel(label, this), 0, 2);
  grid->addWidget(available_, 1, 0);
  grid->addLayout(buttons, 1, 1);
  grid->addWidget(chosen_, 1, 2);
  grid->setColumnStretch(0, 1);
  grid->setColumnStretch(2, 1);

  // The flag picks the list the marked rows are read from: the add buttons read the available
  // list, the remove buttons read the chosen list.
  connect(add_, &QPushButton::clicked, this, [this] { Transfer(&TPrintFieldLists::Add, false); });
  connect(addAll_, &QPushButton::clicked, this, [this] { Transfer(&TPrintFieldLists::AddAll, false); });
  connect(remove_, &QPushButton::clicked, this, [this] { Transfer(&TPrintFieldLists::Remove, true); });
  connect(removeAll_, &QPushButton::clicked, this, [this] { Transfer(&TPrintFieldLists::RemoveAll, true); });
  // Filled once here, so lists and buttons show the offered fields before any Load.
  Fill();
}

void TFieldListsBox::Load(const std::vector<std::string>& stored) {
  lists_.Load(stored);
  Fill();
}

void TFieldListsBox::Transfer(TFieldTransfer (TPrintFieldLists::*op)(const std::vector<int>&), bool fromChosen) {
  // The operation gets row indices of the lists as shown, which match lists_ because both lists
  // are rebuilt from it in its order.
  const TFieldTransfer t = (lists_.*op)(MarkedRows(fromChosen ? chosen_ : available_));
  // Refilling comes first because Fill clears both lists and would drop the focus and marks set
  // afterwards.
  Fill();
  // The result names the list to focus, which need not be the one the rows came from.
  QListWidget* source = t.fromChosen ? chosen_ : available_;
  source->setFocus();
  // NoUpdate moves the current row without touching the selection, so only the rows in t.marked
  // end up selected; a negative focus leaves the current row as Fill left it.
  if (t.focus >= 0) source->setCurrentRow(t.focus, QItemSelectionModel::NoUpdate);
  for (int row : t.marked) source->item(row)->setSelected(true);
  emit transferred();
}

void TFieldListsBox::Fill() {
  Show(available_, lists_.Available());
  Show(chosen_, lists_.Chosen());
  SetButtons();
}

void TFieldListsBox::SetButtons() {
  add_->setEnabled(lists_.CanAdd());
  addAll_->setEnabled(lists_.CanAdd());
  remove_->setEnabled(lists_.CanRemove());
  removeAll_->setEnabled(lists_.CanRemove());
}
