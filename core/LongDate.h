// The German long form of a day as printed pages show it in their footer:
// "Sonntag, 13. Dezember 2026", in local time.
#pragma once

#include <string>

#include "core/Clock.h"

std::string LongDateText(TClock::time_point when);
