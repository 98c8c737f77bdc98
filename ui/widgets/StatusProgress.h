// A long step of the main window that has no window of its own (reading
// the database at the start): what is being read and how far, in the
// status bar, with the window repainting meanwhile. The user's input waits
// until the step is done; it cannot be stopped.
#pragma once

#include <QElapsedTimer>
#include <QString>

#include "core/RunProgress.h"

class QLabel;
class QProgressBar;
class QStatusBar;

class TStatusProgress : public IRunProgress {
 public:
  // Shows text at once (painted before the step begins).
  TStatusProgress(QStatusBar* bar, const QString& text);
  ~TStatusProgress() override;
  TStatusProgress(const TStatusProgress&) = delete;
  TStatusProgress& operator=(const TStatusProgress&) = delete;

  void Progress(int done, int total) override;
  void Status(const std::string& text) override;
  void LetEventsRun() override;

 private:
  QStatusBar* bar_;
  QLabel* label_;
  QProgressBar* progress_;
  QElapsedTimer sincePaint_;
};
