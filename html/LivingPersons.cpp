/*
 * Applies the living-person rule in two forms. CountsAsLiving judges one loaded person from its
 * relatives' records. TLivingPersons judges by id from the whole life-dates table, which is read
 * once, and remembers each verdict. Both forms reduce every birth to a year and a later-in-year
 * flag and hand the facts to the same Living function. Redact then strips a hidden person's
 * record, and marriages that touch hidden persons, before they are written.
 */
#include "html/LivingPersons.h"

#include <algorithm>
#include <array>
#include <span>

#include "core/Clock.h"
#include "core/Dates.h"
#include "core/Sex.h"
#include "core/TextHelpers.h"
#include "db/AhnenDB.h"
#include "db/Person.h"
#include "db/PersonLifeDates.h"

namespace {

// The year of a date string, 0 when unknown.
int YearOf(const std::string& date) {
  // Only the first four characters count: "1890.05.03" gives 1890, while a shorter string or one
  // with a non-digit among the first four gives 0.
  if (date.size() < 4) return 0;
  int year = 0;
  for (int i = 0; i < 4; ++i) {
    if (date[i] < '0' || date[i] > '9') return 0;
    year = year * 10 + (date[i] - '0');
  }
  return year;
}

bool DeathRecorded(const TPerson& p) {
  // A qualifier alone marks the death or burial as recorded. Places and cause exist only on a
  // TPersonDetail, so a plain TPerson is judged by its dates and qualifiers alone.
  if (p.Tod != kNoDate || p.Bestattung != kNoDate || p.TodZusatz != 0 || p.BestattungZusatz != 0) return true;
  const auto* d = dynamic_cast<const TPersonDetail*>(&p);
  return d && (!d->TodOrt.empty() || !d->BestattungOrt.empty() || !d->Todesursache.empty());
}

bool ContactRecorded(const TPerson& p) {
  const auto* d = dynamic_cast<const TPersonDetail*>(&p);
  if (!d) return false;
  if (!TrimBlanksAndControls(d->Strasse).empty() || !TrimBlanksAndControls(d->Telefon).empty()) return true;
  // E-mail is found only among the free-form entries. When they are not loaded, a person with only
  // an e-mail is not seen as having contact.
  if (!d->diverseLoaded()) return false;
  for (const auto& e : const_cast<TPersonDetail*>(d)->diverse())
    if (IsEmailEntry(e->Title, e->Text)) return true;
  return false;
}

TLivingBirth BirthOf(const std::string& birth, const std::string& baptism, const std::string& today) {
  // The baptism stands in only when the birth has no readable year. today must use the same
  // yyyy.mm.dd layout so that the rest of the string compares.
  const std::string& date = YearOf(birth) > 0 ? birth : baptism;
  const int year = YearOf(date);
  if (year == 0) return {};
  // Compares only the text after the year. A July birth judged in June gives laterInYear true, so
  // the year boundary has not yet been reached this year.
  return {year, date.compare(4, std::string::npos, today, 4, std::string::npos) > 0};
}

// A date lies less than n years back when it comes after the date n years
// before today, as the date strings compare: by the year, then by the rest.
bool LessThanYearsBack(TLivingBirth b, int todayYear, int years) {
  // With today in 2024 and 110 years, since is 1914. A birth in 1915 is recent, and one in 1914 is
  // recent only when its month and day come after today's.
  const int since = todayYear - years;
  return b.year > since || (b.year == since && b.laterInYear);
}

// The rule on what is known of one person; a relative without a year tells
// nothing.
bool Living(const TLivingOptions& rule, bool deathRecorded, bool contact, TLivingBirth own,
            std::span<const TLivingBirth> parentBirths, std::span<const TLivingBirth> childBirths, int todayYear) {
  // The order sets the priority: a recorded death outweighs contact data, and contact outweighs an
  // old own birth.
  if (deathRecorded) return false;
  if (contact) return true;
  if (own.year > 0) return LessThanYearsBack(own, todayYear, rule.years);
  bool judged = false;
  auto recent = [&](std::span<const TLivingBirth> births, int years) {
    for (const TLivingBirth birth : births) {
      if (birth.year == 0) continue;
      judged = true;
      if (LessThanYearsBack(birth, todayYear, years)) return true;
    }
    return false;
  };
  // With the defaults, a child born less than 95 years back makes the parent living (110 minus
  // 15), and a parent born less than 155 years back does the same (110 plus 45).
  if (recent(childBirths, rule.years - kLivingYoungestParentAge)) return true;
  if (recent(parentBirths, rule.years + rule.generationYears)) return true;
  // When dated relatives exist and all are old, the person is dead. When no relative has a year,
  // nothing was judged and the person counts as living.
  return !judged;
}

}  // namespace

