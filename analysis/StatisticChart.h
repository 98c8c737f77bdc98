// What a statistic hands to the chart: its series (legend, colour, one
// value per point), the points' labels and short key labels, the four
// titles and the value axis maximum. Plain data, so the window's chart,
// the printout and ovtool show the same figures.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct TChartSeries {
  std::string legend;
  std::uint32_t color = 0;     // 0x00BBGGRR
  std::vector<double> values;  // one per point
};

struct TStatisticChart {
  std::vector<TChartSeries> series;
  std::vector<std::string> labels;     // one per point
  std::vector<std::string> keyLabels;  // one per point
  std::string valueAxisTitle;
  std::string selectionTitle;
  std::string statisticTitle;
  std::string categoryAxisTitle;
  double axisMaximum = 0;

  int PointCount() const { return static_cast<int>(labels.size()); }
};
