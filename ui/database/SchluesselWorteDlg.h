// TSchluesselWorteDlg: the keyword build dialog. Eight check boxes choose
// the groups of fields that give keywords (options 52 to 59); "&OK" stores
// them in the project file and builds the keyword index anew as a long run
// (TRunControl). While the build runs, closing or "&Abbrechen" stops it
// (the old index stays) and the dialog closes after the loop. Dates that
// cannot be read are named in one warning after the build.
#pragma once

#include <QDialog>
#include <array>

class QCheckBox;
class QLabel;
class QPushButton;
class TRunControl;

class TSchluesselWorteDlg : public QDialog {
  Q_OBJECT

 public:
  // migration: show the note that an older database should get its keywords.
  TSchluesselWorteDlg(QWidget* parent, bool migration);

  bool Running() const;
  // True after a build that was stopped before its end.
  bool Stopped() const { return stopped_; }

  void reject() override;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void Build();

  std::array<QCheckBox*, 8> boxes_{};  // options 52 to 59
  QLabel* note_ = nullptr;
  TRunControl* run_ = nullptr;
  QPushButton* ok_ = nullptr;
  bool stopped_ = false;
};
