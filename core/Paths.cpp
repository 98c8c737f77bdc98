/*
 * Finds the program's directory and its data directory, and offers small path helpers built on
 * POSIX stat and opendir and on std::filesystem. DataPath looks for a marker list, matched without
 * regard to case through FindFileNoCase, first in the program directory and then in
 * ../share/orvelin beside it; the environment variable overrides both. Directory results end in
 * '/' through IncludeTrailingSeparator, so callers can append file names directly.
 */
#include "core/Paths.h"

#include "core/TextCase.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

std::string ProgramPath() {
  std::error_code ec;
  // On Linux /proc/self/exe links to the running program file; when it cannot be read, the current
  // directory stands in.
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  // If current_path fails as well, it gives an empty path, and that becomes "/".
  if (ec) return IncludeTrailingSeparator(fs::current_path(ec).string());
  return IncludeTrailingSeparator(exe.parent_path().string());
}

std::string DataPath(const std::string& programDir) {
  const std::string dir = IncludeTrailingSeparator(programDir);
  // The helper list every installed layout holds marks the data directory.
  if (FileExists(FindFileNoCase(dir, "Religion.lst"))) return dir;
  // For example, a program in /usr/bin/ gives /usr/bin/../share/orvelin/, which the normalising
  // below turns into /usr/share/orvelin/.
  const std::string installed = dir + "../share/orvelin/";
  if (FileExists(FindFileNoCase(installed, "Religion.lst")))
    return IncludeTrailingSeparator(fs::path(installed).lexically_normal().string());
  // Neither place holds the marker, so the program directory is returned anyway.
  return dir;
}

std::string DataPath() {
  // An empty variable counts as unset.
  if (const char* dir = std::getenv("ORVELIN_DATA_DIR"); dir && *dir) return IncludeTrailingSeparator(dir);
  return DataPath(ProgramPath());
}

std::string ExpandFileName(const std::string& path) {
  if (path.empty()) return path;
  std::error_code ec;
  fs::path p = fs::path(path);
  if (p.is_relative()) p = fs::current_path(ec) / p;
  // lexically_normal removes "." and ".." without looking at the disk, so symbolic links stay
  // unresolved.
  return p.lexically_normal().string();
}

std::string ExtractFilePath(const std::string& path) {
  const auto slash = path.find_last_of('/');
  // For example, "a/b.txt" gives "a/", and "b.txt" gives "".
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string ExtractFileName(const std::string& path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string IncludeTrailingSeparator(const std::string& dir) {
  // An empty dir becomes "/".
  if (!dir.empty() && dir.back() == '/') return dir;
  return dir + '/';
}

bool FileExists(const std::string& path) {
  struct stat st {};
  // stat follows links; directories and other non-regular files count as absent.
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool DirectoryExists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string FindFileNoCase(const std::string& dir, const std::string& name) {
  // A directory that cannot be opened falls through to dir + name.
  if (DIR* d = ::opendir(dir.c_str())) {
    std::string found;
    while (const dirent* e = ::readdir(d)) {
      if (!SameText(e->d_name, name)) continue;
      found = e->d_name;
      // Without an exact match, the last case-insensitive match read is kept, and readdir gives no
      // set order.
      if (found == name) break;  // the exact spelling wins
    }
    ::closedir(d);
    if (!found.empty()) return dir + found;
  }
  // dir is joined as given, so it must already end in the separator.
  return dir + name;
}
