// "ovtool repair PROJEKTDATEI": check and repair of the database of the
// project file, which must not be open elsewhere. The repair window's
// questions are answered with Yes; prints where the copy went, a line per
// table and "Reparatur ist abgeschlossen.". Status 1 with the reason on
// standard error when the repair is refused or a table's repair fails;
// status 2 when it ended but rows were or may have been lost.
#pragma once

#include <string>
#include <vector>

inline constexpr const char* kRepairUsage =
    "  ovtool repair PROJEKTDATEI\n"
    "                             Datenbank sichern, überprüfen und reparieren\n";

// False when args are no repair command's (the usage is then shown).
bool RepairCommand(const std::vector<std::string>& args, int& status);
