// "ovtool relation PROJECTFILE ID1 ID2": the relationship calculator on two
// persons with the user's naming rules (or the defaults): prints the two
// sentences, an empty line and the detail text, as the window shows them.
#pragma once

#include <string>
#include <vector>

inline constexpr const char* kRelationUsage =
    "  ovtool relation PROJEKTDATEI ID1 ID2\n"
    "                             Verwandtschaft zweier Personen berechnen\n";

// args without the command word; 2 when they do not fit (usage), else the
// exit status. Throws EOrvelin with the German message on failure.
int RelationCommand(const std::vector<std::string>& args);
