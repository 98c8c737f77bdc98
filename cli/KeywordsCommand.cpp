/*
 * Opens the project writable and rebuilds every keyword with RebuildAllKeys under a terminal
 * progress line, then prints each skipped entry the rebuild reports and the keyword count read
 * back from the table.
 */
#include "cli/KeywordsCommand.h"

#include <iostream>

#include "cli/ToolSession.h"
#include "core/TerminalProgress.h"
#include "db/AhnenDB.h"
#include "db/Keywords.h"

int KeywordsCommand(const std::string& projectFile) {
  TToolSession session(projectFile);
  session.RequireWritable();
  TKeyBuildResult result;
  {
    TTerminalProgress progress;
    progress.Status("Schlüsselworte werden erstellt...");
    result = RebuildAllKeys(*AhnenDB, progress);
  }
  for (const std::string& line : result.skipped) std::cout << line << '\n';
  std::cout << "Anzahl Schlüsselworte: " << AhnenDB->RecordCount(TableId::Key) << '\n';
  return 0;
}
