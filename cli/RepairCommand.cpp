#include "cli/RepairCommand.h"

#include <iostream>

#include "core/Errors.h"
#include "core/Host.h"
#include "core/Paths.h"
#include "core/Prompter.h"
#include "core/TerminalProgress.h"
#include "db/Repair.h"

namespace {

// Yes to the questions before the repair; warnings go to standard error.
class TYesPrompter : public IPrompter {
 public:
  PromptAnswer Ask(PromptKind kind, const std::string& text, PromptButtons buttons) override {
    if (kind != PromptKind::Warning || buttons == PromptButtons::Ok) std::cerr << text << '\n';
    return buttons == PromptButtons::Ok ? PromptAnswer::Ok : PromptAnswer::Yes;
  }
};

}  // namespace

bool RepairCommand(const std::vector<std::string>& args, int& status) {
  if (args.size() != 1) return false;
  if (!FileExists(args[0])) throw EInOutError("Die Datei \"" + args[0] + "\" wurde nicht gefunden!");
  TYesPrompter prompter;
  IPrompter& before = Prompter();
  SetPrompter(&prompter);
  TPlainHost host(false);
  SetHost(&host);
  TTerminalProgress progress;
  TRepairOutcome outcome;
  try {
    outcome = RepairDatabase(RepairDirectoryOf(args[0]), progress);
  } catch (...) {
    SetHost(nullptr);
    SetPrompter(&before);
    throw;
  }
  SetHost(nullptr);
  SetPrompter(&before);
  progress.ClearLine();
  // Refused (the warning with the reason went to standard error already):
  // no copy was made and nothing repaired.
  if (!outcome.started) {
    std::cerr << "Die Datenbank wurde nicht repariert.\n";
    status = 1;
    return true;
  }
  std::cout << "Sicherungskopie: " << outcome.backupDir << '\n';
  for (const TTableRepairReport& t : outcome.tables) std::cout << t.Text() << '\n';
  if (!outcome.SetAsideText().empty()) std::cout << outcome.SetAsideText() << '\n';
  if (outcome.Failed()) {
    std::cout << "Reparatur war nicht erfolgreich.\n";
    status = 1;
  } else if (outcome.Lossy()) {
    std::cout << kRepairDoneWithLosses << '\n';
    status = 2;
  } else {
    std::cout << kRepairDone << '\n';
    status = 0;
  }
  return true;
}
