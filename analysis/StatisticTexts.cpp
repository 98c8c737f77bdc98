#include "analysis/StatisticTexts.h"

#include <cstdio>

#include "analysis/Statistics.h"
#include "core/DateFormat.h"

std::string SelectionLine(TStatisticSet set, const std::string& label) {
  switch (set) {
    case TStatisticSet::Vorfahren: return "Vorfahren von " + label;
    case TStatisticSet::Nachkommen: return "Nachkommen von " + label;
    default: return "";
  }
}

namespace {

// "zwischen a und b", "nach a", "vor b" or "" (the words after "Geburt ").
std::string BoundsWords(const std::string& lower, const std::string& upper) {
  const bool fromSet = lower != kLowestBirth;
  const bool toSet = upper != kHighestBirth;
  if (fromSet && toSet) return "zwischen " + FormatDate(lower) + " und " + FormatDate(upper);
  if (fromSet) return "nach " + FormatDate(lower);
  if (toSet) return "vor " + FormatDate(upper);
  return "";
}

}  // namespace

std::string BirthBoundsTitle(const std::string& lower, const std::string& upper) {
  const std::string words = BoundsWords(lower, upper);
  return words.empty() ? "" : " (Geburt " + words + ")";
}

std::string StatisticPrintTitle(const std::string& entry, TStatisticSet set, const std::string& field,
                                const std::string& lower, const std::string& upper) {
  std::string title = "Orvelin-Statistik " + entry;
  if (set != TStatisticSet::Gesamt) title += "\n" + SelectionLine(set, field);
  const std::string words = BoundsWords(lower, upper);
  if (!words.empty()) title += "\n(Geburt der Personen " + words + ")";
  return title;
}

std::string StatisticValueText(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.2f", value);
  std::string s = text;
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  return s == "-0" ? "0" : s;
}

std::vector<std::string> StatisticLines(const TStatisticChart& chart) {
  std::vector<std::string> lines{chart.statisticTitle};
  if (!chart.selectionTitle.empty()) lines.push_back(chart.selectionTitle);
  std::string header = chart.categoryAxisTitle;
  for (const TChartSeries& s : chart.series) header += "\t" + (s.legend.empty() ? chart.valueAxisTitle : s.legend);
  lines.push_back(header);
  for (int p = 0; p < chart.PointCount(); ++p) {
    std::string line = chart.labels[static_cast<std::size_t>(p)];
    for (const TChartSeries& s : chart.series) line += "\t" + StatisticValueText(s.values[static_cast<std::size_t>(p)]);
    lines.push_back(line);
  }
  return lines;
}
