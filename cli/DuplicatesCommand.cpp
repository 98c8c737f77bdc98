#include "cli/DuplicatesCommand.h"

#include <iostream>
#include <map>

#include "analysis/DuplicateSearch.h"
#include "cli/ToolSession.h"
#include "core/Configuration.h"
#include "core/Errors.h"
#include "core/TerminalProgress.h"
#include "db/AhnenDB.h"
#include "db/PersonSelection.h"
#include "db/PrefixRange.h"

namespace {

const std::map<std::string, TDupSetting> kCriterionOptions = {{"--nachname", dsNachname},
                                                              {"--nachname-teil", dsWorteNachname},
                                                              {"--nachname-klang", dsNachnameKlang},
                                                              {"--vorname-klang", dsVornameKlang},
                                                              {"--vorname", dsVorname},
                                                              {"--vorname-teil", dsWorteVorname},
                                                              {"--lebensort", dsLebensort},
                                                              {"--lebensort-teil", dsWorteLebensort},
                                                              {"--buergerort", dsBuergerort},
                                                              {"--buergerort-teil", dsWorteBuergerort},
                                                              {"--geburt", dsGeburt},
                                                              {"--geburt-zahl", dsWorteGeburt},
                                                              {"--geburt-bereich", dsGeburtNear},
                                                              {"--tod", dsTod},
                                                              {"--tod-zahl", dsWorteTod},
                                                              {"--tod-bereich", dsTodNear}};

int Number(const std::string& option, const std::string& text, int count) {
  int value = 0;
  if (!WholeNumber(text, value) || value < 0 || value >= count)
    throw EOrvelin("Der Wert von " + option + " muss eine Zahl von 0 bis " + std::to_string(count - 1) + " sein: \"" +
                   text + "\"");
  return value;
}

}  // namespace

int DuplicatesCommand(const std::vector<std::string>& args) {
  if (args.empty()) return 2;
  // The options are applied after the project's settings are read; only
  // their form is checked here.
  bool standard = false, empty = false, withoutPoints = false, selected = false;
  std::vector<std::pair<std::string, std::string>> values;
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--standard") standard = true;
    else if (a == "--leer") empty = true;
    else if (a == "--ohne-punkte") withoutPoints = true;
    else if (a == "--selected") selected = true;
    else if ((kCriterionOptions.count(a) || a == "--geburt-toleranz" || a == "--tod-toleranz") && i + 1 < args.size())
      values.emplace_back(a, args[++i]);
    else return 2;
  }
  if (standard && empty) return 2;

  TToolSession session(args[0]);
  TDuplicateSettings s = LoadDuplicateSettings(*Config);
  if (standard) s = TDuplicateSettings::Standard();
  if (empty) s = TDuplicateSettings::Empty(s.onlyWithPoints);
  if (withoutPoints) s.onlyWithPoints = false;
  for (const auto& [option, text] : values) {
    if (option == "--geburt-toleranz") s.geburtTolerance = Number(option, text, 8);
    else if (option == "--tod-toleranz") s.todTolerance = Number(option, text, 8);
    else s.relevance[static_cast<std::size_t>(kCriterionOptions.at(option))] = Number(option, text, 5);
  }

  // The selection of the database's selpers.lst, as the window has it.
  if (selected) LoadDatabaseSelection();
  TTerminalProgress progress;
  const TDuplicateResult result = FindDuplicates(ReadDupPersons(*AhnenDB, selected), s, progress);
  progress.ClearLine();
  for (const TImpossibleDate& d : result.impossibleDates) std::cerr << d.Text() << '\n';
  if (result.limitReached) std::cerr << result.LimitText() << '\n';
  for (const TDuplicatePair& p : result.pairs)
    std::cout << p.Text() << "\n  " << p.labelA << "\n  " << p.labelB << '\n';
  std::cout << result.DoneText() << '\n';
  return 0;
}
