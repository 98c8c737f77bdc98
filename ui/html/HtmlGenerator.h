// THtmlGenerator: the base of the windows that write the ancestor pages and
// the local family book: the choice of persons, the document boxes (in the
// order of THtmlSheetPage), the data and place fields, the HTML details, the
// long-run control and the generate button. A derived window hides what it
// does not use, adds its own controls to Extra() and runs its generator in
// Generate(), which returns the start page written (empty: nothing to show).
// The person sheet window, which shows every document box, takes the wide
// arrangement: the choice of persons across the top, one document a line.
#pragma once

#include <array>
#include <string>

#include "html/HtmlSettings.h"
#include "html/HtmlSheetOptions.h"
#include "html/LivingPersons.h"
#include "ui/widgets/StandardDlg.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class QBoxLayout;
class QVBoxLayout;
class TRunControl;
class TViewManager;

class THtmlGenerator : public TStandardDlg {
  Q_OBJECT

 public:
  enum class TArrangement { Columns, Wide };

  // printPage: the page of the print settings that Button1 opens.
  THtmlGenerator(TViewManager& views, const char* caption, int printPage, QWidget* parent = nullptr,
                 TArrangement arrangement = TArrangement::Columns);

  void generateBtnClick();
  void selectPersonBtnClick();
  void SelectDataDirBtnClick();
  void Button1Click();

  // The shared choices as the generators take them.
  bool SelectedOnly() const;
  std::array<bool, kSheetPageCount> Pages() const;
  std::string Extension() const;
  int Style() const;
  TLivingOptions Living() const;
  // "Zeichensatz": UTF-8 unless windows-1252 is chosen.
  THtmlCharset Charset() const;

  QGroupBox* GroupBox1 = nullptr;
  QRadioButton* ExportAll = nullptr;
  QRadioButton* ExportSelected = nullptr;
  QPushButton* selectPersonBtn = nullptr;
  QCheckBox* startDoc = nullptr;
  QCheckBox* showStartPerson = nullptr;
  QLineEdit* selPerson = nullptr;
  std::array<QCheckBox*, kSheetPageCount> pageBoxes{};
  QPushButton* Button1 = nullptr;
  QCheckBox* personEntryCompactForm = nullptr;
  QCheckBox* lebendeZeigen = nullptr;  // "Lebende Personen vollständig zeigen"
  QCheckBox* lebendeAnonym = nullptr;  // "Lebende Person" in place of the name
  QSpinBox* lebendJahre = nullptr;     // the living years
  QSpinBox* generationJahre = nullptr; // a generation's margin
  QCheckBox *ort = nullptr, *buergerort = nullptr, *Geburtsort = nullptr, *taufort = nullptr, *Sterbeort = nullptr,
            *Bestattungsort = nullptr;
  QLineEdit* webDir = nullptr;
  QPushButton* SelectDataDirBtn = nullptr;
  QLineEdit* HomePageURL = nullptr;
  QLineEdit* HomePageText = nullptr;
  QLineEdit* fileextension = nullptr;
  QComboBox* cssStyle = nullptr;
  QComboBox* zeichensatz = nullptr;
  QLabel* probandenLabel = nullptr;
  QComboBox* probandenSortierung = nullptr;
  QPushButton* generateBtn = nullptr;

 protected:
  // Writes the pages into dir under the run control; the start page's path,
  // or empty when the user declined. Sets livingHidden_ to the generator's count.
  virtual std::string Generate(const std::string& dir, TRunControl& run) = 0;
  // The living-person choices go to the project file on closing.
  void closeEvent(QCloseEvent* event) override;
  // Where a derived window puts its own controls.
  QVBoxLayout* Extra() const { return extra_; }
  // The box of the data group, below its two controls.
  QVBoxLayout* DataBox() const { return dataBox_; }
  // The three lines that point to the print settings for the sheet data.
  static void AddPrintSettingsHint(QBoxLayout* layout);
  // The project's HTML settings with the home page link of this window.
  THtmlSettings Settings() const;
  TViewManager& views_;
  int livingHidden_ = 0;
  // The last Generate was declined by the user (no file written).
  bool declined_ = false;

 private:
  // The living-person and charset choices, stored on closing.
  bool livingChanged_ = false;
  TRunControl* run_ = nullptr;
  int printPage_;
  QVBoxLayout* extra_ = nullptr;
  QVBoxLayout* dataBox_ = nullptr;
};
