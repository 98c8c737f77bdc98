// TSuchenSimpleDlg: the quick search window "Person suchen (Schnelle
// Suche)". One field looked up through its index as the user types; the
// hits in a list that marks several, drags them out and opens their views.
// Its settings live in the project file's section [SchnelleSuche].
#pragma once

#include <vector>

#include "ui/search/SuchenToolDlg.h"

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

  std::unique_ptr<TPerson> GetSelectedPerson() override;
  std::vector<std::unique_ptr<TPerson>> GetSelectedPersons() override;

  // "S&uchen": the list anew for the text and field; the status line tells
  // how many were found.
  void Search();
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

  // The person id of each entry, by row.
  std::vector<int> ids_;
};
