#include "analysis/RelationRulesFile.h"

#include <filesystem>

#include "core/Errors.h"
#include "core/Paths.h"
#include "core/TextFile.h"
#include "core/UserStore.h"

std::string RelationNamesFileName() { return userstore::Directory() + "verwandtschaftsbezeichnung.avw"; }

std::vector<std::string> RelationNameLines() {
  const std::string path = RelationNamesFileName();
  if (!FileExists(path)) return DefaultRelationNameLines();
  return ReadTextLines(path);
}

TRelationRules LoadRelationNames() {
  const std::string path = RelationNamesFileName();
  if (!FileExists(path)) {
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
