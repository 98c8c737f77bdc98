#include "cli/ArchiveCommands.h"

#include <cstdio>
#include <iostream>

#include "archive/ArchivePieces.h"
#include "archive/BackupPlan.h"
#include "archive/BackupRun.h"
#include "archive/RestoreRun.h"
#include "core/Errors.h"
#include "core/FileHelpers.h"
#include "core/Host.h"
#include "core/Paths.h"
#include "core/TerminalProgress.h"

const char* const kArchiveUsage =
    "  ovtool backup PROJEKTDATEI ARCHIV.zip\n"
    "                             Datenbank mit Hilfslisten, Protokoll und Media-Dateien sichern\n"
    "  ovtool restore ARCHIV.zip ZIELVERZEICHNIS\n"
    "                             Sicherung in ein Verzeichnis einlesen (Media-Dateien in ZIELVERZEICHNIS/media)\n";

namespace {

void Print(const std::vector<std::string>& lines) {
  for (const std::string& line : lines) std::cout << line << '\n';
}

}  // namespace

int BackupCommand(const std::string& projectFile, const std::string& archive) {
  if (!FileExists(projectFile)) throw EConfiguration("Die Projektdatei " + projectFile + " existiert nicht.");
  TPlainHost host(false);
  SetHost(&host);
  try {
    const TBackupPlan plan = MakeBackupPlan(projectFile, true, true, archive);
    TTerminalProgress progress;
    const TBackupReport report = WriteBackup(plan, archive, progress);
    progress.ClearLine();
    SetHost(nullptr);
    Print(BackupReportLines(report));
    return report.stopped ? 1 : 0;
  } catch (...) {
    SetHost(nullptr);
    throw;
  }
}

int RestoreCommand(const std::string& archive, const std::string& targetDir) {
  if (!FileExists(archive)) throw EInOutError("Die Archiv-Datei " + archive + " existiert nicht.");
  TRestoreRequest request;
  request.dataDir = IncludeTrailingSeparator(ExpandFileName(targetDir));
  request.mediaDir = request.dataDir + "media/";
  if (!ConfirmRestoreOver(request.dataDir)) return 1;
  TPlainHost host(false);
  SetHost(&host);
  std::string joined;
  try {
    request.archive = archive;
    if (IsFirstPiece(archive)) {
      joined = TempFileName() + ".ZIP";
      JoinArchivePieces(archive, joined);
      request.archive = joined;
    }
    TTerminalProgress progress;
    const TRestoreReport report = RestoreArchive(request, progress);
    progress.ClearLine();
    SetHost(nullptr);
    if (!joined.empty()) std::remove(joined.c_str());
    Print(RestoreReportLines(report));
    for (const std::string& project : report.projectFiles) std::cout << "Projektdatei: " << project << '\n';
    return report.stopped || !report.damaged.empty() ? 1 : 0;
  } catch (...) {
    SetHost(nullptr);
    if (!joined.empty()) std::remove(joined.c_str());
    throw;
  }
}
