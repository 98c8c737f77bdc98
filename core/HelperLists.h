// The helper list files of a database directory: seven lists of entries for
// the drop-down fields (places, sources, ...) and the selection file.
#pragma once

#include <array>
#include <string>
#include <vector>

// In the order they are created.
extern const std::array<const char*, 8> kHelperListFiles;

// Creates every missing one empty; a file that cannot be created is skipped.
void EnsureListFiles(const std::string& dbPath);
// The lines of a list file; a missing or unreadable file gives no lines.
std::vector<std::string> LoadListFile(const std::string& path);
// Adds the values the list file lacks (letter case counts, blanks around a
// value and empty values dropped), keeping its entries: a list in order
// stays in order (without regard to case), another gets them at its end.
// The file is written only when something is added; true then. Throws
// EInOutError when it cannot be written.
bool AddToListFile(const std::string& path, const std::vector<std::string>& values);
// The ids of a selection file: each line trimmed, only positive integers
// that an id can hold taken. A missing or unreadable file gives none.
std::vector<int> ReadSelectionIds(const std::string& path);
// The same rule on lines already read.
std::vector<int> SelectionIdsOf(const std::vector<std::string>& lines);
