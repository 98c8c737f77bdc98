#include "analysis/ParseStrategy.h"

#include "analysis/StatisticType.h"
#include "db/Person.h"

TParseStrategy::TParseStrategy(TAhnenDB& db, TStatisticType& statistic) : db_(db), statistic_(statistic) {}
TParseStrategy::~TParseStrategy() = default;

void TParseStrategy::SetBounds(const std::string& lower, const std::string& upper) {
  lower_ = lower.substr(0, 10);
  upper_ = upper.substr(0, 10);
}

void TParseStrategy::Pass(const TPerson& person) {
  if (person.Geburt < lower_ || person.Geburt > upper_) return;
  statistic_.AddToStatistic(person);
}
