// TStatisticType: the base of the statistics. A statistic takes the
// persons of a walk one by one (AddToStatistic), keeps sums and counts per
// bucket, and writes its series, points and titles into a TStatisticChart
// (Fill). Every value written raises LargestValue; the value axis ends 5
// above it. Persons of unknown sex count only in the "all" figures.
#pragma once

#include <map>
#include <string>

#include "analysis/StatisticChart.h"

class TPerson;

// The sums and counts of one bucket (a decade, an age group, a month ...).
struct TSortableObject {
  int bucket = 0;
  int sumWomen = 0, sumMen = 0, sumAll = 0;
  int countWomen = 0, countMen = 0, countAll = 0;

  // Adds value to the person's sex and to all, and counts the person.
  void Add(int sex, int value);
};
// The buckets by number, ascending.
using TSortedList = std::map<int, TSortableObject>;

class TStatisticType {
 public:
  // titel: the database title the statistic titles end with.
  explicit TStatisticType(std::string titel);
  virtual ~TStatisticType();
  TStatisticType(const TStatisticType&) = delete;
  TStatisticType& operator=(const TStatisticType&) = delete;

  // Three series with their colours: red, blue, green.
  virtual void PrepareChart(TStatisticChart& chart);
  virtual void AddToStatistic(const TPerson& person) = 0;
  // Points, values, legends and titles.
  virtual void FillChart(TStatisticChart& chart) = 0;
  virtual bool HasCountsMode() const { return false; }
  // Persons without a birth date count too while no birth bounds are set.
  virtual bool CountsUndated() const { return false; }
  // One point, three series of 0, no labels.
  virtual void ShowEmptyChart(TStatisticChart& chart);

  // LargestValue from 0, FillChart, the title suffix, the axis maximum.
  void Fill(TStatisticChart& chart);

  int PointCount = 0;
  bool CountsMode = false;
  double LargestValue = 0;
  // Appended to the statistic's title by Fill (the birth bounds).
  std::string TitleSuffix;

  // The age at death from the birth-or-baptism date to the
  // death-or-burial date; negative when a year is unknown.
  static int AgeAtDeath(const TPerson& person);

 protected:
  const std::string& Titel() const { return titel_; }
  // Points with their labels, every series sized to them (values 0).
  void SetPoints(TStatisticChart& chart, std::vector<std::string> labels, std::vector<std::string> keyLabels);
  void SetLegends(TStatisticChart& chart, const std::vector<std::string>& legends);
  void SetValue(TStatisticChart& chart, int series, int point, double value);
  // A bucket's average of a series (0 women, 1 men, 2 all): sum / count, 0
  // when the sum is below 1; in CountsMode the count.
  double AverageOrCount(const TSortableObject& b, int series) const;
  static int Count(const TSortableObject& b, int series);
  void AddToBucket(int bucket, int sex, int value);

  TSortedList buckets_;

 private:
  std::string titel_;
};
