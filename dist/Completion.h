// The bash completion of ovtool: its commands, and each command's options,
// taken from the command table's usage texts.
#pragma once

#include <string>

std::string OvtoolCompletion();
