// What the benchmarks share: timing, the figure lines, the options every
// bench reads, the folder of its files and the synthetic database in it.
#pragma once

#include <chrono>
#include <functional>
#include <string>

class TAhnenDB;

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point since);
double Millis(Clock::time_point since);

// The processor time (user and system) of the whole process so far, in
// seconds: on a machine shared with other work it tells what a step costs
// where the wall clock tells how long it waited too.
double CpuSeconds();

// Hands each argument with the one after it ("" after the last) to take,
// which returns whether it used that value, so that it is passed over.
void ReadOptions(int argc, char* argv[], const std::function<bool(const std::string& option, const char* value)>& take);

// The folder of the bench's files, with a trailing separator: keep when it
// is given, else a new temporary one named after prefix ("" when that fails).
// The per-user store goes there too, not into the user's.
std::string OpenBenchDir(const std::string& keep, const std::string& prefix);
// Removes the folder again unless it is kept.
void CloseBenchDir(const std::string& dir, const std::string& keep);

// The project file of the synthetic database in dir + "db/": the one left
// there when kept is true and it exists, else a new one that fill fills
// while it is open.
std::string SyntheticProject(const std::string& dir, bool kept, const std::function<void(TAhnenDB&)>& fill);

// One figure in columns: what, the value with its unit and its target
// ("-" for none); precision -1 gives 2 digits for seconds, else 1.
void Line(const std::string& what, double value, const char* unit, const std::string& target, int whatWidth = 44,
          int precision = -1);

// The peak resident size of the whole run (ru_maxrss) in MB.
double PeakRssMb();
// Starts a new peak resident size (Linux: /proc/self/clear_refs), so that
// one step of a run is measured alone; PeakRssSinceResetMb then gives the
// peak since (VmHWM), or the whole run's where the kernel cannot reset it.
void ResetPeakRss();
double PeakRssSinceResetMb();
