// IStatFamilies: what "Kinder pro Familie" reads about a person's families:
// its partnerships as getPartners finds them (a man's as husband, a woman's
// as wife, either side for unknown sex) with the partner's id and sex (0
// and unknown when the partner is missing), and its children as getChildren
// finds them. Order does not matter to the statistic. Two sources give the
// same answers: the tables read person by person (TDbStatFamilies), and all
// persons and marriages read once for a whole-database walk
// (TLoadedStatFamilies).
#pragma once

#include <vector>

#include "core/Sex.h"

class TPerson;

struct TStatPartnership {
  int marriageId = 0;
  int partnerId = 0;
  int partnerSex = sexUnknown;
};

struct TStatChild {
  int vater = 0;
  int mutter = 0;
};

class IStatFamilies {
 public:
  virtual ~IStatFamilies() = default;
  virtual std::vector<TStatPartnership> Partnerships(const TPerson& person) = 0;
  virtual std::vector<TStatChild> Children(const TPerson& person) = 0;
};
