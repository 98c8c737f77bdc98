// A long-run report for tests: records every progress step and status text,
// counts the chances given to pending events, and asks to stop after a
// chosen number of questions.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/RunProgress.h"

struct TRecordedRun : IRunProgress {
  void Progress(int done, int total) override { steps.emplace_back(done, total); }
  void Status(const std::string& text) override { statuses.push_back(text); }
  void LetEventsRun() override { ++eventRuns; }
  bool CancelRequested() override { return cancelAfter >= 0 && ++asked > cancelAfter; }

  // The steps as whole percents, repeats of the same percent left out.
  std::vector<int> Percents() const {
    std::vector<int> out;
    for (const auto& [done, total] : steps) {
      const int percent = total > 0 ? static_cast<int>(100LL * done / total) : 0;
      if (out.empty() || out.back() != percent) out.push_back(percent);
    }
    return out;
  }

  std::vector<std::pair<int, int>> steps;  // done, total
  std::vector<std::string> statuses;
  int eventRuns = 0;
  int asked = 0;
  int cancelAfter = -1;  // questions answered "go on" before the stop; -1: never
};
