#include "analysis/StatisticType.h"

#include <algorithm>

#include "core/Dates.h"
#include "core/Sex.h"
#include "db/Person.h"

namespace {
constexpr std::uint32_t kSeriesColors[3] = {255, 16711680, 65280};
}

void TSortableObject::Add(int sex, int value) {
  if (sex == sexFemale) {
    sumWomen += value;
    ++countWomen;
  } else if (sex == sexMale) {
    sumMen += value;
    ++countMen;
  }
  sumAll += value;
  ++countAll;
}

TStatisticType::TStatisticType(std::string titel) : titel_(std::move(titel)) {}
TStatisticType::~TStatisticType() = default;

void TStatisticType::PrepareChart(TStatisticChart& chart) {
  chart = TStatisticChart{};
  chart.series.resize(3);
  for (int s = 0; s < 3; ++s) chart.series[static_cast<std::size_t>(s)].color = kSeriesColors[s];
}

void TStatisticType::ShowEmptyChart(TStatisticChart& chart) {
  if (chart.series.size() < 3) chart.series.resize(3);
  SetPoints(chart, {""}, {""});
}

void TStatisticType::Fill(TStatisticChart& chart) {
  LargestValue = 0;
  FillChart(chart);
  chart.statisticTitle += TitleSuffix;
  chart.axisMaximum = LargestValue + 5;
  PointCount = chart.PointCount();
}

int TStatisticType::AgeAtDeath(const TPerson& person) {
  return AgeInYears(person.birthOrBaptismDate(), person.deathOrBurialDate());
}

void TStatisticType::SetPoints(TStatisticChart& chart, std::vector<std::string> labels,
                               std::vector<std::string> keyLabels) {
  chart.labels = std::move(labels);
  chart.keyLabels = std::move(keyLabels);
  for (TChartSeries& s : chart.series) s.values.assign(chart.labels.size(), 0.0);
  for (std::size_t s = 0; s < chart.series.size(); ++s)
    for (int p = 0; p < chart.PointCount(); ++p) SetValue(chart, static_cast<int>(s), p, 0);
}

void TStatisticType::SetLegends(TStatisticChart& chart, const std::vector<std::string>& legends) {
  for (std::size_t s = 0; s < chart.series.size() && s < legends.size(); ++s) chart.series[s].legend = legends[s];
}

void TStatisticType::SetValue(TStatisticChart& chart, int series, int point, double value) {
  chart.series.at(static_cast<std::size_t>(series)).values.at(static_cast<std::size_t>(point)) = value;
  LargestValue = std::max(LargestValue, value);
}

int TStatisticType::Count(const TSortableObject& b, int series) {
  return series == 0 ? b.countWomen : series == 1 ? b.countMen : b.countAll;
}

double TStatisticType::AverageOrCount(const TSortableObject& b, int series) const {
  const int count = Count(b, series);
  if (CountsMode) return count;
  const int sum = series == 0 ? b.sumWomen : series == 1 ? b.sumMen : b.sumAll;
  return sum < 1 ? 0.0 : static_cast<double>(sum) / count;
}

void TStatisticType::AddToBucket(int bucket, int sex, int value) {
  TSortableObject& b = buckets_[bucket];
  b.bucket = bucket;
  b.Add(sex, value);
}
