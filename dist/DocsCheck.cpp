#include "dist/DocsCheck.h"

#include <set>
#include <sstream>

#include "cli/CommandTable.h"
#include "cli/UsageText.h"

namespace {

// The synopses of the reference's code blocks: a block's lines from one
// starting "ovtool NAME" to the next. The general form "ovtool COMMAND
// ARGUMENTS..." stands for all and is left out.
std::set<std::string> ReferenceSynopses(const std::string& markdown) {
  std::set<std::string> found;
  std::istringstream in(markdown);
  std::string line;
  bool inBlock = false;
  std::vector<std::string> current;
  const auto flush = [&] {
    if (!current.empty()) found.insert(NormalizedSynopsis(current));
    current.clear();
  };
  while (std::getline(in, line)) {
    if (line.rfind("```", 0) == 0) {
      flush();
      inBlock = !inBlock;
      continue;
    }
    if (!inBlock) continue;
    const auto first = line.find_first_not_of(' ');
    if (first == std::string::npos) continue;
    const std::string text = line.substr(first);
    if (text.rfind("ovtool ", 0) == 0) {
      flush();
      if (text.rfind("ovtool COMMAND", 0) != 0) current.push_back(text);
    } else if (!current.empty()) {
      current.push_back(text);
    }
  }
  flush();
  return found;
}

}  // namespace

std::vector<std::string> CheckOvtoolReference(const std::string& markdown) {
  std::vector<std::string> faults;
  std::set<std::string> table;
  for (const TOvtoolCommand& command : OvtoolCommands()) {
    for (const auto& synopsis : SplitUsage(command.usage).synopses) table.insert(NormalizedSynopsis(synopsis));
    if (markdown.find("[`" + std::string(command.name) + "`]") == std::string::npos)
      faults.push_back("Befehl " + std::string(command.name) + " fehlt in der Tabelle der Befehle");
  }
  const std::set<std::string> reference = ReferenceSynopses(markdown);
  for (const std::string& synopsis : table)
    if (!reference.count(synopsis)) faults.push_back("fehlt in der Referenz: " + synopsis);
  for (const std::string& synopsis : reference)
    if (!table.count(synopsis)) faults.push_back("nicht im Aufruf von ovtool: " + synopsis);
  return faults;
}
