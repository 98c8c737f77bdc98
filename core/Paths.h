// File-system paths. A directory path "ends in the separator" ('/').
// ProgramPath is the directory of the running program file.
#pragma once

#include <string>

std::string ProgramPath();
// The directory of the program's data (the standard lists, the sample): the
// program's own directory when it holds them (the build tree), else
// "../share/orvelin/" beside it (an install under any prefix), else the
// program's own directory. Ends in the separator.
std::string DataPath(const std::string& programDir);
// That of the running program; $ORVELIN_DATA_DIR, when set, names another
// (a layout of one's own, the window tests).
std::string DataPath();
// The absolute form of a path, resolved against the current directory.
std::string ExpandFileName(const std::string& path);
// The directory part of a path, ending in the separator ("" when none).
std::string ExtractFilePath(const std::string& path);
std::string ExtractFileName(const std::string& path);
std::string IncludeTrailingSeparator(const std::string& dir);
bool FileExists(const std::string& path);
// The path of name in dir as it is spelt there, found without regard to case
// (databases copied from Windows spell "Person.DB" as they like); dir + name
// when there is no such file.
std::string FindFileNoCase(const std::string& dir, const std::string& name);
bool DirectoryExists(const std::string& path);
