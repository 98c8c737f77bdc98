// The long-run report of ovtool: one line on standard error, rewritten in
// place ("Schlüsselworte werden erstellt... 45 %"), shown only while both
// standard output and standard error are terminals, so that files and pipes
// get the command's output alone. Never cancelled.
#pragma once

#include <chrono>
#include <iosfwd>
#include <string>

#include "core/RunProgress.h"

class TTerminalProgress : public IRunProgress {
 public:
  // terminal: whether out shows on a terminal; false keeps it silent.
  TTerminalProgress(std::ostream& out, bool terminal);
  // Standard error, when both standard streams are terminals.
  TTerminalProgress();
  // Clears the line, so that the prompt starts on an empty one.
  ~TTerminalProgress() override;

  void Progress(int done, int total) override;
  void Status(const std::string& text) override;

  // Clears the line before the command prints one of its own.
  void ClearLine();

 private:
  void Draw();

  std::ostream& out_;
  bool terminal_;
  std::string status_;
  int percent_ = -1;
  bool shown_ = false;
  std::chrono::steady_clock::time_point drawn_{};
};
