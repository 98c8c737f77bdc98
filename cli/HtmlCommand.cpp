#include "cli/HtmlCommand.h"

#include <iostream>
#include <map>

#include "cli/HtmlTreeArts.h"
#include "cli/ToolSession.h"
#include "core/Configuration.h"
#include "core/Errors.h"
#include "core/Paths.h"
#include "core/Prompter.h"
#include "core/TerminalProgress.h"
#include "db/AhnenDB.h"
#include "html/HtmlSheetGenerator.h"
#include "html/LivingSettings.h"

namespace {

struct THtmlCommandArgs {
  std::string dir;
  bool selected = false;
  TLivingOptions living;
};

// Each art writes its pages into args.dir of the open project and prints
// what its window shows afterwards; the status of the command.
int SheetArt(const THtmlCommandArgs& args) {
  THtmlSheetOptions options;
  options.selectedOnly = args.selected;
  options.startPerson = Config->StartPerson;
  options.living = args.living;
  THtmlSheetGenerator generator(*AhnenDB, ReadHtmlSettings(*Config), options);
  TTerminalProgress progress;
  const THtmlSheetResult result = generator.Run(args.dir, Prompter(), progress);
  progress.ClearLine();
  if (result.status == THtmlSheetResult::Declined) throw EInOutError("Es wurden keine Dateien geschrieben.");
  if (result.status == THtmlSheetResult::Cancelled) throw EInOutError("Abgebrochen.");
  std::cout << result.persons << " Personen, " << result.pages << " Seiten, " << result.pictures
            << " Fotos im Fotoalbum.\n";
  PrintLivingHidden(std::cout, args.living, result.livingHidden);
  std::cout << kHtmlFilesWritten << '\n' << result.startPage << '\n';
  return 0;
}

int AncestorArt(const THtmlCommandArgs& args) { return AncestorListArt(args.dir, args.selected, args.living); }
int BookArt(const THtmlCommandArgs& args) { return FamilyBookArt(args.dir, args.selected, args.living); }

// The arts by their option value.
const std::map<std::string, int (*)(const THtmlCommandArgs&)>& Arts() {
  static const std::map<std::string, int (*)(const THtmlCommandArgs&)> arts = {
      {"karteiblaetter", &SheetArt}, {"vorfahrenlisten", &AncestorArt}, {"ofb", &BookArt}};
  return arts;
}

}  // namespace

int HtmlCommand(const std::vector<std::string>& args) {
  if (args.size() < 2) return 2;
  THtmlCommandArgs a;
  std::string art = "karteiblaetter";
  bool showLiving = false, nameAsLiving = false;
  for (std::size_t i = 2; i < args.size(); ++i) {
    if (args[i] == "--selected") a.selected = true;
    else if (args[i] == "--lebende-zeigen") showLiving = true;
    else if (args[i] == "--lebende-anonym") nameAsLiving = true;
    else if (args[i] == "--art" && i + 1 < args.size()) art = args[++i];
    else return 2;
  }
  const auto it = Arts().find(art);
  if (it == Arts().end()) return 2;
  a.dir = IncludeTrailingSeparator(ExpandFileName(args[1]));
  TToolSession session(args[0]);
  // The project's choice as the windows left it; an option only adds to it.
  a.living = ReadLivingOptions(Config->ConfigFileName);
  a.living.showLiving = a.living.showLiving || showLiving;
  a.living.nameAsLiving = a.living.nameAsLiving || nameAsLiving;
  return it->second(a);
}
