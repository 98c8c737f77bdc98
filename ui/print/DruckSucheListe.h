// TDruckSucheListe: the base of the print windows that fill their list with
// a search over the whole database (registers, address, place and name
// lists, calendar, photo album, local family book). Its list shows the
// entries of the window's TSearchListPrinter, in the printer's order; the
// search button empties and fills it and reports in the main window's
// status line; drops go to the printer (which may refuse them or turn
// persons into pictures). It takes no person from the active view.
#pragma once

#include "ui/print/DruckListe.h"

class TSearchListPrinter;

class TDruckSucheListe : public TDruckListe {
  Q_OBJECT

 public:
  // searchText: the search button's text; listLabel: the list's label.
  TDruckSucheListe(const std::string& listName, const char* searchText, const char* listLabel,
                   QWidget* parent = nullptr);

  // The search button: the window's controls into the printer, the
  // printer's search, the list anew.
  void SuchenClick();
  TSearchListPrinter& Printer();

  void AusschliessenClick() override;
  void TakeActivePerson(int) override {}
  bool AcceptsPersons(const QMimeData* data, QWidget* source) const override;
  void DropPersons(const QMimeData* data, QWidget* source) override;
  void PersonDeleted(int id) override;
  void PersonChanged(int id) override {}

  QPushButton* SuchenBtn = nullptr;

 protected:
  // Hands the window's own controls to the printer before a search.
  virtual void TakeControls() {}
  void SetJobButtons(bool enabled) override;
  // The list anew from the printer's entries.
  void ShowEntries();
};
