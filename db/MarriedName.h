// The married name a wife is given when a marriage is made: what it would
// be, whether the user must be asked first, and writing it into her stored
// record when no window holds her. Nothing is proposed unless the setting
// FamNameAuto is on.
#pragma once

#include <string>

#include "db/Person.h"

class TAhnenDB;

struct TMarriedNamePlan {
  // The new married name, at most 40 characters; empty: nothing to do.
  std::string name;
  // Not empty: the question to ask first (she has a married name already);
  // "No" leaves her name as it is.
  std::string question;
};

// husbandSurname and wifeSurname as they stand now (typed or stored);
// currentName is her married name as it would be saved.
TMarriedNamePlan PlanMarriedName(const std::string& husbandSurname, const std::string& wifeSurname, const TPerson& wife,
                                 const std::string& currentName);

// Writes name as the stored married name of the person; false when she
// does not exist.
bool StoreMarriedName(TAhnenDB& db, int wifeId, const std::string& name);
