// TFieldListsBox: the field choice of a print settings page: the available
// fields, the fields to print ("Daten") and the four transfer buttons
// between them, over the page's TPrintFieldLists. Buttons are enabled when
// their source list holds an entry, set again after every transfer.
#pragma once

#include <QWidget>

#include "print/PrintFieldLists.h"

class QListWidget;
class QPushButton;

class TFieldListsBox : public QWidget {
  Q_OBJECT

 public:
  // Object names: name + "Verfuegbar" and name + "Daten" for the lists,
  // name + "EinBtn" (">"), "AlleEinBtn" (">>"), "AusBtn" ("<"), "AlleAusBtn" ("<<").
  TFieldListsBox(const QString& label, const char* name, const std::vector<int>& offered, TFieldAddRule rule,
                 QWidget* parent = nullptr);

  // The stored attribute list; what the page does not offer is dropped.
  void Load(const std::vector<std::string>& stored);
  // The chosen numbers in the order shown.
  std::vector<std::string> Stored() const { return lists_.Stored(); }

 signals:
  void transferred();

 private:
  void Transfer(TFieldTransfer (TPrintFieldLists::*op)(const std::vector<int>&), bool fromChosen);
  void Fill();
  void SetButtons();

  TPrintFieldLists lists_;
  QListWidget* available_ = nullptr;
  QListWidget* chosen_ = nullptr;
  QPushButton* add_ = nullptr;
  QPushButton* addAll_ = nullptr;
  QPushButton* remove_ = nullptr;
  QPushButton* removeAll_ = nullptr;
};
