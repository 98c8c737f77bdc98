// Which files of a database directory belong to the database part of a
// backup archive (the twelve patterns, matched without regard to case), and
// which archive entry names are plain file names a restore may write.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// IsPlainEntryName: the names a restore may create inside its target.
#include "core/EntryNames.h"

// "*.ov", "*.lst", "dbLog.txt", "Person.*", ... in the order files go in.
const std::vector<std::string>& DatabasePatterns();
// The name matches one of the patterns ("Person.*" also matches "Person").
// A SQLite journal ("Person.DB-journal") is never part of the database.
bool IsDatabaseFileName(std::string_view name);
// Index of the first pattern the name matches, -1 for none.
int DatabasePatternIndex(std::string_view name);
// The files of dir (ending in '/') matching any pattern, sorted by name.
std::vector<std::string> DatabaseFilesIn(const std::string& dir);
