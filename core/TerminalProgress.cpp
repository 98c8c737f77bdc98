#include "core/TerminalProgress.h"

#include <unistd.h>

#include <algorithm>
#include <iostream>

#include "core/Utf8.h"

namespace {

// A status that changes at every record would flood the terminal.
constexpr auto kStatusPause = std::chrono::milliseconds(100);
// A line longer than the terminal wraps, and the carriage return would
// then rewrite only its last part.
constexpr std::size_t kStatusChars = 64;

bool BothStreamsAreTerminals() { return ::isatty(STDOUT_FILENO) == 1 && ::isatty(STDERR_FILENO) == 1; }

}  // namespace

TTerminalProgress::TTerminalProgress(std::ostream& out, bool terminal) : out_(out), terminal_(terminal) {}

TTerminalProgress::TTerminalProgress() : TTerminalProgress(std::cerr, BothStreamsAreTerminals()) {}

TTerminalProgress::~TTerminalProgress() { ClearLine(); }

void TTerminalProgress::Progress(int done, int total) {
  const int percent = total > 0 ? static_cast<int>(100LL * std::max(0, std::min(done, total)) / total) : -1;
  if (percent == percent_) return;
  percent_ = percent;
  Draw();
}

void TTerminalProgress::Status(const std::string& text) {
  if (text == status_) return;
  status_ = text;
  if (std::chrono::steady_clock::now() - drawn_ >= kStatusPause) Draw();
}

void TTerminalProgress::ClearLine() {
  if (!shown_) return;
  // Carriage return and "erase to the end of the line".
  out_ << "\r\x1b[K" << std::flush;
  shown_ = false;
}

void TTerminalProgress::Draw() {
  if (!terminal_) return;
  std::string line = utf8::Truncate(status_, kStatusChars);
  if (percent_ >= 0) line += (line.empty() ? "" : " ") + std::to_string(percent_) + " %";
  out_ << "\r\x1b[K" << line << std::flush;
  shown_ = true;
  drawn_ = std::chrono::steady_clock::now();
}
