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

int AncestorListArt(const std::string& dir, bool selected) {
  TAncestorListOptions options = AncestorListOptionsOf(*Config);
  options.selectedOnly = selected;
  TAncestorListPages pages(*AhnenDB, ReadHtmlSettings(*Config), TreeListAttributes(), options);
  TTerminalProgress progress;
  const TAncestorListResult result = pages.Run(dir, Prompter(), progress);
  progress.ClearLine();
  Refused(result);
  std::cout << result.probands << " Probanden, " << result.pages << " Seiten.\n"
            << kHtmlFilesWritten << '\n'
            << result.startPage << '\n';
  return 0;
}

int FamilyBookArt(const std::string& dir, bool selected) {
  TFamilyBookOptions options;
  options.selectedOnly = selected;
  TFamilyBookPages pages(*AhnenDB, ReadHtmlSettings(*Config), options);
  TTerminalProgress progress;
  const TFamilyBookResult result = pages.Run(dir, Prompter(), progress);
  progress.ClearLine();
  Refused(result);
  std::cout << result.persons << " Personen, " << result.families << " Familien, " << result.pages << " Seiten.\n"
            << kHtmlFilesWritten << '\n'
            << result.startPage << '\n';
  return 0;
}
