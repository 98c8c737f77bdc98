// TTinyTafelDlg: the Tiny Tafel export window ("Tiny Tafel Export"): the
// sender's name, telephone, address, mail and text boxes kept in the
// project's [Benutzer], the seven-column table and the Tiny Tafel file.
#pragma once

#include "ui/exchange/AbstractFOKODlg.h"

class QPlainTextEdit;
class TViewManager;

class TTinyTafelDlg : public TAbstractFOKODlg {
  Q_OBJECT

 public:
  explicit TTinyTafelDlg(QWidget* parent = nullptr);

  // The fields into [Benutzer] (four lines a box, 255 characters each),
  // written at once.
  void KeepUserTexts();

  QLineEdit* Name = nullptr;
  QLineEdit* Telefon = nullptr;
  QPlainTextEdit* Adresse = nullptr;
  QPlainTextEdit* mail = nullptr;
  QPlainTextEdit* Text = nullptr;

 protected:
  std::unique_ptr<TSurnameTable> MakeTable() const override;
  FileRequest SaveRequest() const override;
  std::string WriteFile(const std::string& path, const TSurnameRows& rows) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
};

TTinyTafelDlg* ShowTinyTafelExport(TViewManager& views);
