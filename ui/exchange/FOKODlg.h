// TFOKODlg: the FOKO export window ("FOKO Export"): the association `gv`
// (its list from "foko-gv.lst", read anew at each drop-down) and member
// number `mnr` kept in the project's [Benutzer], the eleven-column table
// whose code cells are chosen from value lists, and the FOKO file.
#pragma once

#include "ui/exchange/AbstractFOKODlg.h"

class QComboBox;
class TViewManager;

class TFOKODlg : public TAbstractFOKODlg {
  Q_OBJECT

 public:
  explicit TFOKODlg(QWidget* parent = nullptr);

  // Opens the value list of the current cell when its column has one.
  void ShowValueList();
  // gv and mnr into [Benutzer], written at once.
  void KeepUserTexts();

  QComboBox* gv = nullptr;
  QLineEdit* mnr = nullptr;

 protected:
  std::unique_ptr<TSurnameTable> MakeTable() const override;
  FileRequest SaveRequest() const override;
  std::string WriteFile(const std::string& path, const TSurnameRows& rows) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FillAssociations();
};

TFOKODlg* ShowFokoExport(TViewManager& views);
