// Backup and restore as the window and ovtool both run them: one archive
// or pieces of a chosen size, and a restore from an archive or from its
// first piece. The whole archive between build and pieces, or after the
// join, is a temporary file that goes on every path.
#pragma once

#include <cstdint>
#include <string>

#include "archive/BackupPlan.h"
#include "archive/BackupRun.h"
#include "archive/RestoreRun.h"
#include "core/RunProgress.h"

// pieceSize 0 writes one archive at target; more writes pieces of at most
// that many bytes beside it (WriteArchivePieces), named in the report.
TBackupReport WriteBackupAt(const TBackupPlan& plan, const std::string& target, std::uint64_t pieceSize,
                            IRunProgress& run);
// A chosen ".Z0" is joined with the pieces after it before the restore.
TRestoreReport RestoreChosenArchive(const TRestoreRequest& request, IRunProgress& run);
