#include "archive/ArchivePatterns.h"

#include <fnmatch.h>

#include <algorithm>

#include "core/FileHelpers.h"
#include "core/ReplacingFile.h"

const std::vector<std::string>& DatabasePatterns() {
  static const std::vector<std::string> patterns = {"*.ov",  "*.lst",  "dbLog.txt", "Person.*",
                                                    "Ehe.*", "Link.*", "Media.*",   "Divers.*",
                                                    "*.ova", "fact.*", "key.*",     "source.*"};
  return patterns;
}

namespace {

bool Matches(const std::string& pattern, const std::string& name) {
  const int flags = FNM_NOESCAPE | FNM_CASEFOLD | FNM_PERIOD;
  if (::fnmatch(pattern.c_str(), name.c_str(), flags) == 0) return true;
  // As the directory masks do: "Person.*" also means "Person" without an extension.
  if (pattern.size() >= 2 && pattern.ends_with(".*") && name.find('.') == std::string::npos)
    return ::fnmatch(pattern.substr(0, pattern.size() - 2).c_str(), name.c_str(), flags) == 0;
  return false;
}

bool IsJournal(std::string_view name) {
  std::string lower(name);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower.ends_with("-journal") || lower.ends_with("-wal") || lower.ends_with("-shm");
}

}  // namespace

int DatabasePatternIndex(std::string_view name) {
  // A file a killed run left half-way is never one of the database's.
  if (IsJournal(name) || IsTemporaryFileName(name)) return -1;
  const std::string n(name);
  const auto& patterns = DatabasePatterns();
  for (std::size_t i = 0; i < patterns.size(); ++i)
    if (Matches(patterns[i], n)) return static_cast<int>(i);
  return -1;
}

bool IsDatabaseFileName(std::string_view name) { return DatabasePatternIndex(name) >= 0; }

std::vector<std::string> DatabaseFilesIn(const std::string& dir) {
  std::vector<std::string> files;
  for (const std::string& path : FilesMatching(dir + "*"))
    if (IsDatabaseFileName(path.substr(dir.size()))) files.push_back(path);
  return files;
}
