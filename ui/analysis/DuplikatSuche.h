// TDuplikatSuche: the duplicate search window ("Duplikate suchen"), a
// child window of the main window and a person list (TSuchenDlg). It
// gathers the weighted criteria, runs the core's search
// (analysis/DuplicateSearch.h) with "&Stopp", lists the pairs in a tree
// that hands persons out by drag, opens both persons of a pair side by side
// and writes the list to a text file. "Zusammenführen..." merges the two
// persons of the chosen pair (db/PersonMerge.h) after their open views have
// closed, and shows the kept one again where one of them was open. It
// follows the database's changes: a deleted person's pairs leave the list.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "analysis/DuplicateSearch.h"
#include "ui/base/AhnenView.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTreeWidgetItem;
class TDuplikatTree;
class TRunControl;
class TViewManager;

class TDuplikatSuche : public TSuchenDlg {
  Q_OBJECT

 public:
  explicit TDuplikatSuche(QWidget* parent = nullptr);
  ~TDuplikatSuche() override;

  std::unique_ptr<TPerson> GetSelectedPerson() override;
  std::vector<std::unique_ptr<TPerson>> GetSelectedPersons() override;

  // The settings as the controls show them, and back.
  TDuplicateSettings Settings() const;
  void ShowSettings(const TDuplicateSettings& settings);

  // "L&eeren", "St&andard", the project's slots (read when the window is
  // made) and "S&peichern".
  void SetEmptySettings();
  void SetStandardSettings();
  void LoadSettings();
  void SaveSettings();

  void DuplikatStartBtnClick();
  void StoppBtnClick();
  void TextDateiBtnClick();
  void LeerenBtnClick();
  void DefaultBtnClick();
  void SpeichernClick();
  void AuswahlAnzeigenClick();
  // Merges the chosen pair: the second person goes into the first.
  void ZusammenfuehrenBtnClick();
  // A pair node opens both persons side by side, a person node its person.
  void dupTreeDblClick(QTreeWidgetItem* item);

  // Stored changes of the database.
  void PersonDeleted(int id);
  void PersonChanged(int id);
  void DatabaseChanged();

  // How many pairs were opened side by side so far.
  int OpenedPairs() const { return openedPairs_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  QWidget* BuildSettingsPage();
  QWidget* BuildRestriction();
  // A pair node over its two persons, at the end of the tree.
  void AddDuplicatePair(const TDuplicatePair& pair);
  void SearchEnded(bool withPairs);
  // The pair node of the current item (itself or its parent), or null.
  QTreeWidgetItem* CurrentPair() const;
  void UpdateMergeButton();
  std::vector<int> ChosenIds() const;

 public:
  // The controls, under their object names.
  QTabWidget* PageControl = nullptr;
  std::array<QComboBox*, kDupSettingCount> relevanceBoxes{};  // by TDupSetting
  QComboBox* geburtNearZeitCb = nullptr;
  QComboBox* todNearZeitCb = nullptr;
  QCheckBox* showOnlyRelevanzPunkte = nullptr;
  QPushButton* LeerenBtn = nullptr;
  QPushButton* DefaultBtn = nullptr;
  QPushButton* SpeichernBtn = nullptr;
  QRadioButton* AllePersonen = nullptr;
  QRadioButton* NurAusgewaehlte = nullptr;
  QPushButton* AuswahlAnzeigenBtn = nullptr;
  TDuplikatTree* dupTree = nullptr;
  QLabel* message = nullptr;
  QPushButton* DuplikatStartBtn = nullptr;
  QPushButton* TextDateiBtn = nullptr;
  QPushButton* ZusammenfuehrenBtn = nullptr;
  QPushButton* StoppBtn = nullptr;
  QPushButton* SchliessenBtn = nullptr;

 private:
  TRunControl* run_ = nullptr;
  std::vector<TDuplicatePair> pairs_;  // as listed
  int openedPairs_ = 0;
};

// The open duplicate search window, or nullptr.
TDuplikatSuche* DuplicateSearchWindow();
// Brings the open window to the front, or creates and shows one in the main
// window's MDI area.
TDuplikatSuche* ShowDuplicateSearch(TViewManager& views);
