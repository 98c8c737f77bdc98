// Reading a usage text of the command table: its synopses and its
// description. A synopsis starts with a line "  ovtool ..." and goes on in
// the lines that follow with an option in brackets or parentheses; every
// other line describes the command.
#pragma once

#include <string>
#include <vector>

struct TUsageParts {
  // Each synopsis on one line, its blanks as written.
  std::vector<std::vector<std::string>> synopses;
  // The description lines without their indentation.
  std::vector<std::string> description;
};

TUsageParts SplitUsage(const std::string& usage);
// A synopsis compared without regard to line breaks and blanks: runs of
// blanks become one, blanks beside '|' go.
std::string NormalizedSynopsis(const std::vector<std::string>& lines);
// The long options a usage names ("--selected"), each once, in order;
// placeholders in capitals ("--KRITERIUM") are left out.
std::vector<std::string> UsageOptions(const std::string& usage);
