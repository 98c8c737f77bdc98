// The check of a written archive against the files it was made from, run
// before a backup reports success: every file is there under its name with
// its size and the checksum of the file on disk now, nothing else is, and
// the database part reads back whole (libzip checks each entry's CRC).
#pragma once

#include <string>
#include <vector>

#include "archive/BackupPlan.h"
#include "core/RunProgress.h"

// Throws EInOutError naming the first difference.
void CheckArchive(const std::string& archivePath, const std::vector<TArchiveFile>& files, IRunProgress& run);
// The CRC-32 of a file as zip stores it, read in chunks.
unsigned long FileCrc32(const std::string& path);
