#include "cli/SearchCommand.h"

#include <iostream>

#include "cli/ToolSession.h"
#include "core/Errors.h"
#include "db/AhnenDB.h"
#include "db/PrefixRange.h"
#include "db/QuickSearch.h"

int SearchCommand(const std::vector<std::string>& args) {
  if (args.size() != 2 && args.size() != 4) return 2;
  int field = qfKeywords;
  if (args.size() == 4) {
    if (args[2] != "--field") return 2;
    if (!WholeNumber(args[3], field) || field < 0 || field >= static_cast<int>(QuickSearchFields().size()))
      throw EOrvelin("Das Suchfeld muss eine Zahl von 0 bis 7 sein: \"" + args[3] + "\"");
  }
  TToolSession session(args[0]);
  const TQuickResult result = QuickSearch(*AhnenDB, field, args[1], true);
  for (const TQuickHit& hit : result.hits) std::cout << hit.text << '\n';
  std::cout << result.StatusText() << '\n';
  return 0;
}