bool CountsAsLiving(const TPerson& p, const std::vector<const TPerson*>& parents,
                    const std::vector<const TPerson*>& children, const std::string& today, const TLivingOptions& rule) {
  // A null relative gives an empty birth, which Living skips like an unknown one.
  auto births = [&](const std::vector<const TPerson*>& relatives) {
    std::vector<TLivingBirth> b;
    for (const TPerson* r : relatives) b.push_back(r ? BirthOf(r->Geburt, r->Taufe, today) : TLivingBirth{});
    return b;
  };
  // The own birth and each relative's birth are reduced against the same today, whose year also
  // sets the cutoffs.
  return Living(rule, DeathRecorded(p), ContactRecorded(p), BirthOf(p.Geburt, p.Taufe, today), births(parents),
                births(children), YearOf(today));
}

std::string TodayDateString() { return DateFromDateTime(Now()); }

std::string LivingHiddenReport(int count, bool nameAsLiving) {
  return std::string(nameAsLiving ? "Lebende Personen ohne Namen und Daten: " : "Lebende Personen nur mit Namen: ") +
         std::to_string(count);
}

TLivingPersons::TLivingPersons(TAhnenDB& db, TLivingOptions options)
    : db_(db), options_(options), today_(TodayDateString()), todayYear_(YearOf(today_)) {}

bool TLivingPersons::MarriageHidden(const TPartner& r) {
  // A hidden husband, wife or linked partner hides the marriage. The partner pointer may be null,
  // and ids of 0 or below are never hidden.
  return Hidden(r.Mann) || Hidden(r.Frau) || (r.Partner && Hidden(r.Partner->Id));
}

void TLivingPersons::Redact(TPersonDetail& p) {
  // With showLiving nothing is redacted, matching Hidden, which then answers false for everyone.
  if (options_.showLiving) return;
  for (const auto& r : p.partners())
    if (Hidden(p.Id) || MarriageHidden(*r)) {
      r->Heirat = r->Scheidung = kNoDate;
      r->HeiratOrt = r->HeiratQuelle = r->ScheidungOrt = r->ScheidungQuelle = "";
      r->Kommentar.clear();
    }
  if (!Hidden(p.Id)) return;
  // kept starts from defaults, so copying its TPerson part resets every base field not set here.
  TPersonDetail kept;
  kept.Id = p.Id;
  kept.Geschlecht = p.Geschlecht;
  kept.Vater = p.Vater;
  kept.Mutter = p.Mutter;
  if (options_.nameAsLiving) {
    kept.Vorname = kLivingPersonName;
  } else {
    kept.Vorname = p.Vorname;
    kept.Nachname = p.Nachname;
  }
  // Fields only: the relatives loaded stay, the entries that are data go.
  static_cast<TPerson&>(p) = static_cast<const TPerson&>(kept);
  p.Buergerort = p.GeburtOrt = p.GeburtQuelle = p.TodOrt = p.TodQuelle = "";
  p.TaufeOrt = p.TaufeQuelle = p.BestattungOrt = p.BestattungQuelle = p.KarteiNr = "";
  p.Ausbildung = p.Beruf = p.Strasse = p.PLZ = p.AdressOrt = p.Land = p.Telefon = "";
  p.Religion = p.Quelle = p.Todesursache = "";
  p.Kommentar.clear();
  p.Neu = p.Geaendert = kNoDate;
  // Empties media and free-form entries by taking the first entry until none is left.
  for (TMediae& m = p.mediae(); !m.Empty();) m.Take(0);
  for (TDiverse& d = p.diverse(); !d.Empty();) d.Take(0);
}

void TLivingPersons::UseLifeDates(const std::vector<TPersonLifeDates>& rows) {
  // Rows passed after the table was loaded are ignored, and so are rows passed with showLiving;
  // the first load wins.
  if (options_.showLiving || loaded_) return;
  Load(rows);
}

