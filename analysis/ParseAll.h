// TParseAll: every person of the person table in id order, or only those a
// filter lets through (ovtool's --selected: the database's selection). Given
// the persons a TLoadedStatFamilies read, it walks those instead of reading
// the table again; they carry only id, sex and birth date, all that
// "Kinder pro Familie" (the one statistic that reads them) asks for.
#pragma once

#include <functional>

#include "analysis/ParseStrategy.h"

class TLoadedStatFamilies;

class TParseAll : public TParseStrategy {
 public:
  using TIncluded = std::function<bool(int id)>;
  TParseAll(TAhnenDB& db, TStatisticType& statistic, TIncluded included = {},
            const TLoadedStatFamilies* read = nullptr);
  void Collect(int start, const std::string& lower, const std::string& upper) override;

 private:
  TIncluded included_;
  const TLoadedStatFamilies* read_;
};
