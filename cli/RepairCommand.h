// "ovtool repair PROJEKTDATEI": check and repair of the database of the
// project file, which must not be open elsewhere. The repair window's
// questions are answered with Yes; prints where the copy went, a line per
// table and "Reparatur ist abgeschlossen.". Status 1 with the reason on
// standard error when the repair is refused or a table's repair fails.
#pragma once

#include <string>
#include <vector>

inline constexpr const char* kRepairUsage =
    "  ovtool repair PROJEKTDATEI\n"
    "                             Datenbank sichern, überprüfen und reparieren\n";

int RepairCommand(const std::vector<std::string>& args);
