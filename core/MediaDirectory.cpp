#include "core/MediaDirectory.h"

#include <dirent.h>

#include "core/Paths.h"

namespace {

// The last name of a directory path written with either separator.
std::string LastName(std::string dir) {
  while (!dir.empty() && (dir.back() == '/' || dir.back() == '\\')) dir.pop_back();
  const std::size_t cut = dir.find_last_of("/\\");
  return cut == std::string::npos ? dir : dir.substr(cut + 1);
}

std::string ParentOf(std::string dir) {
  while (!dir.empty() && dir.back() == '/') dir.pop_back();
  return ExtractFilePath(dir);
}

bool HoldsAnyEntry(const std::string& dir) {
  DIR* d = ::opendir(dir.c_str());
  if (!d) return false;
  bool any = false;
  while (const dirent* e = ::readdir(d)) {
    const std::string name = e->d_name;
    if (name != "." && name != "..") {
      any = true;
      break;
    }
  }
  ::closedir(d);
  return any;
}

}  // namespace

std::string StoredMediaDir(const std::string& mediaDir, const std::string& dbPath) {
  if (mediaDir.empty() || mediaDir.front() != '/' || dbPath.empty()) return mediaDir;
  const std::string media = IncludeTrailingSeparator(ExpandFileName(mediaDir));
  const std::string db = IncludeTrailingSeparator(ExpandFileName(dbPath));
  if (!media.starts_with(db)) return media;
  return media.substr(db.size());
}

std::string FollowedOwnMediaDir(const std::string& mediaDir, const std::string& dbPath,
                                const std::string& projectName) {
  const std::string name = LastName(mediaDir);
  if (name.empty() || name == "." || name == "..") return {};
  const bool unixPath = !mediaDir.empty() && mediaDir.front() == '/';
  if (unixPath) {
    const std::string media = IncludeTrailingSeparator(ExpandFileName(mediaDir));
    if (media.starts_with(dbPath)) return {};  // already the database's own
  }
  const std::string own = FindFileNoCase(dbPath, name);
  if (!DirectoryExists(own)) return {};
  const std::string ownDir = IncludeTrailingSeparator(own);
  // Only a directory that came with the database: every new database has an
  // empty one, which says nothing about where its media were.
  if (!HoldsAnyEntry(ownDir)) return {};
  if (!unixPath || !DirectoryExists(mediaDir)) return ownDir;
  // Still there: only another database folder's own media directory.
  const std::string otherDb = ParentOf(IncludeTrailingSeparator(ExpandFileName(mediaDir)));
  if (otherDb.empty() || otherDb == dbPath || !FileExists(otherDb + projectName)) return {};
  return ownDir;
}
