#include "bench/BenchSupport.h"

#include <sys/resource.h>
#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>

#include "bench/SyntheticDb.h"
#include "core/Paths.h"
#include "core/Project.h"
#include "db/AhnenDB.h"

double Seconds(Clock::time_point since) { return std::chrono::duration<double>(Clock::now() - since).count(); }

double Millis(Clock::time_point since) {
  return std::chrono::duration<double, std::milli>(Clock::now() - since).count();
}

double CpuSeconds() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void ReadOptions(int argc, char* argv[],
                 const std::function<bool(const std::string& option, const char* value)>& take) {
  for (int i = 1; i < argc; ++i) {
    const char* value = i + 1 < argc ? argv[i + 1] : "";
    if (take(argv[i], value)) ++i;
  }
}

std::string OpenBenchDir(const std::string& keep, const std::string& prefix) {
  std::string dir = keep;
  if (dir.empty()) {
    std::string templ = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    if (!::mkdtemp(templ.data())) return {};
    dir = templ;
  }
  dir = IncludeTrailingSeparator(dir);
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  ::setenv("XDG_CONFIG_HOME", (dir + "config").c_str(), 1);
  return dir;
}

void CloseBenchDir(const std::string& dir, const std::string& keep) {
  if (!keep.empty()) return;
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
}

std::string SyntheticProject(const std::string& dir, bool kept, const std::function<void(TAhnenDB&)>& fill) {
  const std::string project = dir + "db/Orvelin.ov";
  if (kept && FileExists(project)) return project;
  const std::string made = CreateSyntheticProject(dir + "db/", "Benchmark");
  OpenProject(made);
  fill(*AhnenDB);
  CloseProject();
  return made;
}

void Line(const std::string& what, double value, const char* unit, const std::string& target, int whatWidth,
          int precision) {
  if (precision < 0) precision = unit[0] == 's' ? 2 : 1;
  std::cout << std::left << std::setw(whatWidth) << what << std::right << std::setw(10) << std::fixed
            << std::setprecision(precision) << value << ' ' << unit << "   (target " << target << ")\n";
}

double PeakRssMb() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void ResetPeakRss() {
  std::ofstream clear("/proc/self/clear_refs");
  clear << "5";
}

double PeakRssSinceResetMb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  return PeakRssMb();
}
