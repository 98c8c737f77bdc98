/*
 * Fills a print window's list by a search run through its TSearchListPrinter, which owns the
 * entries; the window's list model is only a copy that ShowEntries rebuilds after each change. A
 * search runs TakeControls, empties the entries and shows the empty list, runs the printer's
 * search under the run control, then shows the result and the search's status text. Exclusions,
 * drops and deleted persons likewise change the printer's entries first and rebuild the list
 * afterwards.
 */
#include "ui/print/DruckSucheListe.h"
#include "ui/base/PersonDrop.h"

#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QVBoxLayout>

#include "core/Host.h"
#include "print/SearchListPrinter.h"
#include "ui/base/ViewManager.h"
#include "ui/widgets/ControlBuilder.h"
#include "ui/widgets/ErrorGuard.h"
#include "ui/widgets/QtText.h"
#include "ui/widgets/RunControl.h"
#include "ui/widgets/SelectionListModel.h"
#include "ui/widgets/SelectionListView.h"

TDruckSucheListe::TDruckSucheListe(const std::string& listName, const char* searchText, const char* listLabel,
                                   QWidget* parent)
    : TDruckListe(listName, parent) {
  ClearList();  // none of these takes the active view's person
  // Their list is the search's: whole lists from elsewhere do not join it.
  SuchergebnisBtn->hide();
  AuswahlBtn->hide();
  SuchenBtn = Button(this, "SuchenBtn", searchText);
  TopArea()->addWidget(SuchenBtn, 0, Qt::AlignLeft);
  SrcLabel->setText(QString::fromUtf8(listLabel));
  SuchenBtn->setDefault(true);
  connect(SuchenBtn, &QPushButton::clicked, this, [this] { Guarded([this] { SuchenClick(); }); });
  // A printer that refuses drops also gets no context menu, since its list rows then carry no
  // person ids.
  if (!Printer().TakesDrops()) PersonList->setContextMenuPolicy(Qt::NoContextMenu);
  UpdateButtons();
}

// Throws std::bad_cast when the window's list printer is not a TSearchListPrinter.
TSearchListPrinter& TDruckSucheListe::Printer() { return dynamic_cast<TSearchListPrinter&>(List()); }

void TDruckSucheListe::SetJobButtons(bool enabled) {
  TDruckListe::SetJobButtons(enabled);
  // Keeps the search the default button.
  VorschauBtn->setDefault(false);
  if (SuchenBtn) SuchenBtn->setDefault(true);
}

void TDruckSucheListe::SuchenClick() {
  if (Running()) return;
  TakeControls();
  // Emptied and shown before the search, so a stopped or failing search leaves no old results on
  // view.
  Printer().SetEntries({});
  ShowEntries();
  std::string status;
  RunControl().Run([&] { status = Printer().Search(RunControl()); });
  ShowEntries();
  Host().ShowStatus(status);
}

void TDruckSucheListe::ShowEntries() {
  std::vector<int> ids;
  std::vector<QString> captions;
  for (const TListEntry& e : Printer().Entries()) {
    // the person of the entry, for the views of the context menu and the
    // double click, which lists without drops do not offer
    ids.push_back(Printer().TakesDrops() ? e.id : 0);
    captions.push_back(ToQ(e.text));
  }
  Entries->SetEntries(std::move(ids), std::move(captions));
  UpdateButtons();
}

void TDruckSucheListe::AusschliessenClick() {
  Printer().RemoveEntries(PersonList->MarkedRows());
  ShowEntries();
}

bool TDruckSucheListe::AcceptsPersons(const QMimeData* data, QWidget* source) const {
  // Printer() is not const, hence the cast; only TakesDrops is read through it.
  auto& self = const_cast<TDruckSucheListe&>(*this);
  return self.Printer().TakesDrops() && TDruckListe::AcceptsPersons(data, source);
}

void TDruckSucheListe::DropPersons(const QMimeData* data, QWidget* source) {
  if (!AcceptsPersons(data, source)) return;
  Printer().AddPersons(DroppedPersons(data, source, false));
  ShowEntries();
}

// Collects every row that carries the deleted id. Entries of printers without drops carry 0, so
// they never match a nonzero id.
void TDruckSucheListe::PersonDeleted(int id) {
  std::vector<int> rows;
  for (int row = 0; row < Entries->Count(); ++row)
    if (Entries->IdAt(row) == id) rows.push_back(row);
  if (rows.empty()) return;
  Printer().RemoveEntries(rows);
  ShowEntries();
}
