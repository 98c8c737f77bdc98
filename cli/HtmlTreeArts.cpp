#include "cli/HtmlTreeArts.h"

#include <iostream>

#include "cli/ReplacePrompter.h"
#include "core/Configuration.h"
#include "core/Errors.h"
#include "core/Prompter.h"
#include "core/TerminalProgress.h"
#include "db/AhnenDB.h"
#include "html/AncestorListPages.h"
#include "html/FamilyBookPages.h"
#include "html/HtmlSheetGenerator.h"
#include "render/QtThumbnailer.h"

namespace {

template <class TResult>
void Refused(const TResult& result) {
  if (result.status == TResult::Declined) throw EInOutError("Es wurden keine Dateien geschrieben.");
  if (result.status == TResult::Cancelled) throw EInOutError("Abgebrochen.");
}

THtmlSettings SettingsOf(const THtmlCommandArgs& args) {
  THtmlSettings s = ReadHtmlSettings(*Config);
  if (args.charsetGiven) s.charset = args.charset;
  s.footer.homePageUrl = args.homePage;
  s.thumbnails = &QtThumbnailer();
  return s;
}

template <class TResult>
void PrintEnd(const THtmlCommandArgs& args, const TResult& result) {
  PrintLivingHidden(std::cout, args.living, result.livingHidden);
  std::cout << kHtmlFilesWritten << '\n' << result.startPage << '\n';
}

}  // namespace

void PrintLivingHidden(std::ostream& out, const TLivingOptions& living, int hidden) {
  if (!living.showLiving) out << LivingHiddenReport(hidden) << '\n';
}

int SheetArt(const THtmlCommandArgs& args) {
  THtmlSheetOptions options;
  options.selectedOnly = args.selected;
  options.startPerson = Config->StartPerson;
  options.living = args.living;
  options.extension = args.extension;
  options.homePageUrl = args.homePage;
  if (args.style >= 0) options.style = args.style;
  THtmlSheetGenerator generator(*AhnenDB, SettingsOf(args), options);
  TTerminalProgress progress;
  const TReplacePrompter prompter(args.replace);
  const THtmlSheetResult result = generator.Run(args.dir, Prompter(), progress);
  progress.ClearLine();
  Refused(result);
  std::cout << result.persons << " Personen, " << result.pages << " Seiten, " << result.pictures
            << " Fotos im Fotoalbum.\n";
  PrintEnd(args, result);
  return 0;
}

int AncestorListArt(const THtmlCommandArgs& args) {
  TAncestorListOptions options = AncestorListOptionsOf(*Config);
  options.selectedOnly = args.selected;
  options.living = args.living;
  options.extension = args.extension;
  if (args.style >= 0) options.style = args.style;
  TAncestorListPages pages(*AhnenDB, SettingsOf(args), TreeListAttributes(), options);
  TTerminalProgress progress;
  const TReplacePrompter prompter(args.replace);
  const TAncestorListResult result = pages.Run(args.dir, Prompter(), progress);
  progress.ClearLine();
  Refused(result);
  std::cout << result.probands << " Probanden, " << result.pages << " Seiten.\n";
  PrintEnd(args, result);
  return 0;
}

int FamilyBookArt(const THtmlCommandArgs& args) {
  TFamilyBookOptions options;
  options.selectedOnly = args.selected;
  options.living = args.living;
  options.extension = args.extension;
  options.placeFilter = args.placeFilter;
  if (args.style >= 0) options.style = args.style;
  TFamilyBookPages pages(*AhnenDB, SettingsOf(args), options);
  TTerminalProgress progress;
  const TReplacePrompter prompter(args.replace);
  const TFamilyBookResult result = pages.Run(args.dir, Prompter(), progress);
  progress.ClearLine();
  Refused(result);
  std::cout << result.persons << " Personen, " << result.families << " Familien, " << result.pages << " Seiten.\n";
  PrintEnd(args, result);
  return 0;
}
