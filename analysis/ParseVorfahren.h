// TParseVorfahren: the start person and its ancestors, depth first: the
// person, then the father with his ancestors, then the mother with hers.
// A person reached along a second line (pedigree collapse, a circular
// relation) is passed and walked only the first time.
#pragma once

#include "analysis/ParseStrategy.h"

class TParseVorfahren : public TParseStrategy {
 public:
  using TParseStrategy::TParseStrategy;
  void Collect(int start, const std::string& lower, const std::string& upper) override;
};
