#include "archive/BackupPlan.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "archive/ArchivePatterns.h"
#include "archive/ProjectMediaDir.h"
#include "core/Errors.h"
#include "core/Media.h"
#include "core/Paths.h"
#include "core/ReplacingFile.h"
#include "db/Sqlite.h"

std::uint64_t TBackupPlan::TotalBytes() const {
  std::uint64_t total = 0;
  for (const TArchiveFile& f : files) total += f.size;
  return total;
}

namespace {

std::uint64_t FileSize(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 ? static_cast<std::uint64_t>(st.st_size) : 0;
}

// A journal beside a table file is the trace of a transaction that never
// ended: opening the file rolls it back. One that stays means another
// program is changing the database now, and its files are no backup.
void RollBackJournals(const std::vector<std::string>& tables) {
  for (const std::string& table : tables) {
    const std::string journal = table + "-journal";
    if (!FileExists(journal)) continue;
    try {
      TSqliteConnection c(table, false);
      c.Exec("SELECT count(*) FROM sqlite_master");
    } catch (const EOrvelin&) {
      // The check below names the file.
    }
    if (FileExists(journal) && FileSize(journal) > 0)
      throw EInOutError("Die Datenbank-Datei \"" + table +
                        "\" wird gerade geändert. Schliessen Sie die Datenbank in allen Programmen und "
                        "sichern Sie dann noch einmal.");
  }
}

// The Media table's stored names that do not lie directly in mediaDir.
void ListMediaOutside(const std::string& dataDir, const std::string& mediaDir, std::set<std::string>& out) {
  const std::string table = FindFileNoCase(dataDir, "Media.DB");
  if (!FileExists(table)) return;
  TSqliteConnection c(table, false);
  TStatement st(c, "SELECT \"File\" FROM \"Media\"");
  while (st.Step()) {
    std::string name = st.Text(0);
    if (name.empty()) continue;
    std::string path = name;
    for (char& ch : path)
      if (ch == '\\') ch = '/';
    if (!IsAbsoluteMediaName(name)) path = mediaDir + path;
    path = ExpandFileName(path);
    if (ExtractFilePath(path) != mediaDir) out.insert(name);
  }
}

// Media files below dataDir outside mediaDir, by folder. A few levels are
// enough for a database folder; the repair's safety copies hold no media.
std::vector<std::pair<std::string, int>> StrayMedia(const std::string& dataDir, const std::string& mediaDir) {
  namespace fs = std::filesystem;
  std::map<std::string, int> byFolder;
  std::error_code ec;
  fs::recursive_directory_iterator it(dataDir, fs::directory_options::skip_permission_denied, ec), end;
  for (; !ec && it != end; it.increment(ec)) {
    const fs::directory_entry& e = *it;
    std::error_code typeError;
    if (e.is_directory(typeError)) {
      const std::string folder = IncludeTrailingSeparator(e.path().string());
      // The media directory's files are the backup's, its sub-folders listed already.
      if (folder.starts_with(mediaDir) || it.depth() >= 3) it.disable_recursion_pending();
      continue;
    }
    if (!e.is_regular_file(typeError)) continue;
    const std::string folder = ExtractFilePath(e.path().string());
    if (folder == mediaDir) continue;
    if (MediaKind(e.path().filename().string()) != "?") ++byFolder[folder];
  }
  return {byFolder.begin(), byFolder.end()};
}

}  // namespace

TBackupPlan MakeBackupPlan(const std::string& projectFile, bool withData, bool withMedia,
                           const std::string& archivePath) {
  TBackupPlan plan;
  plan.projectFile = ExpandFileName(projectFile);
  plan.dataDir = ExtractFilePath(plan.projectFile);
  plan.mediaDir = ProjectMediaDir(plan.projectFile);
  const std::string archive = ExpandFileName(archivePath);

  if (withData) {
    std::vector<std::pair<int, std::string>> ordered;
    std::vector<std::string> tables;
    for (const std::string& path : DatabaseFilesIn(plan.dataDir)) {
      if (path == archive) continue;
      const std::string name = ExtractFileName(path);
      ordered.emplace_back(DatabasePatternIndex(name), path);
      if (name.size() > 3 && (name.ends_with(".DB") || name.ends_with(".db"))) tables.push_back(path);
    }
    RollBackJournals(tables);
    std::stable_sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [index, path] : ordered)
      plan.files.push_back({path, ExtractFileName(path), FileSize(path), false});
  }

  if (withMedia) {
    if (!DirectoryExists(plan.mediaDir))
      throw EInOutError("Ihr Media-Verzeichnis \"" + plan.mediaDir +
                        "\" existiert nicht und kann daher nicht gesichert werden.\n\r"
                        "Deaktivieren Sie die Option \"Media-Verzeichnis sichern\" oder korrigieren Sie das "
                        "Media-Verzeichnis in den \"Allgemeinen Einstellungen\" im Hauptmenü.");
    std::set<std::string> leftOut;
    std::vector<std::string> names;
    if (DIR* d = ::opendir(plan.mediaDir.c_str())) {
      while (const dirent* e = ::readdir(d)) {
        const std::string name = e->d_name;
        if (name == "." || name == "..") continue;
        struct stat st {};
        if (::stat((plan.mediaDir + name).c_str(), &st) != 0) continue;
        if (S_ISDIR(st.st_mode)) leftOut.insert(plan.mediaDir + name + "/");
        else if (S_ISREG(st.st_mode) && plan.mediaDir + name != archive && !IsTemporaryFileName(name))
          names.push_back(name);
      }
      ::closedir(d);
    }
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
      // Media kept beside the tables: the database part holds those already.
      if (plan.mediaDir == plan.dataDir && IsDatabaseFileName(name)) continue;
      if (IsDatabaseFileName(name) || !IsPlainEntryName(name))
        throw EInOutError("Die Media-Datei \"" + plan.mediaDir + name +
                          "\" trägt den Namen einer Datenbank-Datei und würde beim Einlesen für eine solche "
                          "gehalten. Benennen Sie sie um, bevor Sie sichern.");
      const std::string path = plan.mediaDir + name;
      plan.files.push_back({path, name, FileSize(path), true});
    }
    if (withData || FileExists(FindFileNoCase(plan.dataDir, "Media.DB")))
      ListMediaOutside(plan.dataDir, plan.mediaDir, leftOut);
    plan.leftOut.assign(leftOut.begin(), leftOut.end());
    plan.strayMedia = StrayMedia(plan.dataDir, plan.mediaDir);
  }
  return plan;
}