void TLivingPersons::Load(const std::vector<TPersonLifeDates>& rows) {
  loaded_ = true;
  int last = 0;
  // Slots run from 0 to the highest id, so an id indexes persons_ directly. Rows with ids of 0 or
  // below are skipped, and their slots stay unknown.
  for (const TPersonLifeDates& r : rows) last = std::max(last, r.id);
  const auto slots = static_cast<std::size_t>(last) + 1;
  // Each person's birth as the rule compares it, worked out once.
  persons_.assign(slots, {});
  for (const TPersonLifeDates& r : rows) {
    if (r.id <= 0) continue;
    TLifeRow& row = persons_[static_cast<std::size_t>(r.id)];
    row.known = true;
    row.father = r.father;
    row.mother = r.mother;
    row.sex = static_cast<std::int8_t>(r.sex);
    row.dead = r.death != kNoDate || r.burial != kNoDate || r.deathDetails;
    row.contact = r.contact;
    row.birth = BirthOf(r.birth, r.baptism, today_);
  }
  // The children of each person as the database's child lists find them: by
  // the father's id for a man, the mother's for a woman, either otherwise;
  // each side's children lie together in one flat list.
  auto group = [&](auto parentOf, std::vector<int>& first, std::vector<TLivingBirth>& children) {
    // A counting sort: first[p + 1] first counts p's children, and the running sum then makes
    // first[p] the start of p's block. With one child of 1 and two of 3, first becomes 0,0,1,1,3.
    first.assign(slots + 1, 0);
    for (const TPersonLifeDates& r : rows)
      if (const int parent = parentOf(r); parent > 0 && static_cast<std::size_t>(parent) < slots)
        ++first[static_cast<std::size_t>(parent) + 1];
    for (std::size_t i = 1; i <= slots; ++i) first[i] += first[i - 1];
    children.assign(static_cast<std::size_t>(first[slots]), {});
    // next holds each parent's write position, starting at its block's start, so the children fill
    // each block in row order.
    std::vector<int> next(first.begin(), first.end() - 1);
    for (const TPersonLifeDates& r : rows)
      if (const int parent = parentOf(r); parent > 0 && static_cast<std::size_t>(parent) < slots)
        children[static_cast<std::size_t>(next[static_cast<std::size_t>(parent)]++)] =
            BirthOf(r.birth, r.baptism, today_);
  };
  group([](const TPersonLifeDates& r) { return r.father; }, fatherFirst_, fatherChildren_);
  group([](const TPersonLifeDates& r) { return r.mother; }, motherFirst_, motherChildren_);
  // Every verdict starts at 0, not judged. There is one slot per id, so larger ids are never
  // judged.
  state_.assign(slots, 0);
}

bool TLivingPersons::Judge(int id) {
  // Negative ids become huge when cast, so they fail this check as well.
  if (static_cast<std::size_t>(id) >= persons_.size()) return false;
  const TLifeRow& p = persons_[static_cast<std::size_t>(id)];
  if (!p.known) return false;
  auto birthOf = [&](int other) {
    if (other <= 0 || static_cast<std::size_t>(other) >= persons_.size()) return TLivingBirth{};
    const TLifeRow& r = persons_[static_cast<std::size_t>(other)];
    return r.known ? r.birth : TLivingBirth{};
  };
  // A parent missing from the table gives an empty birth and tells nothing.
  const std::array<TLivingBirth, 2> parents{birthOf(p.father), birthOf(p.mother)};
  // The member vector is reused as scratch, so judging each person needs no new vector.
  std::vector<TLivingBirth>& children = childBirths_;
  children.clear();
  auto add = [&](const std::vector<int>& first, const std::vector<TLivingBirth>& births) {
    const auto slot = static_cast<std::size_t>(id);
    children.insert(children.end(), births.begin() + first[slot], births.begin() + first[slot + 1]);
  };
  // A person of neither sex gathers both the children listed by father and those listed by mother.
  if (p.sex != sexFemale) add(fatherFirst_, fatherChildren_);
  if (p.sex != sexMale) add(motherFirst_, motherChildren_);
  return Living(options_, p.dead, p.contact, p.birth, parents, children, todayYear_);
}

bool TLivingPersons::Hidden(int id) {
  if (options_.showLiving || id <= 0) return false;
  // The whole table is read once: a run asks about nearly every person,
  // and a query per person and relative cost more than the pages.
  if (!loaded_) Load(ReadPersonLifeDates(db_));
  // Ids above the table's highest have no row and count as shown.
  if (static_cast<std::size_t>(id) >= state_.size()) return false;
  std::int8_t& state = state_[static_cast<std::size_t>(id)];
  // Each id is judged once, and hiddenCount_ grows only on a first verdict of living, so repeated
  // questions do not count twice.
  if (state == 0) {
    const bool living = Judge(id);
    state = living ? 2 : 1;
    if (living) ++hiddenCount_;
  }
  return state == 2;
}
