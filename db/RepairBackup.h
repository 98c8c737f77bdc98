// The safety copy the repair makes before it touches anything: every file of
// the database directory into the backup directory, each copy compared byte
// for byte with its original. A copy that fails or differs (a full disk)
// throws, so the repair stops before anything is repaired.
#pragma once

#include <functional>
#include <string>

// Copies src to dst; false when it failed. CopyFileNoOverwrite by default.
using TFileCopier = std::function<bool(const std::string& src, const std::string& dst)>;

// Makes backupDir (which must not exist yet) and copies the regular files of
// dir into it; gives the number copied. Throws EInOutError naming the file.
int CopyDatabaseAside(const std::string& dir, const std::string& backupDir, const TFileCopier& copier = {});
