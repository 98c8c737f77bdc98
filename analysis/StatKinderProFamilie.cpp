#include "analysis/StatKinderProFamilie.h"

#include <optional>

#include "core/Sex.h"

TStatKinderProFamilie::TStatKinderProFamilie(std::unique_ptr<IStatFamilies> families, std::string titel)
    : TStatisticType(std::move(titel)), families_(std::move(families)) {}

void TStatKinderProFamilie::AddToStatistic(const TPerson& person) {
  std::optional<std::vector<TStatChild>> children;  // read once, and only when a family is new
  for (const TStatPartnership& family : families_->Partnerships(person)) {
    if (!counted_.insert(family.marriageId).second) continue;
    int n = 0;
    const int sex = family.partnerSex;
    if (family.partnerId > 0 && (sex == sexMale || sex == sexFemale)) {
      if (!children) children = families_->Children(person);
      for (const TStatChild& child : *children)
        if ((sex == sexMale ? child.vater : child.mutter) == family.partnerId) ++n;
    }
    AddToBucket(n, sexUnknown, 1);
  }
}

void TStatKinderProFamilie::FillChart(TStatisticChart& chart) {
  chart.valueAxisTitle = "Anzahl Familien";
  chart.categoryAxisTitle = "Anzahl Kinder pro Familie";
  chart.statisticTitle = "Anzahl Kinder pro Familie (" + Titel() + ")";
  SetLegends(chart, {"", "", ""});
  if (buckets_.empty()) return ShowEmptyChart(chart);
  chart.series.resize(1);
  const int last = buckets_.rbegin()->first;
  std::vector<std::string> labels, keys;
  for (int n = 0; n <= last; ++n) {
    labels.push_back(std::to_string(n) + " Kinder pro Familie");
    keys.push_back(std::to_string(n));
  }
  SetPoints(chart, labels, keys);
  for (const auto& [n, b] : buckets_) SetValue(chart, 0, n, b.countAll);
}
