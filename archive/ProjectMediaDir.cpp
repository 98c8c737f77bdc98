#include "archive/ProjectMediaDir.h"

#include "core/IniFile.h"
#include "core/MediaDirectory.h"
#include "core/Paths.h"

std::string ProjectMediaDir(const std::string& projectFile) {
  const std::string project = ExpandFileName(projectFile);
  const std::string dataDir = ExtractFilePath(project);
  const TIniFile ini(projectFile);
  // As opening reads it: a missing key means "media", an empty one the
  // database directory itself.
  std::string dir = ini.ReadString("Verzeichnisse", "Media-Dir", "media");
  if (!dir.empty() && dir.front() == '/') {
    if (std::string own = FollowedOwnMediaDir(dir, dataDir, ExtractFileName(project)); !own.empty()) return own;
  } else {
    for (char& c : dir)
      if (c == '\\') c = '/';
    dir = dataDir + dir;
  }
  return IncludeTrailingSeparator(ExpandFileName(dir));
}

std::string FollowedMediaDir(const std::string& mediaDir, const std::string& oldDataDir,
                             const std::string& newDataDir) {
  if (oldDataDir.empty() || !mediaDir.starts_with(oldDataDir)) return mediaDir;
  return newDataDir + mediaDir.substr(oldDataDir.size());
}
