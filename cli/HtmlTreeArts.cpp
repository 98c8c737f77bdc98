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
  if (result.status == TResult::Declined) throw EInOutError(kNothingWritten);
  if (result.status == TResult::Cancelled) throw EInOutError("Abgebrochen.");
}

THtmlSettings SettingsOf(const THtmlCommandArgs& args) {
  THtmlSettings s = ReadHtmlSettings(*Config);
  if (args.charsetGiven) s.charset = args.charset;
  s.footer.homePageUrl = args.homePage;
  if (args.copyPhotos >= 0) s.fotosKopieren = args.copyPhotos == 1;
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
  if (!living.showLiving) out << LivingHiddenReport(hidden, living.nameAsLiving) << '\n';
}

// What every generator takes from the command line alike.
template <class TOptions>
void TakeCommonOptions(TOptions& options, const THtmlCommandArgs& args) {
  options.selectedOnly = args.selected;
  options.living = args.living;
  options.extension = args.extension;
  if (args.style >= 0) options.style = args.style;
}

// A run with progress on the terminal; a folder of another generator is
// replaced only with --ersetzen. declined: a file was kept against the run
// (a changed style sheet), so the command ends with status 1.
template <class TGenerator>
auto RunOnTerminal(TGenerator& generator, const THtmlCommandArgs& args, bool& declined) {
  TTerminalProgress progress;
  const TReplacePrompter prompter(args.replace);
  const auto result = generator.Run(args.dir, Prompter(), progress);
  progress.ClearLine();
  Refused(result);
  declined = prompter.Declined();
  return result;
}

int SheetArt(const THtmlCommandArgs& args) {
  THtmlSheetOptions options;
  TakeCommonOptions(options, args);
  options.startPerson = Config->StartPerson;
  options.homePageUrl = args.homePage;
  THtmlSheetGenerator generator(*AhnenDB, SettingsOf(args), options);
  bool declined = false;
  const THtmlSheetResult result = RunOnTerminal(generator, args, declined);
  std::cout << result.persons << " Personen, " << result.pages << " Seiten, " << result.pictures
            << " Fotos im Fotoalbum.\n";
  PrintEnd(args, result);
  return declined ? 1 : 0;
}

int AncestorListArt(const THtmlCommandArgs& args) {
  TAncestorListOptions options = AncestorListOptionsOf(*Config);
  TakeCommonOptions(options, args);
  TAncestorListPages pages(*AhnenDB, SettingsOf(args), TreeListAttributes(), options);
  bool declined = false;
  const TAncestorListResult result = RunOnTerminal(pages, args, declined);
  std::cout << result.probands << " Probanden, " << result.pages << " Seiten.\n";
  PrintEnd(args, result);
  return declined ? 1 : 0;
}

int FamilyBookArt(const THtmlCommandArgs& args) {
  TFamilyBookOptions options;
  TakeCommonOptions(options, args);
  options.placeFilter = args.placeFilter;
  TFamilyBookPages pages(*AhnenDB, SettingsOf(args), options);
  bool declined = false;
  const TFamilyBookResult result = RunOnTerminal(pages, args, declined);
  std::cout << result.persons << " Personen, " << result.families << " Familien, " << result.pages << " Seiten.\n";
  PrintEnd(args, result);
  return declined ? 1 : 0;
}
