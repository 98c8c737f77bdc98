/*
 * Creates a database directory, refuses or replaces one that already holds database files, makes
 * its media subdirectory, writes the database files and the project file, and opens the project
 * once. A TNewDatabaseUndo covers each step until Done is called at the end.
 */
#include "cli/NewCommand.h"

#include <filesystem>
#include <iostream>

#include "cli/ToolSession.h"
#include "core/Errors.h"
#include "core/MediaDirectory.h"
#include "core/Paths.h"
#include "core/TextFile.h"
#include "db/NewDatabase.h"
#include "db/Schema.h"

namespace {

void MakeDirectory(const std::string& dir, const std::string& message) {
  std::error_code ec;
  // The error code is not looked at; success is judged only by whether the directory exists
  // afterwards, so an existing directory passes.
  std::filesystem::create_directories(dir, ec);
  if (!DirectoryExists(dir)) throw EInOutError(message);
}

}  // namespace

int NewCommand(const std::string& dirArg, const std::string& title, bool replace) {
  const std::string dir = IncludeTrailingSeparator(ExpandFileName(dirArg));
  CheckDatabaseDirLength(dir);
  // A database that cannot be made whole leaves nothing behind.
  TNewDatabaseUndo undo(dir);
  MakeDirectory(dir, "Das Datenbank-Verzeichnis \"" + dir + "\" konnte nicht erstellt werden!");
  if (HoldsDatabaseFiles(dir)) {
    if (!replace)
      throw EConfiguration("Im Datenbank-Verzeichnis \"" + dir +
                           "\" existieren bereits Orvelin-Dateien. Mit --replace werden sie überschrieben.");
    // Reached only with --replace; without it the existing files stay and the command throws.
    ReplaceExistingDatabase(dir);
  }
  const std::string media = dir + "media/";
  MakeDirectory(media, "Das Mediadateien-Verzeichnis \"" + media + "\" konnte nicht erstellt werden!");

  CreateDatabaseFiles(dir, DataPath());
  const std::string project = dir + "Orvelin.ov";
  WriteFileBytesAtomic(project, EncodeTextFile(NewProjectFileText(title, StoredMediaDir(media, dir))));

  // The first opening creates the selection file and the change log.
  { TToolSession session(project); }
  // Comes after the first session has been opened and closed, so a failure in that opening still
  // counts as a database not made whole.
  undo.Done();
  std::cout << project << '\n';
  return 0;
}
