// The FOKO value lists ("foko-gv.lst", "foko-bek.lst", ...): one entry a
// line, a code, a blank and a description. The user's copy in the per-user
// directory comes first, then the copy beside the program.
#pragma once

#include <string>
#include <vector>

// The lines of the list; throws EInOutError when neither copy can be read.
std::vector<std::string> ReadFokoValueList(const std::string& name, const std::string& programPath);
// The code of a chosen line: its text up to the first blank, trimmed; empty
// for a line without a blank.
std::string FokoValueCode(const std::string& line);
