#include "analysis/RelationRulesFile.h"

#include <filesystem>

#include "core/Errors.h"
#include "core/Paths.h"
#include "core/TextFile.h"
#include "core/UserStore.h"

std::string RelationNamesFileName() { return userstore::Directory() + "verwandtschaftsbezeichnung.avw"; }

namespace {

// A file the user never changed holds the defaults of the version that wrote it.
bool FormerDefaults(const std::vector<std::string>& lines) {
  return lines == FormerRelationNameLines() || lines == EarlierDefaultRelationNameLines();
}

}  // namespace

std::vector<std::string> RelationNameLines() {
  const std::string path = RelationNamesFileName();
  if (!FileExists(path)) return DefaultRelationNameLines();
  std::vector<std::string> lines = ReadTextLines(path);
  return FormerDefaults(lines) ? DefaultRelationNameLines() : lines;
}

TRelationRules LoadRelationNames() {
  const std::string path = RelationNamesFileName();
  if (!FileExists(path) || FormerDefaults(ReadTextLines(path))) {
    try {
      WriteDefaultRelationNames(path);
    } catch (const EInOutError&) {
      // Nowhere to keep the user's copy: the built-in defaults serve.
    }
  }
  return ParseRelationRules(RelationNameLines());
}

void WriteDefaultRelationNames(const std::string& path) { WriteRelationNames(path, DefaultRelationNameLines()); }

void WriteRelationNames(const std::string& path, const std::vector<std::string>& lines) {
  try {
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    WriteTextLines(path, lines);
  } catch (const EInOutError&) {
    throw EInOutError("Datei " + path + " existiert und kann auch nicht erzeugt werden.");
  }
}
