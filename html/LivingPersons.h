// Who counts as living on the published pages. A person with a death or
// burial recorded is dead; else the own birth or baptism decides (less than
// 100 years back: living); without one, the relatives' births decide: a
// child born less than 80 years back or a parent born less than 120 years
// back makes the person living, older ones only make it dead. A person about
// whom nothing is known counts as living: publishing too little is the safe
// mistake.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Sex.h"
#include "db/PersonLifeDates.h"

class TAhnenDB;
class TPerson;
class TPersonDetail;
class TPartner;

// The choices every generator window offers about living persons.
struct TLivingOptions {
  bool showLiving = false;    // "Lebende Personen vollständig zeigen"
  bool nameAsLiving = false;  // "Lebende Person" in place of the name
};
// The name shown in place of a living person's with nameAsLiving.
inline constexpr const char* kLivingPersonName = "Lebende Person";
// The line a run ends with.
std::string LivingHiddenReport(int count);

inline constexpr int kLivingOwnBirthYears = 100;
inline constexpr int kLivingChildBirthYears = 80;
inline constexpr int kLivingParentBirthYears = 120;

// today is "yyyy.mm.dd"; the relatives may be empty.
bool CountsAsLiving(const TPerson& p, const std::vector<const TPerson*>& parents,
                    const std::vector<const TPerson*>& children, const std::string& today);
// Today's date from the program's clock, as a date string.
std::string TodayDateString();

// A birth, else a baptism, reduced to what the rule compares: its year (0
// when none) and whether its month and day come after today's.
struct TLivingBirth {
  int year = 0;
  bool laterInYear = false;
};

// The rule over the database, asked by id and remembered for the run. With
// showLiving nobody is hidden.
class TLivingPersons {
 public:
  TLivingPersons(TAhnenDB& db, TLivingOptions options);
  // The persons' life dates where the caller read them already (every
  // person, as ReadPersonLifeDates gives them); else they are read on the
  // first question.
  void UseLifeDates(const std::vector<TPersonLifeDates>& rows);
  // True when the person's data beyond the name stay off the pages.
  bool Hidden(int id);
  // The number of distinct persons Hidden was true for.
  int HiddenCount() const { return hiddenCount_; }
  bool NameAsLiving() const { return options_.nameAsLiving; }
  // The record of a hidden person cut to its name (or "Lebende Person"),
  // its parent ids and its relatives' links; any person's marriages to a
  // hidden partner lose their dates, places, sources and comments.
  void Redact(TPersonDetail& p);
  // True when the marriage's data stay off the pages.
  bool MarriageHidden(const TPartner& r);

 private:
  void Load(const std::vector<TPersonLifeDates>& rows);
  bool Judge(int id);

  // What the rule needs of one person, by id.
  struct TLifeRow {
    int father = 0, mother = 0;
    TLivingBirth birth;
    bool dead = false;   // a death or burial recorded
    bool known = false;  // a stored person has the id
    std::int8_t sex = sexMale;
  };

  TAhnenDB& db_;
  TLivingOptions options_;
  std::string today_;
  int todayYear_;
  bool loaded_ = false;
  std::vector<TLifeRow> persons_;
  // The children's births by parent id: those of id are [first[id], first[id + 1]).
  std::vector<int> fatherFirst_, motherFirst_;
  std::vector<TLivingBirth> fatherChildren_, motherChildren_;
  std::vector<TLivingBirth> childBirths_;  // scratch of Judge
  std::vector<std::int8_t> state_;   // id -> 0 not judged, 1 shown, 2 hidden
  int hiddenCount_ = 0;
};
