// TAbstractFOKODlg: what the FOKO and Tiny Tafel windows share: the choice of
// persons (whole database, ancestors or descendants of a start person
// dropped onto selPerson), the table built by the core (exchange/foko) and
// shown in the editable grid `tabelle` whose rows may be moved, deleting a
// row, and saving the grid in its current order. The subclass makes the
// table and writes the file.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "exchange/foko/SurnameTable.h"
#include "ui/widgets/StandardDlg.h"

class QCheckBox;
class QLineEdit;
class QRadioButton;
class QTableWidget;
class TRunControl;
struct FileRequest;

class TAbstractFOKODlg : public TStandardDlg {
  Q_OBJECT

 public:
  explicit TAbstractFOKODlg(QWidget* parent = nullptr);

  // The start person (0 none): shown in selPerson, and enables the
  // ancestor and descendant choices.
  void SetStartPerson(int id);
  int StartPerson() const { return startPerson_; }

  void ErstellenBtnClick();
  void LoeschenBtnClick();
  void SaveBtnClick();
  // The grid's rows in their current (visual) order, as edited.
  TSurnameRows GridRows() const;

  QRadioButton* GesamteDBChbx = nullptr;
  QRadioButton* VorfahrenChbx = nullptr;
  QRadioButton* NachkommenChbx = nullptr;
  QLineEdit* selPerson = nullptr;
  QPushButton* ErstellenBtn = nullptr;
  QPushButton* LoeschenBtn = nullptr;
  QPushButton* SaveBtn = nullptr;
  QCheckBox* ort = nullptr;
  QTableWidget* tabelle = nullptr;

 protected:
  // The window's own controls go here, above the grid.
  QVBoxLayout* OwnControls() const { return own_; }
  virtual std::unique_ptr<TSurnameTable> MakeTable() const = 0;
  virtual FileRequest SaveRequest() const = 0;
  // Writes the file and gives the completion message.
  virtual std::string WriteFile(const std::string& path, const TSurnameRows& rows) = 0;
  // Shows the table's rows under its headers (an empty table: the headers).
  void FillGrid(const TSurnameTable& table);

 private:
  void UpdateGridState();

  QVBoxLayout* own_ = nullptr;
  TRunControl* run_ = nullptr;
  int startPerson_ = 0;
};
