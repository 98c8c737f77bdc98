// The check of the command reference docs/ovtool.md against the command
// table: every command's synopses stand in its code blocks as the usage
// prints them (compared without line breaks), no block holds a synopsis the
// table lacks, and the table of commands links every command.
#pragma once

#include <string>
#include <vector>

// The disagreements, one line each; empty when the reference fits.
std::vector<std::string> CheckOvtoolReference(const std::string& markdown);
