// Who counts as living on the published pages. A person with a death or
// burial recorded (a date, a place, a cause, or a qualifier alone) is dead;
// else one with a street, telephone or e-mail is living; else the own birth
// or baptism decides (less than the living years, 110 by default, back:
// living; birth records open after that long); without one, the relatives'
// births decide, with a generation's margin: a parent born less than the
// living years plus a generation (45) back, or a child born less than the
// living years less the youngest parent's age (15) back, makes the person
// living; older ones only make it dead. A person about whom nothing is known
// counts as living: publishing too little is the safe mistake.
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

inline constexpr int kLivingYears = 110;
inline constexpr int kLivingGenerationYears = 45;
// A parent is at least this much older than its child.
inline constexpr int kLivingYoungestParentAge = 15;

// The choices every generator window offers about living persons.
struct TLivingOptions {
  bool showLiving = false;    // "Lebende Personen vollständig zeigen"
  bool nameAsLiving = false;  // "Lebende Person" in place of the name
  int years = kLivingYears;                      // "Lebend bis Jahre nach der Geburt"
  int generationYears = kLivingGenerationYears;  // "Jahre einer Generation"
};
// The name shown in place of a living person's with nameAsLiving.
inline constexpr const char* kLivingPersonName = "Lebende Person";
// The line a run ends with: "Lebende Personen nur mit Namen: N", or, when
// they stood as "Lebende Person", "Lebende Personen ohne Namen und Daten: N".
std::string LivingHiddenReport(int count, bool nameAsLiving = false);

// today is "yyyy.mm.dd"; the relatives may be empty. A person's e-mail is
// seen in its free-form entries when they are loaded.
bool CountsAsLiving(const TPerson& p, const std::vector<const TPerson*>& parents,
                    const std::vector<const TPerson*>& children, const std::string& today,
                    const TLivingOptions& rule = {});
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
    bool dead = false;     // a death or burial recorded
    bool contact = false;  // a street, telephone or e-mail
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
