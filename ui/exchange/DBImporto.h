// TDBImporto: the restore window ("Datenbank-Archiv lesen", modal). It
// gathers the archive (a zip file or the first of its pieces), the parts
// to restore and their directories; the restore runs in the core as a long
// run with progress, asking before it replaces a database and per existing
// media file. Afterwards the restored project file (the archive's own, by
// name) can be opened through the main window.
#pragma once

#include <QDialog>
#include <string>

class QCheckBox;
class QLineEdit;
class QPushButton;
class IDesk;
class TRunControl;

class TDBImporto : public QDialog {
  Q_OBJECT

 public:
  explicit TDBImporto(IDesk* desk);

  bool Running() const;
  void reject() override;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void FilenameBtnClick();
  void SelectDataDirBtnClick();
  void SelectMediaDirBtnClick();
  void DataDirEditChange();
  void UpdateButtons();
  void ImportBtnClick();

  IDesk* desk_;
  QLineEdit* filename_;
  QCheckBox* dataChbx_;
  QLineEdit* dataDirEdit_;
  QCheckBox* mediaChbx_;
  QLineEdit* mediaDirEdit_;
  QCheckBox* openDB_;
  QCheckBox* adjustConfig_;
  QPushButton* importBtn_;
  TRunControl* run_;
};
