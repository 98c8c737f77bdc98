#include "cli/SelectCommand.h"

#include <iostream>
#include <optional>

#include "cli/ToolSession.h"
#include "core/Configuration.h"
#include "db/AhnenDB.h"
#include "db/PersonSelection.h"
#include "db/SelectionList.h"
#include "db/SelectionTraversal.h"

namespace {

// A whole decimal number from 0 to max, or nothing.
std::optional<int> Number(const std::string& text, int max) {
  if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
  const int n = std::stoi(text);
  if (n > max) return std::nullopt;
  return n;
}

int Fail(const std::string& message) {
  std::cerr << message << '\n';
  return 1;
}

}  // namespace

bool SelectCommand(const std::vector<std::string>& args, int& status) {
  if (args.size() < 2) return false;
  TSelectionRequest request;
  bool clear = false;
  std::string startText, generationsText;
  bool withStart = false, withGenerations = false;
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& a = args[i];
    const bool hasValue = i + 1 < args.size();
    TTraversal chosen = TTraversal::None;
    if (a == "--ancestors" && hasValue) chosen = TTraversal::Vorfahren;
    else if (a == "--descendants" && hasValue) chosen = TTraversal::Nachkommen;
    else if (a == "--all") chosen = TTraversal::All;
    else if (a == "--partners") chosen = TTraversal::Partners;
    else if (a == "--children") chosen = TTraversal::Children;
    else if (a == "--parents") chosen = TTraversal::Parents;
    else if (a == "--clear") clear = true;
    else if (a == "--generations" && hasValue && !withGenerations) {
      generationsText = args[++i];
      withGenerations = true;
      continue;
    } else {
      return false;
    }
    // One thing to do per call.
    if (request.traversal != TTraversal::None || (clear && chosen != TTraversal::None)) return false;
    request.traversal = chosen;
    if (chosen == TTraversal::Vorfahren || chosen == TTraversal::Nachkommen) {
      startText = args[++i];
      withStart = true;
    }
  }
  if (!clear && request.traversal == TTraversal::None) return false;
  if (withGenerations && !withStart) return false;

  if (withStart) {
    const auto id = Number(startText, 2147483647);
    if (!id || *id == 0) {
      status = Fail("Ungültige Personen-Id \"" + startText + "\".");
      return true;
    }
    request.startPersonId = *id;
  }
  if (withGenerations) {
    const auto n = Number(generationsText, 999);
    if (!n) {
      status = Fail("Ungültige Anzahl Generationen \"" + generationsText + "\": erlaubt sind 0 bis 999.");
      return true;
    }
    request.generations = *n;
  }

  TToolSession session(args[0]);
  if (withStart && !AhnenDB->personExists(request.startPersonId)) {
    status = Fail("Person konnte in der Datenbank nicht gefunden werden!");
    return true;
  }
  if (clear) {
    ClearSelection();
  } else {
    // The persons already selected, as the window lists them.
    request.listed = SelectionListIds(*AhnenDB, TSelectionOrder::DatenbankId);
    AddToSelection(*AhnenDB, request);
  }
  // Written here, not in the closing, so that a failure is the command's.
  SaveDatabaseSelection(Config->DBPath);
  std::cout << SelectionInfoText() << '\n';
  status = 0;
  return true;
}
