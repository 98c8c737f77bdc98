/*
 * Builds the dialog shared by the surname-list windows around three parts: a person scope, a grid
 * and a run control. ErstellenBtnClick walks the persons of the chosen scope into a table from the
 * subclass's MakeTable, sorts it and hands it to FillGrid. The user may then drag rows through the
 * vertical header or delete one. SaveBtnClick reads the grid back in visual order through GridRows
 * and passes it to the subclass's WriteFile. startPerson_ links SetStartPerson to the walk, and
 * UpdateGridState follows each refill or deletion so the grid is enabled, with row 0 selected,
 * only while it has rows.
 */
#include "ui/exchange/AbstractFOKODlg.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/Prompter.h"
#include "db/AhnenDB.h"
#include "exchange/foko/SurnameWalk.h"
#include "ui/base/ViewManager.h"
#include "ui/widgets/ControlBuilder.h"
#include "ui/widgets/ErrorGuard.h"
#include "ui/widgets/FileChooser.h"
#include "ui/widgets/PersonDropFilter.h"
#include "ui/widgets/QtText.h"
#include "ui/widgets/RunControl.h"

namespace {}  // namespace

TAbstractFOKODlg::TAbstractFOKODlg(QWidget* parent) : TStandardDlg(parent, "&Schliessen") {
  auto* top = new QHBoxLayout;
  auto* group = new QGroupBox(ToQ("Berücksichtigte Personen"), this);
  auto* g = new QVBoxLayout(group);
  GesamteDBChbx = Named(new QRadioButton(ToQ("Gesamte Datenbank"), group), "GesamteDBChbx");
  GesamteDBChbx->setChecked(true);
  VorfahrenChbx = Named(new QRadioButton(ToQ("Vorfahren von ..."), group), "VorfahrenChbx");
  NachkommenChbx = Named(new QRadioButton(ToQ("Nachkommen von ..."), group), "NachkommenChbx");
  selPerson = Named(new QLineEdit(group), "selPerson");
  selPerson->setReadOnly(true);
  selPerson->setPlaceholderText(ToQ("Person hierher ziehen"));
  // A person dropped on the field arrives here as an id; SetStartPerson decides whether it is
  // usable.
  new TPersonDropFilter(selPerson, [this](int id) { SetStartPerson(id); });
  for (QWidget* w : {static_cast<QWidget*>(GesamteDBChbx), static_cast<QWidget*>(VorfahrenChbx),
                     static_cast<QWidget*>(NachkommenChbx), static_cast<QWidget*>(selPerson)})
    g->addWidget(w);
  top->addWidget(group, 0, Qt::AlignTop);
  // The subclass's column gets stretch 1, so it takes the spare width while the persons group
  // stays top-aligned at its own size.
  own_ = new QVBoxLayout;
  top->addLayout(own_, 1);
  Body()->addLayout(top);
  ort = Named(new QCheckBox(ToQ("Separate Einträge für unterschiedliche Orte"), this), "ort");
  ort->setChecked(true);
  Body()->addWidget(ort);
  tabelle = Named(new QTableWidget(this), "tabelle");
  // Dragging rows changes only their visual order, not the model rows, which is why GridRows maps
  // each visual position back to its logical row.
  tabelle->verticalHeader()->setSectionsMovable(true);
  tabelle->setSelectionBehavior(QAbstractItemView::SelectRows);
  tabelle->setSelectionMode(QAbstractItemView::SingleSelection);
  Body()->addWidget(tabelle, 1);
  run_ = new TRunControl(this);
  run_->Bar()->setObjectName(QStringLiteral("Progress"));
  run_->CancelButton()->setObjectName(QStringLiteral("StoppBtn"));
  run_->CancelButton()->setText(ToQ("Stopp"));
  auto* runRow = new QHBoxLayout;
  runRow->addWidget(run_->Bar(), 1);
  runRow->addWidget(run_->CancelButton());
  Body()->addLayout(runRow);
  ErstellenBtn = Button(this, "ErstellenBtn", "&Liste erstellen");
  LoeschenBtn = Button(this, "LoeschenBtn", "&Eintrag löschen");
  SaveBtn = Button(this, "SaveBtn", "Als &Datei speichern...");
  for (QPushButton* b : {ErstellenBtn, LoeschenBtn, SaveBtn}) AddButton(b);
  // With start person 0 the ancestor and descendant choices start disabled, and the empty grid
  // starts disabled.
  SetStartPerson(0);
  UpdateGridState();

  connect(ErstellenBtn, &QPushButton::clicked, this, &TAbstractFOKODlg::ErstellenBtnClick);
  connect(LoeschenBtn, &QPushButton::clicked, this, &TAbstractFOKODlg::LoeschenBtnClick);
  connect(SaveBtn, &QPushButton::clicked, this, &TAbstractFOKODlg::SaveBtnClick);
}

