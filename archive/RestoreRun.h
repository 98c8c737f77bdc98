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
#include <utility>
#include <vector>

#include "archive/RestoreLimits.h"
#include "core/RunProgress.h"

struct TRestoreRequest {
  std::string archive;  // a zip file (pieces are joined before)
  bool withData = true;
  std::string dataDir;
  bool withMedia = true;
  std::string mediaDir;
  // Point the restored project files' "Media-Dir" at mediaDir.
  bool adjustConfig = true;
  // Checked before anything is written.
  TRestoreLimits limits;
};

struct TRestoreReport {
  int databaseFiles = 0;
  int mediaFiles = 0;
  std::vector<std::string> restored;  // entry names written, in archive order
  std::vector<std::string> refused;   // entry names not written
  // Entries that could not be read (CRC, cut off, encrypted) with the
  // German reason; the others are still restored.
  std::vector<std::pair<std::string, std::string>> damaged;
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
// and the German reason on its next line when one cannot be made, the
// archive cannot be opened or a file cannot be written. A damaged entry
// goes into the report and the restore goes on.
TRestoreReport RestoreArchive(const TRestoreRequest& request, IRunProgress& run);
std::vector<std::string> RestoreReportLines(const TRestoreReport& report);
// The project file to open after a restore: the only one, or the one the
// user takes when asked about each in turn; empty for none.
std::string ChooseRestoredProject(const TRestoreReport& report);
