// Where a database keeps its media directory. A directory inside the
// database folder is stored relative to it, so that a database copied or
// moved as a whole keeps using its own media files rather than those of the
// folder it came from.
#pragma once

#include <string>

// The text the project file keeps for mediaDir (absolute, ending in '/'):
// relative to dbPath (ending in '/') when it lies inside it ("" for dbPath
// itself), else its absolute form; a path that is not absolute (relative,
// or written on Windows) stays as it is.
std::string StoredMediaDir(const std::string& mediaDir, const std::string& dbPath);

// An absolute media directory written by an older version that stored it
// absolute, read in a database folder that was copied or moved: it is taken
// to be the database's own when dbPath holds a directory of the same name
// that is not empty (it came with the database) and either the stored
// directory is gone (a move) or it lies in a folder holding a project file
// named like this one (projectName), the folder the copy was made from.
// Returns that directory (ending in '/'), or "" when mediaDir stays.
std::string FollowedOwnMediaDir(const std::string& mediaDir, const std::string& dbPath,
                                const std::string& projectName);
