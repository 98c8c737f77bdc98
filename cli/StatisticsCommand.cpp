#include "cli/StatisticsCommand.h"

#include <iostream>

#include "analysis/StatisticTexts.h"
#include "analysis/Statistics.h"
#include "cli/ToolSession.h"
#include "core/Configuration.h"
#include "core/Errors.h"
#include "db/AhnenDB.h"
#include "db/PersonSelection.h"
#include "db/PrefixRange.h"

int StatisticsCommand(const std::vector<std::string>& args) {
  if (args.size() < 2) return 2;
  TStatisticRequest request;
  int art = 0;
  if (!WholeNumber(args[1], art) || art < 1 || art > static_cast<int>(StatisticEntries().size())) return 2;
  request.entry = art - 1;
  bool selected = false;
  for (std::size_t i = 2; i < args.size(); ++i) {
    const std::string& a = args[i];
    const bool hasValue = i + 1 < args.size();
    if (a == "--selected") selected = true;
    else if ((a == "--vorfahren" || a == "--nachkommen") && hasValue && request.set == TStatisticSet::Gesamt) {
      request.set = a == "--vorfahren" ? TStatisticSet::Vorfahren : TStatisticSet::Nachkommen;
      if (!WholeNumber(args[++i], request.startId)) return 2;
    } else if (a == "--nach" && hasValue) request.lower = args[++i];
    else if (a == "--vor" && hasValue) request.upper = args[++i];
    else return 2;
  }
  // The selection narrows the whole database, as the other commands' --selected.
  if (selected && request.set != TStatisticSet::Gesamt) return 2;
  TToolSession session(args[0]);
  if (request.set != TStatisticSet::Gesamt) {
    if (!AhnenDB->personExists(request.startId))
      throw EOrvelin("Person [" + std::to_string(request.startId) + "] existiert nicht.");
    request.startLabel = AhnenDB->getPerson(request.startId)->listText();
  }
  if (selected) {
    LoadDatabaseSelection();
    request.included = [](int id) { return IsSelected(id); };
  }
  const TStatisticResult result = ComputeStatistic(*AhnenDB, request, Config->Titel);
  for (const std::string& line : StatisticLines(result.chart)) std::cout << line << '\n';
  return 0;
}
