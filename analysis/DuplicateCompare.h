// The comparison of one pair of persons in the duplicate search: persons of
// different known sex never, then the 34 criteria in their fixed order, each
// an identical text or date (a birth also the same birth written another
// way), a shared word, names that sound alike (analysis/NameAlike.h), a
// shared date number or dates within a tolerance, giving the
// pair's points and reasons or excluding it. Persons are prepared once
// (folded texts, words, day ranges) so a comparison allocates nothing
// unless the pair is listed.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/DuplicateSettings.h"
#include "analysis/NameAlike.h"

// The values of a person that the search compares.
struct TDupPerson {
  enum Text { Nachname, Vorname, Lebensort, Buergerort };
  enum Date { Geburt, Taufe, Tod, Bestattung };
  int id = 0;
  std::string label;                 // display name + " [" + id + "]"
  std::array<std::string, 4> texts;  // "" when empty
  std::array<std::string, 4> dates;  // "yyyy.mm.dd", "0000.00.00" when empty
  std::array<int, 4> qualifiers{};   // of the dates (core/DateFormat.h)
  int sex = 2;                       // TSexCode, unknown by default
};

// Where a date lies in the calendar for the range test.
struct TDayRange {
  enum Kind { Empty, Placed, NoYear, Impossible };
  Kind kind = Empty;
  int lo = 0, hi = 0;  // days since 1970-01-01, first and last day meant
  int year = 0;        // the date's year when placed
};
// Empty for "0000.00.00"; NoYear when the year is unknown but a month or
// day is given; Impossible for a month above 12, a day past the month's end
// or a part that is no number.
TDayRange DayRangeOf(std::string_view date);

// A text made ready for many comparisons, once however many persons have it.
struct TDupText {
  std::string text;
  std::string folded;                // in lower case
  std::vector<std::string> words;    // its words, lower case
  std::string sound;                 // Kölner Phonetik of a surname, else ""
  std::vector<TNameWord> nameWords;  // the words of a first name, else none
};
// A date made ready, once however many persons have it.
struct TDupDate {
  std::string date;
  std::string lower;  // in lower case
  TDayRange days;
  TDayRange year;  // the whole year of a placed date, for a "ca." date
};
TDupText PrepareDupText(const std::string& text, int field, const TNameVariants* variants);
TDupDate PrepareDupDate(const std::string& date);

// A person made ready for many comparisons: its values point at the
// prepared texts and dates (analysis/DuplicatePersons.h).
struct TDupEntry {
  int id = 0;
  int sex = 2;
  std::array<int, 4> qualifiers{};
  std::array<const TDupText*, 4> texts{};
  std::array<const TDupDate*, 4> dates{};
  std::string_view label;

  const std::vector<TNameWord>& FirstNames() const { return texts[TDupPerson::Vorname]->nameWords; }
  const std::string& Sound(int field) const { return texts[static_cast<std::size_t>(field)]->sound; }
  const TDayRange& Days(int field) const { return dates[static_cast<std::size_t>(field)]->days; }
  // Where a birth or baptism may lie for "same birth": the day range of a
  // date without qualifier, the whole year of a "ca." date; Empty for other
  // qualifiers (vor, nach, ...), which say too little.
  TDayRange Span(int field) const;
};

// Every word of a text, as the keyword index's NextWord finds them (the
// separators are the blank and ,;_-"<>!?()*[]':).
std::vector<std::string> Words(std::string_view text);

// The tests of the criteria, on values prepared by PrepareDupEntry.
// Identical texts or dates: equal but for letter case (both lower case).
bool CompareIdentical(std::string_view a, std::string_view b);
// Texts: a word in common (both lower case).
bool CompareWordOrNumber(const std::vector<std::string>& wordsA, const std::vector<std::string>& wordsB);
// Dates: a number in common; fails only when year, month and day are known
// on both sides and all three differ.
bool CompareWordOrNumber(std::string_view dateA, std::string_view dateB);
// Surnames: the same sound code, however short (Meier, Mayer: 67). A name
// without letters ("?") has no sound and counts as unknown.
bool CompareSound(const TDupEntry& a, const TDupEntry& b, int field);
// Two births the same, though not written alike: a year or month only
// against a full date in it, a "ca." date against one of its year, or two
// full dates a day apart.
enum class TSameBirth { No, Partial, About, DayApart };
TSameBirth CompareSameBirth(const TDayRange& a, const TDayRange& b, int qualifierA, int qualifierB);
// Two placed dates within a tolerance: their days with the tolerance's
// days between, or their years at most the tolerance's years apart.
bool CompareDateRange(const TDayRange& a, const TDayRange& b, const TTolerance& tolerance);

struct TDupMatch {
  bool listed = false;  // not excluded and something matched
  int score = 0;
  std::string reasons;  // joined by "; "
};

// One row of the criteria table: the setting, the test, the fields of A
// and B, the reason text.
struct TDupCriterion {
  enum Test { SameText, CommonWord, SoundsAlike, SameDate, SameNumber, DateRange };
  TDupSetting setting;
  Test test;
  int fieldA, fieldB;  // TDupPerson::Text or ::Date by test
  const char* reason;
  const char* sameBirth = nullptr;  // the reason of a same birth written another way; null: identical only
};
const std::array<TDupCriterion, 34>& DupCriteria();

class TDupComparer {
 public:
  explicit TDupComparer(const TDuplicateSettings& settings) : settings_(settings) {}
  // A is the person with the smaller id: its values come first.
  TDupMatch Compare(const TDupEntry& a, const TDupEntry& b) const;
  const TDuplicateSettings& Settings() const { return settings_; }

 private:
  TDuplicateSettings settings_;
};
