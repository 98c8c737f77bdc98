#include "core/Project.h"

#include <exception>

#include "core/Configuration.h"
#include "core/DatabaseLink.h"
#include "core/Host.h"

void OpenProject(const std::string& path) {
  Config.reset();
  Config = std::make_unique<TConfiguration>(path);
  try {
    Config->AfterOpen();
  } catch (...) {
    // Half an opening is no opening: close what the constructor opened. The
    // failure of the opening is the one shown; a file the close could not
    // write after it goes to the log.
    try {
      if (Config->CloseDatabase()) Config.reset();
    } catch (const std::exception& e) {
      Host().Log(e.what());
      if (!DatabaseLink().IsOpen()) Config.reset();
    }
    throw;
  }
}

bool CloseProject() {
  if (!Config) return true;
  try {
    if (!Config->CloseDatabase()) return false;
  } catch (...) {
    // Closed tables are a finished close with a failure left to tell;
    // open ones a close that did not happen.
    if (!DatabaseLink().IsOpen()) Config.reset();
    throw;
  }
  Config.reset();
  return true;
}

bool ProjectOpen() { return Config != nullptr; }
