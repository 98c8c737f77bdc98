/*
 * Runs the plausibility check on a project's database from the command line, printing each finding
 * and then a status line for the count.
 */
#include "cli/CheckCommand.h"

#include <iostream>

#include "analysis/PlausibilityCheck.h"
#include "cli/ToolSession.h"
#include "core/Configuration.h"
#include "core/TerminalProgress.h"
#include "db/AhnenDB.h"

int CheckCommand(const std::vector<std::string>& args) {
  // args[0] is the project; any unknown option afterwards gives usage status 2.
  if (args.empty()) return 2;
  TPlausiOptions options;
  for (std::size_t i = 1; i < args.size(); ++i) {
    if (args[i] == "--zirkulaer") options.circular = true;
    else if (args[i] == "--ohne-datum") options.dates = false;
    else return 2;
  }
  // Config and AhnenDB are used only after this session for args[0] exists.
  TToolSession session(args[0]);
  options.limits = LoadPlausiLimits(*Config);
  TTerminalProgress progress;
  // Findings are buffered and printed after the progress line is cleared.
  std::vector<std::string> lines;
  const int count =
      CheckPlausibility(*AhnenDB, options, progress, [&](const TPlausiFinding& f) { lines.push_back(f.line); });
  progress.ClearLine();
  for (const std::string& line : lines) std::cout << line << '\n';
  std::cout << PlausiStatusText(count) << '\n';
  // The status is 0 however many findings there are.
  return 0;
}
