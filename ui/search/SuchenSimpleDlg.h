// TSuchenSimpleDlg: the quick search window "Person suchen (Schnelle
// Suche)". One field looked up through its index as the user types; the
// hits in a list that marks several, drags them out and opens their views.
// Its settings live in the project file's section [SchnelleSuche].
#pragma once

#include <memory>
#include <vector>

#include "ui/search/SuchenToolDlg.h"

class QTimer;
class TQuickSearchRun;

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class TIniFile;

class TSuchenSimpleDlg : public TSuchenToolDlg {
  Q_OBJECT

 public:
  explicit TSuchenSimpleDlg(QWidget* parent = nullptr);
  ~TSuchenSimpleDlg() override;

  std::unique_ptr<TPerson> GetSelectedPerson() override;
  std::vector<std::unique_ptr<TPerson>> GetSelectedPersons() override;

  // "S&uchen": the list anew for the text and field; the status line tells
  // how many were found. The first screen of hits comes at once; without
  // the limit the rest follows between the user's keys, and the next search
  // drops what is still running.
  void Search();
  // True while hits of the last search are still being read.
  bool Searching() const { return run_ != nullptr; }
  // Empties the result list.
  void Clear() override;
  std::vector<int> Hits() const override { return ids_; }
  // A deleted person leaves the list.
  void RemovePerson(int id);

  // Reading runs a search at once when a database is open and the text is
  // not empty.
  void ReadFromInifile(TIniFile& ini, const std::string& section);
  void WriteToInifile(TIniFile& ini, const std::string& section) const;
  // As a tool window of the main window: section [SchnelleSuche].
  void ReadSettings(TIniFile& ini) override { ReadFromInifile(ini, "SchnelleSuche"); }
  void WriteSettings(TIniFile& ini) override { WriteToInifile(ini, "SchnelleSuche"); }

  QLineEdit* Suchtext = nullptr;
  QComboBox* SuchAttr = nullptr;
  QPushButton* SuchenBtn = nullptr;
  QCheckBox* useMaxRecs = nullptr;
  QCheckBox* autoSearch = nullptr;
  QListWidget* PersonListBox = nullptr;
  QPushButton* AnzeigenBtn = nullptr;
  QPushButton* Schliessen = nullptr;

 protected:
  std::vector<int> ChosenIds() const override;
  int FocusedId() const override;
  void SelectAll() override;
  void DeleteChosen() override;
  QPushButton* ShowButton() const override { return AnzeigenBtn; }

 private:
  void AutoSearch();
  void SelectionChanged();
  // Reads hits for a slice of time and shows them.
  void ContinueSearch();
  void StopSearch();
  void ShowHits(bool more);

  std::unique_ptr<TQuickSearchRun> run_;
  std::size_t shown_ = 0;  // hits of run_ in the list
  QTimer* stepTimer_ = nullptr;

  // The person id of each entry, by row.
  std::vector<int> ids_;
};
