// TZitateDlg: the citations of one source field, edited as a list: each
// names a source of the register (chosen by typing part of its title, or a
// new title) with its page, quality, date, text and note. Nothing is stored
// here: the caller takes Citations() after "OK" and stores them with its
// record's save; a title not in the register is added then.
#pragma once

#include <QDialog>
#include <string>
#include <vector>

#include "db/Citation.h"
#include "db/SourceRegister.h"

class QComboBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QStringListModel;

class TZitateDlg : public QDialog {
  Q_OBJECT

 public:
  // caption names the field ("Geburt"); sources are the register's records.
  TZitateDlg(QWidget* parent, const QString& caption, std::vector<TCitation> citations,
             std::vector<TSourceRecord> sources);

  // As edited: each with its record's id and title when the register holds
  // the title typed (case aside), else id 0 and the title as typed.
  const std::vector<TCitation>& Citations() const { return citations_; }

  // Shows the citations without taking edits: only "Abbrechen" is offered.
  void SetReadOnly();

  // "OK": refused (with a message) while a citation with content names no
  // source; citations left wholly empty go.
  void accept() override;

 private:
  int Current() const;
  void ShowCurrent();
  void SetDetailsEnabled(bool enabled);
  void UpdateRow(int row);
  void TakeTitle(const QString& text);
  void Add();
  void Remove();
  void Move(int delta);
  void NewSource();
  // The register record of that title (case aside), or null.
  const TSourceRecord* SourceTitled(const std::string& title) const;

  std::vector<TCitation> citations_;
  std::vector<TSourceRecord> sources_;
  bool showing_ = false;
  bool readOnly_ = false;

  QListWidget* list_ = nullptr;
  QPushButton* add_ = nullptr;
  QPushButton* remove_ = nullptr;
  QPushButton* up_ = nullptr;
  QPushButton* down_ = nullptr;
  QComboBox* source_ = nullptr;
  QStringListModel* titles_ = nullptr;
  QPushButton* newSource_ = nullptr;
  QLineEdit* page_ = nullptr;
  QComboBox* quality_ = nullptr;
  QLineEdit* date_ = nullptr;
  QPlainTextEdit* text_ = nullptr;
  QPlainTextEdit* note_ = nullptr;
  QPushButton* ok_ = nullptr;
};
