#include "core/UserDirs.h"

#include <cstdlib>
#include <fstream>

#include "core/Paths.h"

namespace {

std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// One value of user-dirs.dirs: a shell string in double quotes, "$HOME/"
// at its start the only expansion the format allows.
std::string DirsValue(std::string value, const std::string& home) {
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
  std::string out;
  for (std::size_t i = 0; i < value.size(); ++i) {
    if (value[i] == '\\' && i + 1 < value.size()) out += value[++i];
    else out += value[i];
  }
  if (out == "$HOME") return home;
  if (out.rfind("$HOME/", 0) == 0) return IncludeTrailingSeparator(home) + out.substr(6);
  return out.empty() || out.front() != '/' ? "" : out;
}

}  // namespace

std::string DocumentsDirectory() {
  std::string home = Env("HOME");
  if (home.empty()) home = "/";
  std::string config = Env("XDG_CONFIG_HOME");
  if (config.empty()) config = IncludeTrailingSeparator(home) + ".config";
  std::string documents;
  std::ifstream in(IncludeTrailingSeparator(config) + "user-dirs.dirs");
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::string key = "XDG_DOCUMENTS_DIR=";
    if (line.rfind(key, 0) == 0) documents = DirsValue(line.substr(key.size()), home);
  }
  return IncludeTrailingSeparator(documents.empty() ? home : documents);
}

std::string UserDatabasesDirectory() { return DocumentsDirectory() + "Orvelin/"; }
