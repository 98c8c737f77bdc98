/*
 * Opens the project through a tool session and builds one text from the configured database path
 * and the record count of each table in the list below, labelled as in the information window,
 * then writes it to standard output in one piece.
 */
#include "cli/InfoCommand.h"

#include <iostream>
#include <utility>

#include "cli/ToolSession.h"
#include "core/Configuration.h"
#include "db/AhnenDB.h"

int InfoCommand(const std::string& projectFile) {
  // The order of the pairs is the order of the printed lines; one more table needs only one more
  // pair.
  static const std::pair<const char*, TableId> counts[] = {
      {"Anzahl Personen:", TableId::Person},           {"Anzahl Ehen:", TableId::Ehe},
      {"Anzahl weitere Verbindungen:", TableId::Link}, {"Anzahl Multimediaeinträge:", TableId::Media},
      {"Anzahl Einträge Diverses:", TableId::Divers},  {"Anzahl Schlüsselworte:", TableId::Key},
      {"Anzahl Fakteneinträge:", TableId::Fact},       {"Anzahl Quelleneinträge:", TableId::Source},
  };
  TToolSession session(projectFile);
  std::string text = "Speicherort der aktuellen Datenbank: " + Config->DBPath + "\n";
  for (const auto& [label, table] : counts)
    text += std::string(label) + " " + std::to_string(AhnenDB->RecordCount(table)) + "\n";
  std::cout << text;
  return 0;
}
