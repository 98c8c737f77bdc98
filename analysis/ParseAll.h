// TParseAll: every person of the person table in id order, or only those a
// filter lets through (ovtool's --selected: the database's selection).
#pragma once

#include <functional>

#include "analysis/ParseStrategy.h"

class TParseAll : public TParseStrategy {
 public:
  using TIncluded = std::function<bool(int id)>;
  TParseAll(TAhnenDB& db, TStatisticType& statistic, TIncluded included = {});
  void Collect(int start, const std::string& lower, const std::string& upper) override;

 private:
  TIncluded included_;
};
