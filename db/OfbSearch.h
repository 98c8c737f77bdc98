// The search of the printed local family book: the persons of a surname,
// a place of living and a citizenship (each compared in capitals as a whole
// word, word start or word part), born (else baptised) within a period,
// women optionally; at most 100000, and the ordering of the result by name
// or by date with children moved after their parents.
#pragma once

#include <string>
#include <vector>

#include "core/TextHelpers.h"

class IRunProgress;
class TAhnenDB;
class TPerson;

struct TOfbCriteria {
  std::string name, place, citizenship;  // as typed; empty: not asked
  TMatchMode nameMode = mmBegins, placeMode = mmBegins, citizenshipMode = mmBegins;
  // "year-month-day" (four, two, two digits); empty: no bound.
  std::string bornAfter, bornBefore;
  bool women = true;        // WomenToo() of [DruckOFB]
  bool marriedName = true;  // MarriedNames(): a matching Famname admits the person too
  bool byName = false;      // "Sortierung" "Name", else "Datum"
};

struct TOfbHit {
  int id = 0;
  int father = 0;
  int mother = 0;
  std::string text;  // the list's text, which it sorts by
};

struct TOfbResult {
  std::vector<TOfbHit> hits;  // in the book's order
  bool limitReached = false;
  int passes = 0;  // of the reordering by date
  std::string StatusText() const;
};

inline constexpr std::size_t kOfbLimit = 100000;
inline constexpr int kOfbMaxPasses = 999;

// Whether a person is taken (the birth, else baptism, date in the
// year-month-day form lies within the bounds; without any date only when
// neither bound is given).
bool OfbTakes(const TPerson& p, const TOfbCriteria& c);
// "year-month-day" of the birth, else the baptism; empty when neither.
std::string OfbBirthKey(const TPerson& p);

TOfbResult SearchOfb(TAhnenDB& db, const TOfbCriteria& criteria, IRunProgress& progress);

// Moves each hit whose father or mother stands later to directly after the
// later of the two, pass after pass, until a pass moves nothing (at most
// kOfbMaxPasses); returns the number of passes. Positions are kept as
// labels in a linked order and parents found through a map, so a pass costs
// time in proportion to the hits; a parent link that closes a circle of
// parents (impossible data) is left out, so the passes come to rest.
int ReorderChildrenAfterParents(std::vector<TOfbHit>& hits, IRunProgress& progress);
