/*
 * Makes a new database: checks the path, asks before making or overwriting anything, then makes
 * the database and media directories, the tables and the project file, in that order. A
 * TNewDatabaseUndo is set up before the first change and removes what was made unless Done() is
 * reached after the project file is written, so each early return and each exception takes back
 * the directories and files made so far. CheckDatabaseDirLength refuses too long paths by throwing
 * EConfiguration, and the two Proposed functions give the new-database dialog its default folders.
 */
#include "db/NewDatabase.h"

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "core/Errors.h"
#include "core/Host.h"
#include "core/MediaDirectory.h"
#include "core/Paths.h"
#include "core/UserDirs.h"
#include "core/Prompter.h"
#include "core/TextFile.h"
#include "db/Schema.h"

namespace {

// Errors go into ec and are not reported; each caller checks DirectoryExists afterwards. Missing
// parent directories are made too.
void MakeDirectories(const std::string& dir) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
}

std::string Quoted(const std::string& dir) { return "\"" + dir + "\""; }

}  // namespace

// The files whose presence means that a database lives here.
bool HoldsDatabaseFiles(const std::string& dir) {
  // Any one of these names in dir is enough; the project file is looked for in the same way as the
  // tables.
  for (const char* name :
       {"Orvelin.ov", "Person.DB", "Ehe.DB", "Link.DB", "Divers.DB", "Media.DB", "Key.DB", "Source.DB", "Fact.DB"})
    if (TableFileExists(dir, name)) return true;
  return false;
}

std::string CreateNewDatabase(const std::string& dirArg, const std::string& mediaArg, const std::string& title) {
  // From here on dir ends with a separator, so file names are appended directly: "/data/db" gives
  // the project "/data/db/Orvelin.ov".
  const std::string dir = IncludeTrailingSeparator(dirArg);
  // The project file keeps the media folder as typed; opening resolves a
  // relative one against the database's folder, so it is made there too.
  const std::string typedMedia = IncludeTrailingSeparator(mediaArg);
  // Example: mediaArg "Media" with dir "/data/db/" makes "/data/db/Media/", while typedMedia stays
  // "Media/" for the project file. An absolute mediaArg is used as it stands.
  const std::string media = mediaArg.empty() || mediaArg.front() == '/' ? typedMedia : dir + typedMedia;
  const std::string notMade = "Das Datenbank-Verzeichnis " + Quoted(dir) +
                              " konnte nicht erstellt werden. Hinweis: Der ganze Pfadname muss angegeben werden!";
  // A relative name would land wherever the program happens to run.
  if (dirArg.empty() || dirArg.front() != '/') {
    ShowWarning(notMade);
    return {};
  }
  // This runs before the undo guard and before any question, so a path that is too long throws
  // before anything is asked or made.
  CheckDatabaseDirLength(dir);
  // A database that cannot be made whole leaves nothing behind.
  TNewDatabaseUndo undo(dir);

  // An existing directory needs one confirmation, and a second one when it already holds database
  // files, which ReplaceExistingDatabase then sets aside. Cancel or No at either question returns
  // empty.
  if (DirectoryExists(dir)) {
    if (Prompter().Ask(PromptKind::Warning,
                       "Das Datenbank-Verzeichnis " + Quoted(dir) + " existiert bereits. " +
                           "Sollen eventuell vorhandene Daten überschrieben werden?",
                       PromptButtons::YesCancel) != PromptAnswer::Yes)
      return {};
    if (HoldsDatabaseFiles(dir)) {
      if (Prompter().Ask(PromptKind::Warning,
                         "Im Datenbank-Verzeichnis " + Quoted(dir) + " existieren bereits Orvelin-Dateien. " + "\n" +
                             "Diese Dateien werden überschrieben! Wollen Sie wirklich fortfahren?",
                         PromptButtons::YesNo) != PromptAnswer::Yes)
        return {};
      ReplaceExistingDatabase(dir);
    }
  } else {
    if (Prompter().Ask(
            PromptKind::Confirmation,
            "Das Datenbank-Verzeichnis " + Quoted(dir) + " existiert noch nicht. " + "Soll es erzeugt werden?",
            PromptButtons::YesCancel) != PromptAnswer::Yes)
      return {};
    // This is made only after the user agrees. If it fails, the same warning as for a relative
    // path is shown, and the undo removes any parent directories that were made.
    MakeDirectories(dir);
    if (!DirectoryExists(dir)) {
      ShowWarning(notMade);
      return {};
    }
  }
  // A media directory that already exists is used as it is.
  if (!DirectoryExists(media)) MakeDirectories(media);
  // Both directories are checked again before any file is written. A failure here shows an error
  // box, and the undo takes back what was made.
  if (!DirectoryExists(dir)) {
    ShowErrorBox("Das Datenbank-Verzeichnis " + Quoted(dir) + " konnte nicht erstellt werden!");
    return {};
  }
  if (!DirectoryExists(media)) {
    ShowErrorBox("Das Mediadateien-Verzeichnis " + Quoted(media) + " konnte nicht erstellt werden!");
    return {};
  }

  // The tables come first and the project file last, so an exception while writing either leaves
  // the undo armed.
  CreateDatabaseFiles(dir, DataPath());
  const std::string project = dir + "Orvelin.ov";
  // The project file gets the media directory in its typed form, through StoredMediaDir, not the
  // resolved path.
  WriteFileBytesAtomic(project, EncodeTextFile(NewProjectFileText(title, StoredMediaDir(typedMedia, dir))));
  Log("Inifile der neuen DB: " + project);
  undo.Done();
  return project;
}

