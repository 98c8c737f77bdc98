// The creation of a new database: its directory and media directory, the
// helper lists, the eight tables and the project file "Orvelin.ov", asking
// before anything existing is replaced (old tables get "Alt_" names, the
// lists are kept). A creation that fails half-way takes back what it made.
#pragma once

#include <set>
#include <string>

// The project file of the new database, or empty when the user stopped or
// a directory could not be made (the messages have been shown then).
// dir must be absolute; a relative media directory lies in dir (the project
// file keeps it relative). Throws when a file cannot be written.
std::string CreateNewDatabase(const std::string& dir, const std::string& media, const std::string& title);

// Whether a database lives in dir: its project file or one of its tables.
bool HoldsDatabaseFiles(const std::string& dir);

// The table engine takes paths of a limited length: a directory whose table
// paths would exceed it is refused (EConfiguration) before anything is made.
void CheckDatabaseDirLength(const std::string& dir);

// Takes back what a creation that stopped half-way made: the directory
// itself where it was new (with its new parents), else the database files
// made in it. Done() keeps everything.
class TNewDatabaseUndo {
 public:
  explicit TNewDatabaseUndo(const std::string& dir);
  ~TNewDatabaseUndo();
  TNewDatabaseUndo(const TNewDatabaseUndo&) = delete;
  TNewDatabaseUndo& operator=(const TNewDatabaseUndo&) = delete;
  void Done() { done_ = true; }

 private:
  std::string dir_, firstNew_;
  std::set<std::string> before_;  // what the directory held already: never touched
  bool done_ = false;
};

// Where the new-database dialog proposes to put a database of this name:
// the folder "Orvelin" in the user's documents folder (core/UserDirs.h),
// never the program's or the current directory.
std::string ProposedDatabaseDir(const std::string& name);
// The media directory proposed for a database directory: its "Media".
std::string ProposedMediaDir(const std::string& dir);
