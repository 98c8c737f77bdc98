// The table of ovtool's commands: each command's name and its usage text
// (the synopsis lines "  ovtool NAME ...", then the description indented).
// The usage ovtool prints, its "BEFEHL --help", the manual page ovtool(1),
// the bash completion and the check of docs/ovtool.md all read this table,
// so that they never disagree.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

struct TOvtoolCommand {
  const char* name;
  const char* usage;
};

std::span<const TOvtoolCommand> OvtoolCommands();
// nullptr for a name that is no command.
const TOvtoolCommand* FindOvtoolCommand(std::string_view name);
// "Aufruf:" and every command's usage in the table's order, then the
// general options.
std::string OvtoolUsage();

// The general options, after the commands.
inline constexpr const char* kOvtoolGeneralUsage =
    "  ovtool --help | -h           diese Übersicht ausgeben\n"
    "  ovtool BEFEHL --help         Aufruf eines Befehls ausgeben\n"
    "  ovtool --version             Programmversion ausgeben\n";
