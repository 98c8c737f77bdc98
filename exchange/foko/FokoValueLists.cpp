#include "exchange/foko/FokoValueLists.h"

#include "core/Errors.h"
#include "core/Paths.h"
#include "core/TextFile.h"
#include "core/TextHelpers.h"
#include "core/UserStore.h"

std::vector<std::string> ReadFokoValueList(const std::string& name, const std::string& programPath) {
  const std::string own = FindFileNoCase(ExtractFilePath(userstore::FilePath()), name);
  const std::string path = FileExists(own) ? own : FindFileNoCase(IncludeTrailingSeparator(programPath), name);
  if (!FileExists(path)) throw EInOutError("Die Datei \"" + path + "\" wurde nicht gefunden.");
  return ReadTextLines(path);
}

std::string FokoValueCode(const std::string& line) {
  const std::size_t blank = line.find(' ');
  return blank == std::string::npos ? std::string() : TrimBlanksTabsAndLineBreaks(line.substr(0, blank));
}
