// The tips shown when a database opens, and which one comes next. The
// counter of the last tip shown and whether tips are wanted are numbered
// options of the project file (kTipCounterOption, kShowTipsOption).
#pragma once

#include <string>
#include <vector>

inline constexpr int kTipCounterOption = 7;
inline constexpr int kShowTipsOption = 8;

const std::vector<std::string>& Tips();
// The number (from 1) of the tip after last; past the end it starts again.
int NextTipNumber(int last);
// Tip n (from 1), or the text that says there is none.
std::string TipText(int n);
