#include "ui/base/DeskCommand.h"

#include "ui/base/Registration.h"

namespace {

std::vector<TDeskCommand>& Registry() {
  static std::vector<TDeskCommand> commands;
  return commands;
}

}  // namespace

void RegisterDeskCommand(TDeskCommand command) { Registry().push_back(std::move(command)); }

const std::vector<TDeskCommand>& DeskCommands() {
  RegisterFeaturesOnce();
  return Registry();
}
