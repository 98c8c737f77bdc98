// Writing a backup archive: always a new archive (never added to an old one,
// whose stale entries would come back at a restore), written to a temporary
// file beside the target, checked against the database's files and only
// then renamed to the target; a failed, stopped or killed backup leaves no
// archive under the target's name (an older one there stays as it was).
// Media are stored as they are (pictures, sound and video are compressed
// already), the database part deflated at the fastest level (the tables
// still shrink to about a quarter, at twice the speed of the default);
// archives over 4 GB become ZIP64.
#pragma once

#include <string>
#include <vector>

#include "archive/BackupPlan.h"
#include "archive/MadeDirectories.h"
#include "core/RunProgress.h"

struct TBackupReport {
  int databaseFiles = 0;
  int mediaFiles = 0;
  std::vector<std::string> leftOut;  // the plan's media that could not go in
  std::string mediaDir;
  std::vector<std::pair<std::string, int>> strayMedia;  // the plan's, by folder
  bool stopped = false;              // the user stopped; nothing was written
  std::vector<std::string> pieces;   // the pieces written, when cut into pieces
};

// Creates the archive's directory with its parents (EInOutError
// "Sicherungs-Verzeichnis ..." when that fails), noting in made what it
// created; also for pieces.
void MakeBackupDirectory(const std::string& archivePath, TMadeDirectories& made);
// Makes the archive's directory first (MakeBackupDirectory), and takes the
// directories it made away again when it fails or is stopped. Throws
// EInOutError with "Archiv-Datei konnte nicht geschrieben werden!" and the
// reason on its next line.
TBackupReport WriteBackup(const TBackupPlan& plan, const std::string& archivePath, IRunProgress& run);
// The lines that report a backup (success text, counts, what was left out).
std::vector<std::string> BackupReportLines(const TBackupReport& report);
// The archive comment naming the database directory the archive was made
// from, which a restore uses to move a media directory inside it along.
std::string ArchiveComment(const std::string& dataDir);
// The data directory an ArchiveComment names; empty for any other comment.
std::string DataDirOfComment(const std::string& comment);