void TAbstractFOKODlg::SetStartPerson(int id) {
  // The reset comes first, so an id that yields no person clears any earlier one: id 42 whose
  // detail has Id 0 ends with startPerson_ 0, an empty field and whole database checked.
  startPerson_ = 0;
  selPerson->clear();
  if (id > 0 && AhnenDB) {
    auto p = AhnenDB->getPersonDetail(id);
    if (p->Id > 0) {
      startPerson_ = p->Id;
      selPerson->setText(ToQ(p->listText()));
    }
  }
  VorfahrenChbx->setEnabled(startPerson_ > 0);
  NachkommenChbx->setEnabled(startPerson_ > 0);
  // Moving the check back to whole database keeps ErstellenBtnClick from pairing Ancestors or
  // Descendants with person 0.
  if (startPerson_ == 0) GesamteDBChbx->setChecked(true);
}

void TAbstractFOKODlg::ErstellenBtnClick() {
  // A click while a walk is running is ignored.
  if (!AhnenDB || run_->Running()) return;
  const TSurnameScope scope = VorfahrenChbx->isChecked()    ? TSurnameScope::Ancestors
                              : NachkommenChbx->isChecked() ? TSurnameScope::Descendants
                                                            : TSurnameScope::WholeDatabase;
  // Each build starts from a fresh table, so results of earlier builds don't mix in.
  std::unique_ptr<TSurnameTable> table = MakeTable();
  tabelle->setRowCount(0);
  // The button is re-enabled after the run whether or not Guarded caught a failure.
  ErstellenBtn->setEnabled(false);
  Guarded([&] {
    run_->Run([&] {
      WalkSurnamePersons(*AhnenDB, scope, startPerson_, *run_, [&](const TPersonDetail& p) { table->AddPerson(p); });
    });
  });
  ErstellenBtn->setEnabled(true);
  // Sorting and filling follow even after a stop or failure, so the grid shows whatever the walk
  // gathered.
  table->SortRows();
  FillGrid(*table);
}

void TAbstractFOKODlg::FillGrid(const TSurnameTable& table) {
  // Sorting is off while cells are set, because a sorting QTableWidget re-sorts after each setItem
  // and rows would move away from index r.
  tabelle->setSortingEnabled(false);
  tabelle->clear();
  tabelle->setColumnCount(table.ColumnCount());
  QStringList headers;
  for (const std::string& h : table.Headers()) headers << ToQ(h);
  tabelle->setHorizontalHeaderLabels(headers);
  tabelle->setRowCount(static_cast<int>(table.Rows().size()));
  int r = 0;
  for (const TSurnameRow& row : table.Rows()) {
    for (int c = 0; c < table.ColumnCount(); ++c)
      tabelle->setItem(r, c, new QTableWidgetItem(ToQ(row[static_cast<std::size_t>(c)])));
    ++r;
  }
  tabelle->setSortingEnabled(true);
  tabelle->horizontalHeader()->setSortIndicatorShown(false);
  UpdateGridState();
  tabelle->resizeColumnsToContents();
  // Each column gets 5 pixels beyond its fitted content width as a margin.
  for (int c = 0; c < tabelle->columnCount(); ++c) tabelle->setColumnWidth(c, tabelle->columnWidth(c) + 5);
}

void TAbstractFOKODlg::UpdateGridState() {
  const bool rows = tabelle->rowCount() > 0;
  tabelle->setEnabled(rows);
  // Selecting row 0 gives the delete button a target right after a refill or deletion.
  if (rows) tabelle->selectRow(0);
  else tabelle->clearSelection();
}

void TAbstractFOKODlg::LoeschenBtnClick() {
  const int row = tabelle->currentRow();
  // Nothing is deleted unless the current row's first cell is also selected, so a current cell
  // without a selection is left alone.
  if (row < 0 || !tabelle->item(row, 0) || !tabelle->item(row, 0)->isSelected()) return;
  tabelle->removeRow(row);
  UpdateGridState();
}

TSurnameRows TAbstractFOKODlg::GridRows() const {
  TSurnameRows rows;
  for (int v = 0; v < tabelle->rowCount(); ++v) {
    // v counts visual positions and logicalIndex gives the model row shown there, so a row dragged
    // from position 3 to 0 comes out first.
    const int r = tabelle->verticalHeader()->logicalIndex(v);
    TSurnameRow row;
    for (int c = 0; c < tabelle->columnCount(); ++c) {
      const QTableWidgetItem* item = tabelle->item(r, c);
      // A missing cell becomes an empty string, so each row has columnCount entries.
      row.push_back(item ? FromQ(item->text()) : std::string());
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

void TAbstractFOKODlg::SaveBtnClick() {
  const std::optional<QString> path = ChooseSaveFile(this, SaveRequest());
  if (!path) return;
  // If no file was chosen nothing happens; otherwise the subclass's completion message is shown
  // once WriteFile returns, with Guarded wrapping both.
  Guarded([&] { ShowInformation(WriteFile(FromQ(*path), GridRows())); });
}
