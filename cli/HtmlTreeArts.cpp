#include "cli/HtmlTreeArts.h"

#include <iostream>

#include "core/Configuration.h"
#include "core/Errors.h"
#include "core/Prompter.h"
#include "core/TerminalProgress.h"
#include "db/AhnenDB.h"
#include "html/AncestorListPages.h"
#include "html/FamilyBookPages.h"
#include "html/HtmlSheetGenerator.h"

namespace {

template <class TResult>
void Refused(const TResult& result) {
  if (result.status == TResult::Declined) throw EInOutError("Es wurden keine Dateien geschrieben.");
  if (result.status == TResult::Cancelled) throw EInOutError("Abgebrochen.");
}

}  // namespace

void PrintLivingHidden(std::ostream& out, const TLivingOptions& living, int hidden) {
  if (!living.showLiving) out << LivingHiddenReport(hidden) << '\n';
}

int AncestorListArt(const std::string& dir, bool selected, const TLivingOptions& living) {
  TAncestorListOptions options = AncestorListOptionsOf(*Config);
  options.selectedOnly = selected;
  options.living = living;
  TAncestorListPages pages(*AhnenDB, ReadHtmlSettings(*Config), TreeListAttributes(), options);
  TTerminalProgress progress;
  const TAncestorListResult result = pages.Run(dir, Prompter(), progress);
  progress.ClearLine();
  Refused(result);
  std::cout << result.probands << " Probanden, " << result.pages << " Seiten.\n";
  PrintLivingHidden(std::cout, living, result.livingHidden);
  std::cout << kHtmlFilesWritten << '\n' << result.startPage << '\n';
  return 0;
}

int FamilyBookArt(const std::string& dir, bool selected, const TLivingOptions& living) {
  TFamilyBookOptions options;
  options.selectedOnly = selected;
  options.living = living;
  TFamilyBookPages pages(*AhnenDB, ReadHtmlSettings(*Config), options);
  TTerminalProgress progress;
  const TFamilyBookResult result = pages.Run(dir, Prompter(), progress);
  progress.ClearLine();
  Refused(result);
  std::cout << result.persons << " Personen, " << result.families << " Familien, " << result.pages << " Seiten.\n";
  PrintLivingHidden(std::cout, living, result.livingHidden);
  std::cout << kHtmlFilesWritten << '\n' << result.startPage << '\n';
  return 0;
}
