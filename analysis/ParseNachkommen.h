// TParseNachkommen: the start person and its descendants, depth first:
// the person, then each child in getChildren order with its own
// descendants. A person reached along a second line (cousins who married,
// a circular relation) is passed and walked only the first time.
#pragma once

#include "analysis/ParseStrategy.h"

class TParseNachkommen : public TParseStrategy {
 public:
  using TParseStrategy::TParseStrategy;
  void Collect(int start, const std::string& lower, const std::string& upper) override;
};
