#include "archive/ProjectMediaDir.h"

#include "core/IniFile.h"
#include "core/Paths.h"

std::string ProjectMediaDir(const std::string& projectFile) {
  const std::string dataDir = ExtractFilePath(ExpandFileName(projectFile));
  const TIniFile ini(projectFile);
  std::string dir = ini.ReadString("Verzeichnisse", "Media-Dir", "");
  if (dir.empty()) return dataDir + "media/";
  if (dir.front() != '/') {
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
