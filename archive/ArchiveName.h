// The archive name the backup window proposes: the database title (or
// "sicherung") with today's date, blanks made "_", the characters a file
// name should not hold deleted, as "NAME.zip" in the user's home directory
// (where the diskette drive's root stood).
#pragma once

#include <string>

#include "core/Clock.h"

// The name alone: title "Familie Meier" on 13.12.2026 gives
// "Familie_Meier-13122026.zip".
std::string ProposedArchiveFileName(const std::string& title, TClock::time_point today);
// That name in $HOME (or "/" without one).
std::string ProposedArchivePath(const std::string& title, TClock::time_point today);
