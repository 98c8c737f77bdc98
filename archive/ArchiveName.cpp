#include "archive/ArchiveName.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "core/Paths.h"

std::string ProposedArchiveFileName(const std::string& title, TClock::time_point today) {
  const std::time_t t = TClock::to_time_t(today);
  std::tm local{};
  ::localtime_r(&t, &local);
  char date[16];
  std::snprintf(date, sizeof date, "%02d.%02d.%04d", local.tm_mday, local.tm_mon + 1, local.tm_year + 1900);
  const std::string raw = (title.empty() ? std::string("sicherung") : title) + "-" + date;
  std::string name;
  for (const char c : raw) {
    if (c == ' ') {
      name += '_';
      continue;
    }
    // The date's separators go with these.
    if (std::string_view(".\\/'\"&(),;:").find(c) != std::string_view::npos) continue;
    name += c;
  }
  return name + ".zip";
}

std::string ProposedArchivePath(const std::string& title, TClock::time_point today) {
  const char* home = std::getenv("HOME");
  const std::string dir = home && *home ? IncludeTrailingSeparator(home) : std::string("/");
  return dir + ProposedArchiveFileName(title, today);
}
