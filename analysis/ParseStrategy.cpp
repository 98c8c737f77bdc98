#include "analysis/ParseStrategy.h"

#include "analysis/StatisticType.h"
#include "analysis/Statistics.h"
#include "core/Dates.h"
#include "db/Person.h"

namespace {
// How often the run hears how far the walk got.
constexpr int kPersonsBetweenQuestions = 1024;
}  // namespace

TParseStrategy::TParseStrategy(TAhnenDB& db, TStatisticType& statistic) : db_(db), statistic_(statistic) {}
TParseStrategy::~TParseStrategy() = default;

void TParseStrategy::SetBounds(const std::string& lower, const std::string& upper) {
  lower_ = lower.substr(0, 10);
  upper_ = upper.substr(0, 10);
}

void TParseStrategy::Pass(const TPerson& person) {
  if (run_ && ++passed_ % kPersonsBetweenQuestions == 0) {
    run_->Progress(passed_, total_);
    if (run_->StopWanted()) throw TStatisticStopped{};
  }
  // Without bounds set, a statistic of what every person has takes the
  // persons without a birth date too.
  const bool unbounded = lower_ == kLowestBirth && upper_ == kHighestBirth;
  const bool undatedTaken = unbounded && statistic_.CountsUndated() && !DateGiven(person.Geburt);
  if (!undatedTaken && (person.Geburt < lower_ || person.Geburt > upper_)) return;
  statistic_.AddToStatistic(person);
}
