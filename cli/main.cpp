// ovtool: the batch tool over the core, for scripts and benchmarks.
// Exit status 0 on success; a failure prints its German message and gives 1.
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "cli/ArchiveCommands.h"
#include "cli/CommandTable.h"
#include "cli/CheckCommand.h"
#include "cli/DuplicatesCommand.h"
#include "cli/ExportCommand.h"
#include "cli/GraphicCommand.h"
#include "cli/HtmlCommand.h"
#include "cli/ImportCommand.h"
#include "cli/InfoCommand.h"
#include "cli/KeywordsCommand.h"
#include "cli/MergeCommand.h"
#include "cli/NewCommand.h"
#include "cli/PrintCommand.h"
#include "cli/RelationCommand.h"
#include "cli/RepairCommand.h"
#include "cli/SearchCommand.h"
#include "cli/SelectCommand.h"
#include "cli/SourcesCommand.h"
#include "cli/StatisticsCommand.h"
#include "cli/SurnameExportCommand.h"
#include "cli/TextExportCommand.h"
#include "core/Configuration.h"
#include "core/Errors.h"
#include "core/Host.h"
#include "core/Project.h"
#include "core/Prompter.h"

namespace {

// Messages meant for a box go to standard error.
class TConsolePrompter : public IPrompter {
 public:
  PromptAnswer Ask(PromptKind kind, const std::string& text, PromptButtons buttons) override {
    std::cerr << text << '\n';
    return buttons == PromptButtons::Abort ? PromptAnswer::Abort
           : buttons == PromptButtons::Ok  ? PromptAnswer::Ok
                                           : PromptAnswer::No;
  }
};

int Usage() {
  std::cerr << OvtoolUsage();
  return 2;
}

int OpenCommand(const std::string& projectFile) {
  TPlainHost host(false);
  SetHost(&host);
  OpenProject(projectFile);
  const bool closed = CloseProject();
  SetHost(nullptr);
  for (const std::string& line : host.logLines) std::cout << line << '\n';
  return closed ? 0 : 1;
}

// "new DIR [--title T] [--replace]"; false for arguments that do not fit.
bool RunNew(const std::vector<std::string>& args, int& status) {
  if (args.size() < 2) return false;
  std::string title;
  bool replace = false;
  for (std::size_t i = 2; i < args.size(); ++i) {
    if (args[i] == "--replace") replace = true;
    else if (args[i] == "--title" && i + 1 < args.size()) title = args[++i];
    else return false;
  }
  if (title.empty()) {
    // The directory's own name, as the new-database dialog would propose it.
    std::string dir = args[1];
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    title = dir.substr(dir.find_last_of('/') + 1);
  }
  status = NewCommand(args[1], title, replace);
  return true;
}

}  // namespace

int main(int argc, char* argv[]) {
  TConsolePrompter prompter;
  SetPrompter(&prompter);
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) return Usage();
  // The help asked for goes to standard output with status 0; only a call
  // that does not fit prints the usage as an error.
  if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
    std::cout << OvtoolUsage();
    return 0;
  }
  if (args.size() == 2 && (args[1] == "--help" || args[1] == "-h")) {
    if (const TOvtoolCommand* command = FindOvtoolCommand(args[0])) {
      std::cout << "Aufruf:\n" << command->usage;
      return 0;
    }
  }
  try {
    if ((args[0] == "version" || args[0] == "--version") && args.size() == 1) {
      std::cout << kProgramCaption << '\n';
      return 0;
    }
    if (args[0] == "open" && args.size() == 2) return OpenCommand(args[1]);
    if (args[0] == "info" && args.size() == 2) return InfoCommand(args[1]);
    if (args[0] == "keywords" && args.size() == 2) return KeywordsCommand(args[1]);
    if (args[0] == "restore" && args.size() == 3) return RestoreCommand(args[1], args[2]);
    int status = 0;
    if (args[0] == "backup" && (status = BackupCommand({args.begin() + 1, args.end()})) != 2) return status;
    if (args[0] == "new" && RunNew(args, status)) return status;
    if (args[0] == "export" && ExportCommand({args.begin() + 1, args.end()}, status)) return status;
    if (args[0] == "select" && SelectCommand({args.begin() + 1, args.end()}, status)) return status;
    if (args[0] == "import" && (status = ImportCommand({args.begin() + 1, args.end()})) != 2) return status;
    if (args[0] == "print" && PrintCommand({args.begin() + 1, args.end()}, status)) return status;
    if (args[0] == "search" && (status = SearchCommand({args.begin() + 1, args.end()})) != 2) return status;
    if (args[0] == "duplicates" && (status = DuplicatesCommand({args.begin() + 1, args.end()})) != 2) return status;
    if (args[0] == "merge" && (status = MergeCommand({args.begin() + 1, args.end()})) != 2) return status;
    if (args[0] == "check" && (status = CheckCommand({args.begin() + 1, args.end()})) != 2) return status;
    if (args[0] == "relation" && (status = RelationCommand({args.begin() + 1, args.end()})) != 2) return status;
    if (args[0] == "foko" && (status = FokoCommand({args.begin() + 1, args.end()})) != 2) return status;
    if (args[0] == "tinytafel" && (status = TinyTafelCommand({args.begin() + 1, args.end()})) != 2) return status;
    if (args[0] == "textexport" && (status = TextExportCommand({args.begin() + 1, args.end()})) != 2) return status;
    if (args[0] == "repair" && RepairCommand({args.begin() + 1, args.end()}, status)) return status;
    if (args[0] == "html" && (status = HtmlCommand({args.begin() + 1, args.end()})) != 2) return status;
    if (args[0] == "statistics" && (status = StatisticsCommand({args.begin() + 1, args.end()})) != 2) return status;
    if (args[0] == "sources" && (status = SourcesCommand({args.begin() + 1, args.end()})) != 2) return status;
    if (args[0] == "graphic" && (status = GraphicCommand({args.begin() + 1, args.end()})) != 2) return status;
  } catch (const std::exception& e) {
    std::cerr << e.what() << '\n';
    // The table engine's own words, for whoever looks into it.
    if (const auto* o = dynamic_cast<const EOrvelin*>(&e); o && !o->Detail().empty())
      std::cerr << "Details: " << o->Detail() << '\n';
    return 1;
  }
  return Usage();
}
