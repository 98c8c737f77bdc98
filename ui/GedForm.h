// TGedForm: what the GEDCOM export and import windows share: the file name,
// the message list `Memo` (its last 1000 lines), the line `Entry` naming the
// record being processed, the progress bar, "&Start", "&Abbrechen" and the
// close button `RButton1`. A run is a long run: while it lasts the main
// window refuses to close the database, user input reaches only this window
// and its dialogs, and closing the window stops the run and closes it after.
#pragma once

#include <QWidget>
#include <functional>
#include <memory>
#include <string>

class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QHBoxLayout;
class QVBoxLayout;

class TGedForm : public QWidget {
  Q_OBJECT

 public:
  TGedForm(const QString& fileName, QWidget* parent = nullptr);
  ~TGedForm() override;

  void SetEntryText(const std::string& text);
  void AddMessage(const std::string& text);
  void SetProgress(int percent);
  // True once the user asked to stop the run going on.
  bool StopRequested() const { return stopRequested_; }
  bool Running() const { return running_; }

  QString FileName() const;

 protected:
  // The window's own controls go between the file name and the message list.
  QVBoxLayout* Body() const { return body_; }
  // The row of buttons: a window adds its own before the close button.
  void AddButton(QPushButton* button);
  // Runs work as a long run with Start and the close button off and
  // "&Abbrechen" on; a failure is shown once in an error box. Returns false
  // when work failed. A close asked for meanwhile happens afterwards.
  bool RunGuarded(const std::function<void()>& work);
  // The controls of the options, off while a run goes on.
  virtual void SetOptionsEnabled(bool enabled) = 0;

  void closeEvent(QCloseEvent* event) override;

  QLineEdit* Filename = nullptr;
  QPlainTextEdit* Memo = nullptr;
  QLineEdit* Entry = nullptr;
  QProgressBar* Progress = nullptr;
  QPushButton* StartBtn = nullptr;
  QPushButton* AbbrechenBtn = nullptr;
  QPushButton* RButton1 = nullptr;

 private:
  QVBoxLayout* body_ = nullptr;
  QHBoxLayout* buttons_ = nullptr;
  bool running_ = false;
  bool stopRequested_ = false;
  bool closeAfterRun_ = false;
};
