// The source register beside the tree of the sources window: every record
// of the register with its number of citations, the chosen record's fields
// to edit and store, the persons and fields citing it, and new records,
// merging and deleting. Stored changes of persons, marriages and entries
// show in the counts and uses at once; fields being edited are kept.
#pragma once

#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "db/SourceRegister.h"

class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;

class TSourceRegisterPanel : public QWidget {
  Q_OBJECT

 public:
  explicit TSourceRegisterPanel(QWidget* parent = nullptr);

  // Reads the register anew; the chosen record stays chosen while it exists.
  void Refresh();
  // Empties everything (the database closed).
  void Clear();
  // Chooses the record of that title (case aside); false when there is none.
  bool SelectTitle(const std::string& title);
  // The chosen record's id, 0 for none.
  int SelectedSource() const;

  // Opens a person (a use double-clicked).
  std::function<void(int personId)> openPerson;

  // "Speichern", "Neue Quelle...", "Zusammenführen...", "Löschen".
  void SaveClick();
  void NewClick();
  void MergeClick();
  void DeleteClick();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void ShowRecord();
  void ShowUses();
  void SetEdited(bool edited);
  void Select(int id);
  // Edits not stored yet: stored on "Ja", dropped on "Nein"; false on "Abbrechen".
  bool SettleEdits();
  TSourceRecord Edited() const;

  std::vector<TSourceRecord> records_;
  int shown_ = 0;
  bool edited_ = false;
  bool stale_ = true;    // the tables changed since the last reading
  bool queued_ = false;  // a reading is due once the running command is done
  bool filling_ = false;

  QListWidget* list_ = nullptr;
  QLineEdit* title_ = nullptr;
  QLineEdit* fullTitle_ = nullptr;
  QLineEdit* author_ = nullptr;
  QLineEdit* publication_ = nullptr;
  QLineEdit* repository_ = nullptr;
  QLineEdit* repoAddress_ = nullptr;
  QLineEdit* callNumber_ = nullptr;
  QPlainTextEdit* note_ = nullptr;
  QLineEdit* media_ = nullptr;
  QTreeWidget* uses_ = nullptr;
  QPushButton* save_ = nullptr;
  QPushButton* new_ = nullptr;
  QPushButton* merge_ = nullptr;
  QPushButton* delete_ = nullptr;
};
