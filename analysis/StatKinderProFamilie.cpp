#include "analysis/StatKinderProFamilie.h"

#include "core/Sex.h"
#include "db/AhnenDB.h"

TStatKinderProFamilie::TStatKinderProFamilie(TAhnenDB& db, std::string titel)
    : TStatisticType(std::move(titel)), db_(db) {}

void TStatKinderProFamilie::AddToStatistic(const TPerson& person) {
  const auto partners = db_.getPartners(person);
  std::unique_ptr<TChildren> children;  // read once, and only when a family is new
  for (const auto& partner : *partners) {
    if (!counted_.insert(partner->Id).second) continue;
    int n = 0;
    const TPerson* other = partner->Partner.get();
    const int sex = other ? other->Geschlecht : sexUnknown;
    if (other && other->Id > 0 && (sex == sexMale || sex == sexFemale)) {
      if (!children) children = db_.getChildren(person);
      for (const auto& child : *children)
        if ((sex == sexMale ? child->Vater : child->Mutter) == other->Id) ++n;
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
