// Where a database's media files live, read from its project file (section
// "Verzeichnisse", key "Media-Dir"): without the key the database
// directory's "media"; a relative directory (also one written on Windows
// with backslashes) lies in the database directory; an absolute one that
// belonged to the folder the database was copied or moved from gives the
// database's own, as opening does (FollowedOwnMediaDir). Always ends in '/'.
#pragma once

#include <string>

std::string ProjectMediaDir(const std::string& projectFile);
// A media directory inside oldDataDir moved with the database to
// newDataDir; any other directory, and a relative one, stays as it is.
// Both data directories end in '/'.
std::string FollowedMediaDir(const std::string& mediaDir, const std::string& oldDataDir, const std::string& newDataDir);
