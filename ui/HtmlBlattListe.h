// THtmlBlattListe: the window that writes person sheets, directories, lists
// and the photo album as HTML pages ("Erstellung von HTML-Blättern, -Listen,
// -Verzeichnissen"). It gathers the choices, runs the core generator under
// its long-run control and afterwards opens the start page in the browser.
// The window keeps its choices while open and can run any number of times.
#pragma once

#include <array>

#include "html/HtmlSheetOptions.h"
#include "ui/StandardDlg.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;
class TRunControl;
class TViewManager;

class THtmlBlattListe : public TStandardDlg {
  Q_OBJECT

 public:
  explicit THtmlBlattListe(TViewManager& views, QWidget* parent = nullptr);

  void generateBtnClick();
  void selectPersonBtnClick();
  void SelectDataDirBtnClick();
  void Button1Click();
  void SetStartPerson(int id);
  int StartPerson() const { return startPerson_; }
  // The choices of the controls as the generator takes them.
  THtmlSheetOptions Options() const;

  QRadioButton* ExportAll = nullptr;
  QRadioButton* ExportSelected = nullptr;
  QPushButton* selectPersonBtn = nullptr;
  QCheckBox* startDoc = nullptr;
  QCheckBox* showStartPerson = nullptr;
  QLineEdit* selPerson = nullptr;
  // In the order of THtmlSheetPage.
  std::array<QCheckBox*, kSheetPageCount> pageBoxes{};
  QPushButton* Button1 = nullptr;
  QCheckBox* personEntryCompactForm = nullptr;
  QCheckBox *ort = nullptr, *buergerort = nullptr, *Geburtsort = nullptr, *taufort = nullptr,
            *Sterbeort = nullptr, *Bestattungsort = nullptr;
  QLineEdit* webDir = nullptr;
  QPushButton* SelectDataDirBtn = nullptr;
  QLineEdit* HomePageURL = nullptr;
  QLineEdit* HomePageText = nullptr;
  QLineEdit* fileextension = nullptr;
  QComboBox* cssStyle = nullptr;
  QComboBox* probandenSortierung = nullptr;
  QPushButton* generateBtn = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  TViewManager& views_;
  TRunControl* run_ = nullptr;
  int startPerson_ = 0;
};

THtmlBlattListe* ShowHtmlBlattListe(TViewManager& views);
