// The frame every bench's main shares: the options all benches read
// (--persons N, --marriages M, --keep DIR) besides its own, its folder, a
// quiet host, and an exception's message with exit status 1. The folder is
// removed afterwards unless it is kept.
#pragma once

#include <functional>
#include <string>

#include "bench/SyntheticDb.h"

struct TBenchRun {
  // --persons N also makes the marriages 45 % of N unless --marriages is given.
  TSyntheticSize size;
  std::string keep;  // --keep DIR: empty when not given
  std::string dir;   // the bench's folder, with a trailing separator

  bool Kept() const { return !keep.empty(); }
};

// Takes each option the frame does not know, with the argument after it
// ("" after the last); returns whether it used that value.
using TBenchOption = std::function<bool(const std::string& option, const char* value)>;

// Reads the options, opens the folder (named after prefix when new), and
// runs body; the exit status of the bench.
int BenchMain(int argc, char* argv[], const std::string& prefix, const TBenchOption& own,
              const std::function<void(TBenchRun& run)>& body);
