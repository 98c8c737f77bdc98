// The top-ancestor search: persons without known parents who have children
// over a required number of generations, walked in the order of the
// first-name index and stopped after kMaxTopAncestors. The test of the
// generations follows each generation as a whole (each person once a
// generation), so pedigree collapse and cyclic data stay bounded.
#pragma once

#include <string>
#include <vector>

struct TDruckListOptions;
class IRunProgress;
class TAhnenDB;
class TPerson;

struct TTopAncestorCriteria {
  int generations = 1;    // of children needed; 1 or less: one child
  bool womenToo = false;  // women and persons of unknown sex count too

  // From [DruckPersonList]: ChildGenerations() and MenOnly().
  static TTopAncestorCriteria FromOptions(const TDruckListOptions& options);
};

struct TTopAncestorResult {
  std::vector<int> ids;  // in the order found
  bool cancelled = false;
  // " Spitzenahnen gefunden." after the count, or the text of the limit.
  std::string StatusText() const;
};

inline constexpr int kMaxTopAncestors = 300;

// Whether the person is a top ancestor by the criteria.
bool IsTopAncestor(TAhnenDB& db, const TPerson& person, const TTopAncestorCriteria& criteria);

// Walks all persons; reports the persons walked of all, lets events run
// after each one found (and now and then between), and stops early when
// the progress asks to.
TTopAncestorResult FindTopAncestors(TAhnenDB& db, const TTopAncestorCriteria& criteria, IRunProgress& progress);
