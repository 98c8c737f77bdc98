// The program's help: one HTML page shipped beside the program, and the
// section (anchor) of it that answers a window's help context number.
// Context 0 and numbers without a section of their own give the contents.
#pragma once

#include <string>

inline constexpr int kHelpContents = 0;
inline constexpr const char* kHelpFileName = "orvelin.html";

// The anchor of the page's section for a context, "" for the contents.
std::string HelpAnchor(int context);
// The help page for a program in programDir: "help/" beside it (the build
// tree), else "../share/orvelin/help/" (an install); "" when neither holds it.
std::string HelpPagePath(const std::string& programDir);
// The same for the running program.
std::string HelpPagePath();
