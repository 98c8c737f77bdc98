// The duplicate search over the persons of a database: reads them once,
// compares the candidate pairs (analysis/DuplicateCandidates.h) under the
// settings and gives the listed pairs sorted as the window shows them
// (pair text descending, then by ids), at most the best kMaxDuplicatePairs
// of them. A run can be stopped and keeps the pairs found so far. Dates that cannot stand in the calendar are reported,
// never end the search. Finds and lists only; it changes nothing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "analysis/DuplicatePersons.h"

class IRunProgress;
class TAhnenDB;

struct TDuplicatePair {
  int idA = 0, idB = 0;  // idA < idB
  int score = 0;
  std::string reasons;
  std::string labelA, labelB;

  // The score with at least two characters, ": ", the reasons.
  std::string Text() const;
};

// A date of a range criterion that lies in no calendar (a day past its
// month's end, a month above 12): reported, and the criterion skips it.
struct TImpossibleDate {
  int personId = 0;
  std::string label;
  std::string field;  // "Geburtsdatum", "Taufdatum", "Todesdatum", "Bestattungsdatum"
  std::string date;

  // label + ": Unmögliches Datum " + date + " (" + field + ")"
  std::string Text() const;
};

// The most pairs a search lists: criteria that let nearly every pair agree
// would otherwise fill the memory with billions of pairs. The search goes
// on and keeps the pairs that come first in the list (highest score).
inline constexpr std::size_t kMaxDuplicatePairs = 50000;

struct TDuplicateResult {
  std::vector<TDuplicatePair> pairs;  // the best, at most the limit
  std::int64_t found = 0;             // pairs the criteria list, kept or not
  std::int64_t comparisons = 0;       // candidate pairs compared
  bool stopped = false;               // by the user
  bool limitReached = false;          // more pairs found than kept
  std::vector<TImpossibleDate> impossibleDates;

  // "Ueberprüfung erledigt. " + found + " ähnliche Personenpaare unter " + comparisons +
  // " verglichenen Kandidatenpaaren.": both count pairs of persons.
  std::string DoneText() const;
  // found + " mögliche Probleme gefunden."
  std::string StatusText() const;
  // That the list keeps only the best pairs; empty when it keeps all.
  std::string LimitText() const;
};

// The persons in ascending id order; with onlySelected those of the
// person selection.
TDupPersons ReadDupPersons(TAhnenDB& db, bool onlySelected);

// How the pairs to compare are chosen: the candidates of the indexes, or
// every pair (the plain comparison the candidates must reproduce).
enum class TDupPairs { Candidates, Every };

// persons in ascending id order. run hears "Vergleich n: A ? B" every 200
// comparisons and may stop the search there.
TDuplicateResult FindDuplicates(const TDupPersons& persons, const TDuplicateSettings& settings, IRunProgress& run,
                                TDupPairs which = TDupPairs::Candidates, std::size_t maxPairs = kMaxDuplicatePairs);

// The lines of the result file, in the order of pairs.
std::vector<std::string> DuplicateFileLines(const std::vector<TDuplicatePair>& pairs);
// Writes them (1252, CR LF); throws EInOutError.
void WriteDuplicateFile(const std::string& path, const std::vector<TDuplicatePair>& pairs);
