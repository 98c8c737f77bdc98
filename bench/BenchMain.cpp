#include "bench/BenchMain.h"

#include <cstdlib>
#include <exception>
#include <iostream>

#include "bench/BenchSupport.h"
#include "core/Host.h"

int BenchMain(int argc, char* argv[], const std::string& prefix, const TBenchOption& own,
              const std::function<void(TBenchRun& run)>& body) {
  TBenchRun run;
  bool marriagesGiven = false;
  ReadOptions(argc, argv, [&](const std::string& a, const char* value) {
    if (a == "--persons") {
      run.size.persons = std::atoi(value);
    } else if (a == "--marriages") {
      run.size.marriages = std::atoi(value);
      marriagesGiven = true;
    } else if (a == "--keep") {
      run.keep = value;
    } else {
      return own ? own(a, value) : false;
    }
    return true;
  });
  if (!marriagesGiven) run.size.marriages = run.size.persons * 45 / 100;

  run.dir = OpenBenchDir(run.keep, prefix);
  if (run.dir.empty()) {
    std::cerr << "no folder for the bench: " << (run.keep.empty() ? prefix : run.keep) << '\n';
    return 1;
  }
  TPlainHost host(false);
  SetHost(&host);
  int status = 0;
  try {
    body(run);
  } catch (const std::exception& e) {
    std::cerr << e.what() << '\n';
    status = 1;
  }
  SetHost(nullptr);
  CloseBenchDir(run.dir, run.keep);
  return status;
}
