#include "core/HelpTopics.h"

#include "core/Paths.h"

namespace {

struct TTopicRange {
  int first;
  int last;
  const char* anchor;
};

// The windows' context numbers by section of the page.
constexpr TTopicRange kTopics[] = {
    {kHelpPersonData, kHelpPersonData, "personendaten"},
    {kHelpSearch, kHelpSearch, "suche"},
    {kHelpTrees, kHelpTrees, "baeume"},
    {kHelpFavourites, kHelpFavourites, "favoriten"},
    {kHelpSelection, kHelpSelection, "auswahl"},
    {kHelpSources, kHelpSources, "quellen"},
    {kHelpPersonPick, kHelpPersonPick, "personwaehlen"},
    {kHelpGraphic, kHelpGraphic, "ahnengrafik"},
    {kHelpRelationship, kHelpRelationship, "verwandtschaft"},
    {kHelpDuplicates, kHelpDuplicates, "duplikate"},
    {kHelpPlausibility, kHelpPlausibility, "plausibilitaet"},
    {kHelpStatistics, kHelpStatistics, "statistik"},
    {kHelpDatabase, kHelpDatabase, "datenbank"},
    {kHelpChangeLog, kHelpChangeLog, "protokoll"},
    {kHelpKeywords, kHelpKeywords, "schluesselworte"},
    {kHelpTipAndInfo, kHelpTipAndInfo, "tipp"},
    {kHelpGedcom, kHelpGedcom, "gedcom"},
    {kHelpFoko, kHelpTextExport, "export"},  // FOKO, Tiny Tafel, text files
    {kHelpHelperList, kHelpHelperList, "hilfslisten"},
    {kHelpSettings, kHelpSettings, "einstellungen"},
    {kHelpHtmlSheets, kHelpHtmlViewer, "html"},
    {79, kHelpPrinterSetup, "drucken"},  // the print windows, their settings, preview, printer
    {kHelpArchiveWrite, kHelpArchiveRead, "sicherung"},  // writing and reading archives
};

}  // namespace

std::string HelpAnchor(int context) {
  for (const TTopicRange& t : kTopics)
    if (context >= t.first && context <= t.last) return t.anchor;
  return "";
}

std::string HelpPagePath(const std::string& programDir) {
  const std::string dir = IncludeTrailingSeparator(programDir);
  for (const std::string& candidate : {dir + "help/" + kHelpFileName, dir + "../share/orvelin/help/" + kHelpFileName})
    if (FileExists(candidate)) return ExpandFileName(candidate);
  return "";
}

std::string HelpPagePath() { return HelpPagePath(ProgramPath()); }
