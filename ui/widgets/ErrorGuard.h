// The one catch-and-show of the windows: a command runs, and a failure is
// shown once, in an error box with the system's German message. Callers
// never show it again; the result says whether the command ran through.
#pragma once

#include <functional>

bool Guarded(const std::function<void()>& command);
