// TDBExporto: the backup window ("Datenbank-Archiv erstellen", modal). It
// gathers the project file, the archive's path, the parts to save and,
// where the archive should be cut, the size of its pieces; the backup
// itself (a new archive, checked before success) runs in the core as a long
// run with progress, and "&Abbrechen" stops it while it goes. After success
// the database can be opened again through the main window.
#pragma once

#include <QDialog>
#include <string>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class IDesk;
class TRunControl;

class TDBExporto : public QDialog {
  Q_OBJECT

 public:
  // projectFile and title of the database just closed; both may be empty.
  TDBExporto(IDesk* desk, const std::string& projectFile, const std::string& title);

  bool Running() const;
  void reject() override;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void SelectDatabaseBtnClick();
  void SelectArchiveClick();
  void UpdateExportBtn();
  void ExportBtnClick();
  bool Export(const std::string& project, const std::string& target);

  IDesk* desk_;
  QLineEdit* databaseEdit_;
  QLineEdit* filename_;
  QCheckBox* dataChbx_;
  QCheckBox* mediaChbx_;
  QCheckBox* piecesChbx_;
  QSpinBox* pieceSize_;
  QCheckBox* openDB_;
  QPushButton* exportBtn_;
  TRunControl* run_;
  QString replaceConfirmed_;  // the archive path the save dialog asked about
};
