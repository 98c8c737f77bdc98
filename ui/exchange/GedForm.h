// TGedForm: what the GEDCOM export and import windows share: the file name,
// the message list `Memo` (its last 1000 lines), the line `Entry` naming the
// record being processed, the progress bar, "&Start", "&Abbrechen" and the
// close button `RButton1`. A run is a long run (TRunControl): while it
// lasts the main window refuses to close the database, user input reaches
// only this window and its dialogs, and closing the window stops the run
// and closes it after. The window is the run's report (IGedRunReport).
#pragma once

#include <QWidget>
#include <functional>
#include <memory>
#include <string>

#include "exchange/gedcom/GedRunReport.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QHBoxLayout;
class QVBoxLayout;
class TRunControl;

class TGedForm : public QWidget, public IGedRunReport {
  Q_OBJECT

 public:
  TGedForm(const QString& fileName, QWidget* parent = nullptr);
  ~TGedForm() override;

  // IGedRunReport: the status goes to `Entry`, the messages to `Memo`.
  void Progress(int done, int total) override;
  void Status(const std::string& text) override;
  void LetEventsRun() override;
  bool CancelRequested() override;
  void AddMessage(const std::string& text) override;

  bool Running() const;

  QString FileName() const;

 protected:
  // The window's own controls go between the file name and the message list.
  QVBoxLayout* Body() const { return body_; }
  // The row of buttons: a window adds its own before the close button.
  void AddButton(QPushButton* button);
  // Runs work as a long run with Start, the close button and the options
  // off; a failure is shown once in an error box. Returns false when work
  // failed. A close asked for meanwhile happens afterwards.
  bool RunGuarded(const std::function<void()>& work);
  // The controls of the options, off while a run goes on.
  virtual void SetOptionsEnabled(bool enabled) = 0;

  void closeEvent(QCloseEvent* event) override;

  QLineEdit* Filename = nullptr;
  QPlainTextEdit* Memo = nullptr;
  QLineEdit* Entry = nullptr;
  QPushButton* StartBtn = nullptr;
  QPushButton* AbbrechenBtn = nullptr;
  QPushButton* RButton1 = nullptr;

 private:
  QVBoxLayout* body_ = nullptr;
  QHBoxLayout* buttons_ = nullptr;
  TRunControl* run_ = nullptr;
  bool closeAfterRun_ = false;
};
