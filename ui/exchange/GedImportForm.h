// TGedImportForm: the window "GEDCOM-Datei Import" for one file, opened
// while the file's first reading goes on; "Datei-Info" shows the pre-scan's
// header, submitter and counts once it has ended, and "&Start" waits for it. Its
// options make the core's TGedImportOptions; "&Start" reads the file into
// the open database (asking first when it holds data, naming unknown tags
// through TUserDefinedTitle), "&Abbrechen" stops with the database as it
// was, and "&Meldungsliste speichern" writes the message list. For a GEDZIP
// archive the run ends with its media copied into the media directory.
#pragma once

#include <memory>

#include "exchange/gedcom/GedImport.h"
#include "exchange/gedcom/GedZip.h"
#include "ui/exchange/GedForm.h"

class QButtonGroup;
class QCheckBox;
class QPlainTextEdit;
class QTabWidget;
class QTimer;

class TGedImportForm : public TGedForm {
  Q_OBJECT

 public:
  TGedImportForm(std::unique_ptr<TGedImport> import, QWidget* parent = nullptr);
  TGedImportForm(std::unique_ptr<TGedZipImport> archive, const QString& fileName, QWidget* parent = nullptr);

  // The options as the controls show them.
  TGedImportOptions Options() const;
  void StartBtnClick();
  void SaveListBtnClick();
  TGedImport& Import() { return *import_; }
  // The file's first reading has ended and the window shows it.
  bool ReadDone() const { return readDone_; }
  // True once a run stored the file.
  bool Imported() const { return imported_; }

 protected:
  void SetOptionsEnabled(bool enabled) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  QCheckBox* AddCheck(QWidget* page, const char* text, const char* name, bool checked);
  // The views of the main window after new data came in.
  void ShowImportedData(bool startPersonWasMissing);

  void Build();
  // Shows how far the first reading got, and its pre-scan when it has ended.
  void WatchReading();
  void ShowPreScan();

  std::unique_ptr<TGedImport> plain_;
  std::unique_ptr<TGedZipImport> archive_;
  TGedImport* import_ = nullptr;  // the plain file's or the archive's
  QTabWidget* pages_ = nullptr;
  QPlainTextEdit* DateiInfo = nullptr;
  QButtonGroup* UserDefTags = nullptr;
  QCheckBox* TranslateUserTagsChbx = nullptr;
  QCheckBox* REFNtags = nullptr;
  QCheckBox* ahnenWin = nullptr;
  QCheckBox* DosAnsi = nullptr;
  QCheckBox* Nationality = nullptr;
  QCheckBox* EheAdresse = nullptr;
  QPushButton* SaveListBtn = nullptr;
  QTimer* readingTimer_ = nullptr;
  bool readDone_ = false;
  bool imported_ = false;
  bool listReady_ = false;  // a run left messages to save
};
