// Restoring a backup archive into a data directory and a media directory.
// Only plain file names are written: an entry with a directory part, "..",
// an absolute path, a drive, or one that is a directory or a symbolic link
// is refused and named in the report, and nothing is ever written outside
// the two directories (each file goes through a new temporary file in its
// directory and a rename, which replaces a link rather than following it).
// Database entries replace existing files; an existing media file is
// replaced only when the user says so, asked per file through the prompter.
#pragma once

#include <string>
#include <vector>

#include "core/RunProgress.h"

struct TRestoreRequest {
  std::string archive;  // a zip file (pieces are joined before)
  bool withData = true;
  std::string dataDir;
  bool withMedia = true;
  std::string mediaDir;
  // Point the restored project files' "Media-Dir" at mediaDir.
  bool adjustConfig = true;
};

struct TRestoreReport {
  int databaseFiles = 0;
  int mediaFiles = 0;
  std::vector<std::string> refused;       // entry names not written
  std::vector<std::string> keptMedia;     // existing media files left as they were
  std::vector<std::string> projectFiles;  // restored project files, full paths
  bool stopped = false;
};

// Database files of the data part already in dir (any of the twelve
// patterns, any letter case): the restore would replace them.
std::vector<std::string> ExistingDatabaseFiles(const std::string& dir);
// The question before restoring over them.
std::string ExistingDataWarning(const std::string& dir);
// True when dir holds none of them, or the user answers that question OK.
bool ConfirmRestoreOver(const std::string& dir);

// Creates missing directories; throws EInOutError with the window's message
// when one cannot be made or the archive cannot be read.
TRestoreReport RestoreArchive(const TRestoreRequest& request, IRunProgress& run);
std::vector<std::string> RestoreReportLines(const TRestoreReport& report);
// The project file to open after a restore: the only one, or the one the
// user takes when asked about each in turn; empty for none.
std::string ChooseRestoredProject(const TRestoreReport& report);
