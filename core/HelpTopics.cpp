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
    {44, 44, "gedcom"},         // GEDCOM export and import
    {45, 46, "export"},         // FOKO and Tiny Tafel
    {54, 54, "hilfslisten"},    // helper list editor
    {59, 59, "einstellungen"},  // general settings
    {79, 93, "drucken"},        // the print windows
    {102, 103, "sicherung"},    // writing and reading archives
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
