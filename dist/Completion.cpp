#include "dist/Completion.h"

#include "cli/CommandTable.h"
#include "cli/UsageText.h"

std::string OvtoolCompletion() {
  std::string commands;
  std::string cases;
  for (const TOvtoolCommand& command : OvtoolCommands()) {
    commands += std::string(commands.empty() ? "" : " ") + command.name;
    std::string options = "--help";
    for (const std::string& option : UsageOptions(command.usage))
      if (option != "--help") options += " " + option;
    cases += "    " + std::string(command.name) + ") options=\"" + options + "\" ;;\n";
  }
  // Words that are no option fall back to file names (complete -o default).
  return "# bash completion for ovtool, written from its command table\n"
         "_ovtool() {\n"
         "  local cur=${COMP_WORDS[COMP_CWORD]}\n"
         "  COMPREPLY=()\n"
         "  if [[ $COMP_CWORD -eq 1 ]]; then\n"
         "    COMPREPLY=($(compgen -W \"" + commands + " --help --version\" -- \"$cur\"))\n"
         "    return\n"
         "  fi\n"
         "  [[ $cur == -* ]] || return\n"
         "  local options=\n"
         "  case ${COMP_WORDS[1]} in\n" +
         cases +
         "  esac\n"
         "  COMPREPLY=($(compgen -W \"$options\" -- \"$cur\"))\n"
         "}\n"
         "complete -o default -F _ovtool ovtool\n";
}
