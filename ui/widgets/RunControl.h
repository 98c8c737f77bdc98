// TRunControl: the window side of a long run, one piece every window with a
// run embeds. It owns a progress bar and a cancel button (the window places
// and names them) and reports the run to them as IRunProgress. Run(work)
// marks the run busy for the main window (TLongRun), keeps user input to
// the window (TRunInputGuard), shows the wait cursor and switches the
// cancel button on; afterwards everything is as before, also when work throws.
#pragma once

#include <QObject>
#include <functional>
#include <string>

#include "core/RunProgress.h"

class QLineEdit;
class QProgressBar;
class QPushButton;
class QWidget;

class TRunControl : public QObject, public IRunProgress {
  Q_OBJECT

 public:
  // window: the run's window, parent of the bar and the button.
  explicit TRunControl(QWidget* window);

  QProgressBar* Bar() const { return bar_; }
  // "&Abbrechen": while a run goes on it asks the run to stop; otherwise it
  // does what the window connects to it (it stays off unless the window
  // switches it on).
  QPushButton* CancelButton() const { return cancel_; }
  // Where Status shows; without one the status goes nowhere.
  void ShowStatusIn(QLineEdit* line) { statusLine_ = line; }

  bool Running() const { return running_; }
  // True once the run going on (or the last one) was asked to stop.
  bool StopRequested() const { return stopRequested_; }
  // The run going on stops at its next question; false when none runs.
  bool RequestStop();

  // Runs work as described above; work's exception comes out after the
  // window is restored. A run that ends without a stop leaves the bar full.
  // A second Run while one goes on does nothing.
  void Run(const std::function<void()>& work);

  // IRunProgress
  void Progress(int done, int total) override;
  void Status(const std::string& text) override;
  void LetEventsRun() override;
  bool CancelRequested() override { return stopRequested_; }

 private:
  QWidget* window_;
  QProgressBar* bar_;
  QPushButton* cancel_;
  QLineEdit* statusLine_ = nullptr;
  bool running_ = false;
  bool stopRequested_ = false;
};
