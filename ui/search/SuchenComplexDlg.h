// TSuchenComplexDlg: the extended search window "Person suchen (Erweiterte
// Suche)". Two text conditions with wildcards, date ranges of four events
// and the sex boxes make one query over the person table; the hits fill a
// grid with seven chosen columns in the chosen order. Its settings live in
// the project file's section [ErweiterteSuche].
#pragma once

#include <array>
#include <vector>

#include "db/ExtendedQuery.h"
#include "ui/search/SuchenToolDlg.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class TIniFile;
class TRDatum;

class TSuchenComplexDlg : public TSuchenToolDlg {
  Q_OBJECT

 public:
  explicit TSuchenComplexDlg(QWidget* parent = nullptr);

  // The current row's person; none when only the header is there.
  std::unique_ptr<TPerson> GetSelectedPerson() override;
  // The persons of the marked rows, in grid order.
  std::vector<std::unique_ptr<TPerson>> GetSelectedPersons() override;

  // "S&uchen".
  void Search();
  // The grid down to its header.
  void Clear() override;
  std::vector<int> Hits() const override { return ids_; }
  // "Suchfelder löschen": both texts empty, all dates "0000.00.00".
  void ClearFields();
  // A deleted person leaves the grid.
  void RemovePerson(int id);
  // What the window's controls ask for.
  TExtendedFields Fields() const;
  void SetFields(const TExtendedFields& fields);

  void ReadFromInifile(TIniFile& ini, const std::string& section);
  void WriteToInifile(TIniFile& ini, const std::string& section) const;
  // As a tool window of the main window: section [ErweiterteSuche].
  void ReadSettings(TIniFile& ini) override { ReadFromInifile(ini, "ErweiterteSuche"); }
  void WriteSettings(TIniFile& ini) override { WriteToInifile(ini, "ErweiterteSuche"); }

  QLineEdit* Suchtext1 = nullptr;
  QLineEdit* Suchtext2 = nullptr;
  QComboBox* SuchAttr1 = nullptr;
  QComboBox* SuchAttr2 = nullptr;
  QCheckBox* male = nullptr;
  QCheckBox* female = nullptr;
  TRDatum* GeburtStart = nullptr;
  TRDatum* GeburtEnd = nullptr;
  TRDatum* TodStart = nullptr;
  TRDatum* TodEnd = nullptr;
  TRDatum* TaufeStart = nullptr;
  TRDatum* TaufeEnd = nullptr;
  TRDatum* BestattStart = nullptr;
  TRDatum* BestattEnd = nullptr;
  QPushButton* TaufeDito = nullptr;
  QPushButton* BestattDito = nullptr;
  QComboBox* Sort1 = nullptr;
  QComboBox* Sort2 = nullptr;
  std::array<QComboBox*, kDisplayColumns> Anz{};
  QCheckBox* useMaxRecs = nullptr;
  QPushButton* SuchenBtn = nullptr;
  QPushButton* LoeschenBtn = nullptr;
  QPushButton* AnzeigenBtn = nullptr;
  QPushButton* Schliessen = nullptr;
  QTableWidget* PersonListBox = nullptr;

 protected:
  std::vector<int> ChosenIds() const override;
  int FocusedId() const override;
  void SelectAll() override;
  void DeleteChosen() override;
  QPushButton* ShowButton() const override { return AnzeigenBtn; }

 private:
  void BuildControls();
  // Captions and widths of the grid from the seven display choices.
  void SetHeader(const std::vector<int>& choices);

  std::vector<int> ids_;
};
