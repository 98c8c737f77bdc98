// "ovtool select PROJECTFILE OPTION": fills the database's person selection
// as the selection window's "&Hinzufügen" does, writes "selpers.lst" and
// prints the count as the window shows it ("12 Person(en) ausgewählt.").
// Options: --ancestors ID or --descendants ID (each with [--generations N],
// 0 to 999, default 99), --all, --partners, --children, --parents (of the
// persons already selected), --clear (empties the selection).
#pragma once

#include <string>
#include <vector>

inline constexpr const char* kSelectUsage =
    "  ovtool select PROJEKTDATEI (--ancestors ID | --descendants ID) [--generations N]\n"
    "  ovtool select PROJEKTDATEI --all | --partners | --children | --parents | --clear\n"
    "                             Personenauswahl ergänzen (Vorfahren, Nachkommen, alle Personen,\n"
    "                             Partner, Kinder, Eltern der ausgewählten) oder leeren\n";

// args: everything after "select"; false for arguments that do not fit.
// Status 0, or 1 after a German message on standard error.
bool SelectCommand(const std::vector<std::string>& args, int& status);
