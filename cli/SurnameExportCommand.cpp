#include "cli/SurnameExportCommand.h"

#include <iostream>
#include <optional>

#include "cli/ToolSession.h"
#include "core/Configuration.h"
#include "core/Errors.h"
#include "core/TerminalProgress.h"
#include "db/AhnenDB.h"
#include "db/PrefixRange.h"
#include "exchange/foko/FokoFile.h"
#include "exchange/foko/FokoTable.h"
#include "exchange/foko/SurnameWalk.h"
#include "exchange/foko/TinyTafelFile.h"
#include "exchange/foko/TinyTafelTable.h"

namespace {

struct TSurnameArgs {
  std::string project, file;
  TSurnameScope scope = TSurnameScope::WholeDatabase;
  int start = 0;
  bool separatePlaces = true;
};

std::optional<TSurnameArgs> Parse(const std::vector<std::string>& args, bool foko) {
  if (args.size() < 2) return std::nullopt;
  TSurnameArgs a{args[0], args[1]};
  for (std::size_t i = 2; i < args.size(); ++i) {
    if ((args[i] == "--vorfahren" || args[i] == "--nachkommen") && i + 1 < args.size() &&
        a.scope == TSurnameScope::WholeDatabase) {
      a.scope = args[i] == "--vorfahren" ? TSurnameScope::Ancestors : TSurnameScope::Descendants;
      if (!WholeNumber(args[++i], a.start) || a.start <= 0) return std::nullopt;
    } else if (foko && args[i] == "--ohne-orte") {
      a.separatePlaces = false;
    } else {
      return std::nullopt;
    }
  }
  return a;
}

void Build(TSurnameTable& table, const TSurnameArgs& a) {
  if (a.start > 0 && !AhnenDB->personExists(a.start))
    throw EOrvelin("Die Person mit der Id " + std::to_string(a.start) + " gibt es nicht.");
  TTerminalProgress progress;
  WalkSurnamePersons(*AhnenDB, a.scope, a.start, progress, [&](const TPersonDetail& p) { table.AddPerson(p); });
  progress.ClearLine();
  table.SortRows();
}

}  // namespace

int FokoCommand(const std::vector<std::string>& args) {
  const auto a = Parse(args, true);
  if (!a) return 2;
  TToolSession session(a->project);
  TFokoTable table(a->separatePlaces);
  Build(table, *a);
  const std::string changed = WriteFokoFile(a->file, table.Rows(), Config->GenealVerein, Config->MitgliedNr);
  std::cout << FokoFileMessage(a->file) << '\n';
  if (!changed.empty()) std::cout << changed << '\n';
  return 0;
}

int TinyTafelCommand(const std::vector<std::string>& args) {
  const auto a = Parse(args, false);
  if (!a) return 2;
  TToolSession session(a->project);
  TTinyTafelTable table;
  Build(table, *a);
  const TTinyTafelSender sender{Config->Name, Config->Telefon, Config->Adresse, Config->Mail, Config->tinyText};
  const std::string changed = WriteTinyTafelFile(a->file, table.Rows(), sender);
  std::cout << TinyTafelFileMessage(a->file) << '\n';
  if (!changed.empty()) std::cout << changed << '\n';
  return 0;
}
