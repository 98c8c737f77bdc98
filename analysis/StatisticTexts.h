// The texts around a statistic: the selection line, the birth bounds in the
// statistic's title and in the printout's title (dates as FormatDate shows
// them; default bounds add nothing), and the lines ovtool prints.
#pragma once

#include <string>
#include <vector>

#include "analysis/StatisticChart.h"

enum class TStatisticSet;

// "", "Vorfahren von " + label or "Nachkommen von " + label.
std::string SelectionLine(TStatisticSet set, const std::string& label);
// " (Geburt zwischen a und b)", " (Geburt nach a)", " (Geburt vor b)" or "".
std::string BirthBoundsTitle(const std::string& lower, const std::string& upper);
// The page title of the printout: "Orvelin-Statistik " + entry, then on
// lines of their own the person set (field: the start person field's text)
// and "(Geburt der Personen ...)" when bounds are set.
std::string StatisticPrintTitle(const std::string& entry, TStatisticSet set, const std::string& field,
                                const std::string& lower, const std::string& upper);
// A value as ovtool prints it: at most two decimals, a point, no trailing zeros.
std::string StatisticValueText(double value);
// The statistic's title, the selection line when there is one, a header
// (category axis title, then each series' legend or, without one, the
// value axis title), then one line a point: label and values, TAB between.
std::vector<std::string> StatisticLines(const TStatisticChart& chart);
