/*
 * Keeps the command registry in a function-local static vector, filled by RegisterDeskCommand.
 * DeskCommands calls RegisterCommandFiles through a static initializer on its first call only, so
 * the features register before the list is first read.
 */
#include "ui/desk/DeskCommand.h"

// DeskCommandList.cpp: calls each command file's registration once.
void RegisterCommandFiles();

namespace {

std::vector<TDeskCommand>& Registry() {
  static std::vector<TDeskCommand> commands;
  return commands;
}

}  // namespace

void RegisterDeskCommand(TDeskCommand command) { Registry().push_back(std::move(command)); }

const std::vector<TDeskCommand>& DeskCommands() {
  static const bool registered = [] {
    RegisterCommandFiles();
    return true;
  }();
  (void)registered;
  return Registry();
}
