// The user's documents folder as the desktop names it: XDG_DOCUMENTS_DIR of
// $XDG_CONFIG_HOME/user-dirs.dirs (default ~/.config/), read the way
// `xdg-user-dir DOCUMENTS` reads it ("$HOME/Dokumente" or an absolute path);
// the home directory when the file names none. Ends in the separator.
#pragma once

#include <string>

std::string DocumentsDirectory();
// Where the program keeps the user's databases unless told otherwise:
// DocumentsDirectory() + "Orvelin/".
std::string UserDatabasesDirectory();
