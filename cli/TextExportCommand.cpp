#include "cli/TextExportCommand.h"

#include <iostream>

#include "cli/ReplacePrompter.h"
#include "cli/ToolSession.h"
#include "core/Configuration.h"
#include "core/Errors.h"
#include "core/Paths.h"
#include "core/Prompter.h"
#include "core/TerminalProgress.h"
#include "db/AhnenDB.h"
#include "exchange/text/TextExport.h"

int TextExportCommand(const std::vector<std::string>& args) {
  if (args.size() < 2) return 2;
  TTextExportOptions options;
  bool replace = false;
  for (std::size_t i = 2; i < args.size(); ++i) {
    if (args[i] == "--ohne-feldnamen") options.fieldNames = false;
    else if (args[i] == "--ohne-kommentare") options.comments = false;
    else if (args[i] == "--crlf") options.lineFeedOnly = false;
    else if (args[i] == "--tab") options.semicolon = false;
    else if (args[i] == "--txt") options.csv = false;
    else if (args[i] == "--ersetzen") replace = true;
    else return 2;
  }
  const std::string dir = IncludeTrailingSeparator(ExpandFileName(args[1]));
  if (!DirectoryExists(dir)) throw EInOutError("Das Verzeichnis \"" + dir + "\" gibt es nicht.");
  TToolSession session(args[0]);
  const TReplacePrompter prompter(replace);
  TTerminalProgress progress;
  std::vector<std::string> utf8Files;
  const bool written = WriteTextExport(*AhnenDB, dir, options, TextExportInfoLines(*Config), progress, &utf8Files);
  progress.ClearLine();
  if (!written) throw EInOutError("Es wurden keine Dateien geschrieben.");
  std::cout << TextExportMessage(dir, options, utf8Files) << '\n';
  return 0;
}