void CheckDatabaseDirLength(const std::string& dirArg) {
  // SQLite's limit for the full name of a file, less the longest name it
  // makes there: "Alt_Person.DB-journal" while replacing a database.
  constexpr std::size_t kEngineLimit = 512, kLongestFile = 21;
  const std::string dir = IncludeTrailingSeparator(dirArg);
  // 512 - 1 - 21 = 490: the directory, with its separator, may have at most 490 characters.
  const std::size_t most = kEngineLimit - 1 - kLongestFile;
  if (dir.size() > most)
    throw EConfiguration("Der Pfad des Datenbank-Verzeichnisses ist zu lang (" + std::to_string(dir.size()) +
                         " Zeichen); die Tabellen erlauben höchstens " + std::to_string(most) +
                         ". Bitte wählen Sie ein kürzeres Verzeichnis.");
  // Each component of the path is limited on its own; the message shows only its first 40
  // characters.
  for (const auto& part : std::filesystem::path(dir))
    if (part.native().size() > 255)
      throw EConfiguration("Der Verzeichnisname \"" + part.native().substr(0, 40) +
                           "…\" ist zu lang (höchstens 255 Zeichen).");
}

TNewDatabaseUndo::TNewDatabaseUndo(const std::string& dir) : dir_(IncludeTrailingSeparator(dir)) {
  // The outermost directory that a creation would make.
  std::filesystem::path p = std::filesystem::path(dir_).parent_path();
  // Walks up while the path does not exist, so firstNew_ ends as the highest missing one. Example:
  // dir "/a/b/c/" with only "/a" present checks "/a/b/c", then "/a/b", and leaves firstNew_
  // "/a/b". When dir exists, firstNew_ stays empty.
  while (!p.empty() && !std::filesystem::exists(p)) {
    firstNew_ = p.string();
    // The root is its own parent; stopping there ends the loop.
    if (p == p.parent_path()) break;
    p = p.parent_path();
  }
  // When dir does not exist yet, the iterator fails into ec and before_ stays empty.
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(dir_, ec))
    before_.insert(entry.path().filename().string());
}

TNewDatabaseUndo::~TNewDatabaseUndo() {
  if (done_) return;
  std::error_code ec;
  // A directory that was new goes whole, together with the new parents above it.
  if (!firstNew_.empty()) {
    std::filesystem::remove_all(firstNew_, ec);
    return;
  }
  // The directory was there before: only what the creation put in it goes.
  std::vector<std::filesystem::path> made;
  // The paths are collected first and removed afterwards, so removal does not disturb the walk
  // over the directory.
  for (const auto& entry : std::filesystem::directory_iterator(dir_, ec))
    if (!before_.contains(entry.path().filename().string())) made.push_back(entry.path());
  for (const auto& path : made) std::filesystem::remove_all(path, ec);
}

std::string ProposedDatabaseDir(const std::string& name) { return UserDatabasesDirectory() + name; }

std::string ProposedMediaDir(const std::string& dir) {
  // Both forms give one separator: "/x/" and "/x" both give "/x/Media".
  if (!dir.empty() && dir.back() == '/') return dir + "Media";
  return dir + "/Media";
}
