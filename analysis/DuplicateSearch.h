// The duplicate search over the persons of a database: reads them once,
// compares the candidate pairs (analysis/DuplicateCandidates.h) under the
// settings and gives the listed pairs sorted as the window shows them
// (pair text descending, then by ids). A run can be stopped and keeps the
// pairs found so far. Dates that cannot stand in the calendar are reported,
// never end the search. Finds and lists only; it changes nothing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "analysis/DuplicateCompare.h"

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
// would otherwise fill the memory with billions of pairs. The search ends
// there, as if stopped, and says so.
inline constexpr std::size_t kMaxDuplicatePairs = 50000;

struct TDuplicateResult {
  std::vector<TDuplicatePair> pairs;
  std::int64_t comparisons = 0;
  bool stopped = false;       // by the user or at the limit
  bool limitReached = false;  // kMaxDuplicatePairs pairs found
  std::vector<TImpossibleDate> impossibleDates;

  // "Ueberprüfung erledigt. " + pairs + " Ähnlichkeiten bei " + comparisons + " Vergleichen."
  std::string DoneText() const;
  // pairs + " mögliche Probleme gefunden."
  std::string StatusText() const;
  // Why the search ended early at the limit; empty when it did not.
  std::string LimitText() const;
};

// The persons in ascending id order; with onlySelected those of the
// person selection.
std::vector<TDupPerson> ReadDupPersons(TAhnenDB& db, bool onlySelected);

// How the pairs to compare are chosen: the candidates of the indexes, or
// every pair (the plain comparison the candidates must reproduce).
enum class TDupPairs { Candidates, Every };

// persons in ascending id order. run hears "Vergleich n: A ? B" every 200
// comparisons and may stop the search there.
TDuplicateResult FindDuplicates(const std::vector<TDupPerson>& persons, const TDuplicateSettings& settings,
                                IRunProgress& run, TDupPairs which = TDupPairs::Candidates);

// The lines of the result file, in the order of pairs.
std::vector<std::string> DuplicateFileLines(const std::vector<TDuplicatePair>& pairs);
// Writes them (1252, CR LF); throws EInOutError.
void WriteDuplicateFile(const std::string& path, const std::vector<TDuplicatePair>& pairs);
