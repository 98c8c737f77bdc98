#include "archive/ArchiveRuns.h"

#include "archive/ArchivePieces.h"
#include "archive/TemporaryArchive.h"
#include "core/Errors.h"

TBackupReport WriteBackupAt(const TBackupPlan& plan, const std::string& target, std::uint64_t pieceSize,
                            IRunProgress& run) {
  if (pieceSize == 0) return WriteBackup(plan, target, run);
  TTemporaryArchive whole;
  TBackupReport report = WriteBackup(plan, whole.Path(), run);
  if (report.stopped) return report;
  run.Status("Kopiere temporäre Datei in Teile...");
  report.pieces = WriteArchivePieces(whole.Path(), target, pieceSize);
  run.Status("");
  return report;
}

TRestoreReport RestoreChosenArchive(const TRestoreRequest& request, IRunProgress& run) {
  if (!IsFirstPiece(request.archive)) return RestoreArchive(request, run);
  TTemporaryArchive joined;
  JoinArchivePieces(request.archive, joined.Path());
  TRestoreRequest fromJoined = request;
  fromJoined.archive = joined.Path();
  return RestoreArchive(fromJoined, run);
}
