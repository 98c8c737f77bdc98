#include "archive/MadeDirectories.h"

#include <unistd.h>

#include <filesystem>

#include "core/Paths.h"

namespace fs = std::filesystem;

bool TMadeDirectories::Make(const std::string& dir) {
  std::vector<std::string> missing;
  for (fs::path p = fs::path(dir).lexically_normal(); !p.empty() && !DirectoryExists(p.string()); p = p.parent_path()) {
    if (p.has_filename()) missing.push_back(p.string());
    if (p == p.parent_path()) break;
  }
  std::error_code ec;
  fs::create_directories(dir, ec);
  for (auto it = missing.rbegin(); it != missing.rend(); ++it)
    if (DirectoryExists(*it)) made_.push_back(*it);
  return DirectoryExists(dir);
}

void TMadeDirectories::RemoveEmpty() const {
  // rmdir refuses a directory that is not empty; that one stays.
  for (auto it = made_.rbegin(); it != made_.rend(); ++it) ::rmdir(it->c_str());
}
