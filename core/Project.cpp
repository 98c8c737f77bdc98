#include "core/Project.h"

#include "core/Configuration.h"

void OpenProject(const std::string& path) {
  Config.reset();
  Config = std::make_unique<TConfiguration>(path);
  try {
    Config->AfterOpen();
  } catch (...) {
    // Half an opening is no opening: close what the constructor opened.
    if (Config->CloseDatabase()) Config.reset();
    throw;
  }
}

bool CloseProject() {
  if (!Config) return true;
  try {
    if (!Config->CloseDatabase()) return false;
  } catch (...) {
    // The tables are closed even then; only the failure remains to be told.
    Config.reset();
    throw;
  }
  Config.reset();
  return true;
}

bool ProjectOpen() { return Config != nullptr; }
