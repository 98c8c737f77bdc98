#include "analysis/DuplicateCompare.h"

#include <algorithm>

#include "analysis/KoelnerPhonetik.h"
#include "core/DateFormat.h"
#include "core/DateRange.h"
#include "core/Dates.h"
#include "core/Errors.h"
#include "core/Sex.h"
#include "core/TextCase.h"
#include "db/Keywords.h"

namespace {

using C = TDupCriterion;
using P = TDupPerson;

constexpr std::array<TDupCriterion, 34> kCriteria = {{
    {dsNachname, C::SameText, P::Nachname, P::Nachname, "Identischer Nachname"},
    {dsWorteNachname, C::CommonWord, P::Nachname, P::Nachname, "Identischer Nachnamenteil"},
    {dsNachnameKlang, C::SoundsAlike, P::Nachname, P::Nachname, "Nachname klingt gleich"},
    {dsVorname, C::SameText, P::Vorname, P::Vorname, "Identischer Vorname"},
    {dsWorteVorname, C::CommonWord, P::Vorname, P::Vorname, "Identischer Vornamenteil"},
    {dsVornameKlang, C::SoundsAlike, P::Vorname, P::Vorname, "Vorname klingt gleich"},
    {dsLebensort, C::SameText, P::Lebensort, P::Lebensort, "Identischer Lebensortteil"},
    {dsWorteLebensort, C::CommonWord, P::Lebensort, P::Lebensort, "Identischer Lebensortteil"},
    {dsBuergerort, C::SameText, P::Buergerort, P::Buergerort, "Identischer Bürgerortteil"},
    {dsWorteBuergerort, C::CommonWord, P::Buergerort, P::Buergerort, "Identischer Bürgerortteil"},
    {dsGeburt, C::SameDate, P::Geburt, P::Geburt, "Identisches Geburtsdatum", "Gleiche Geburt"},
    {dsGeburt, C::SameDate, P::Geburt, P::Taufe, "Identisches Geburts-/Taufdatum", "Gleiche Geburt/Taufe"},
    {dsGeburt, C::SameDate, P::Taufe, P::Taufe, "Identisches Taufdatum", "Gleiche Taufe"},
    {dsGeburt, C::SameDate, P::Taufe, P::Geburt, "Identisches Tauf-/Geburtsdatum", "Gleiche Taufe/Geburt"},
    {dsTod, C::SameDate, P::Tod, P::Tod, "Identisches Todesdatum"},
    {dsTod, C::SameDate, P::Tod, P::Bestattung, "Identisches Todes-/Bestattungsdatum"},
    {dsTod, C::SameDate, P::Bestattung, P::Bestattung, "Identisches Bestattungsdatum"},
    {dsTod, C::SameDate, P::Bestattung, P::Tod, "Identisches Bestattungs-/Todesdatum"},
    {dsWorteGeburt, C::SameNumber, P::Geburt, P::Geburt, "Gleiche Zahl Geburtsdatum"},
    {dsWorteGeburt, C::SameNumber, P::Geburt, P::Taufe, "Gleiche Zahl Geburts-/Taufdatum"},
    {dsWorteGeburt, C::SameNumber, P::Taufe, P::Taufe, "Gleiche Zahl Taufdatum"},
    {dsWorteGeburt, C::SameNumber, P::Taufe, P::Geburt, "Gleiche Zahl Tauf-/Geburtsdatum"},
    {dsWorteTod, C::SameNumber, P::Tod, P::Tod, "Gleiche Zahl Todesdatum"},
    {dsWorteTod, C::SameNumber, P::Tod, P::Bestattung, "Gleiche Zahl Todes-/Bestattungsdatum"},
    {dsWorteTod, C::SameNumber, P::Bestattung, P::Bestattung, "Gleiche Zahl Bestattungsdatum"},
    {dsWorteTod, C::SameNumber, P::Bestattung, P::Tod, "Gleiche Zahl Bestattungs-/Todesdatum"},
    {dsGeburtNear, C::DateRange, P::Geburt, P::Geburt, "Geburtsdatum im Bereich"},
    {dsGeburtNear, C::DateRange, P::Geburt, P::Taufe, "Geburts-/Taufdatum im Bereich"},
    {dsGeburtNear, C::DateRange, P::Taufe, P::Taufe, "Taufdatum im Bereich"},
    {dsGeburtNear, C::DateRange, P::Taufe, P::Geburt, "Tauf-/Geburtsdatum im Bereich"},
    {dsTodNear, C::DateRange, P::Tod, P::Tod, "Todesdatum im Bereich"},
    {dsTodNear, C::DateRange, P::Tod, P::Bestattung, "Todes-/Bestattungsdatum im Bereich"},
    {dsTodNear, C::DateRange, P::Bestattung, P::Bestattung, "Bestattungsdatum im Bereich"},
    {dsTodNear, C::DateRange, P::Bestattung, P::Tod, "Bestattungs-/Todesdatum im Bereich"},
}};

// Characters first to first + n, or "" where the text is too short.
std::string_view Part(std::string_view d, std::size_t first, std::size_t n) {
  return d.size() >= first + n ? d.substr(first, n) : std::string_view();
}

bool PartMatches(std::string_view a, std::string_view b, std::string_view unknown) {
  return a == b || a == unknown || b == unknown;
}

int DayNumber(std::chrono::sys_days d) { return static_cast<int>(d.time_since_epoch().count()); }

TDayRange SpanOf(const TDayRange& days, int qualifier) {
  if (days.kind != TDayRange::Placed || qualifier == dqExact) return days;
  if (qualifier != dqAbout) return {};
  return DayRangeOf(std::to_string(days.year) + ".00.00");
}

bool Known(int sex) { return sex == sexMale || sex == sexFemale; }

std::string Shown(const std::string& date, int qualifier) { return QualifierPrefix(qualifier) + FormatDate(date); }

const char* SameBirthWhy(TSameBirth same) {
  switch (same) {
    case TSameBirth::Partial: return " (unvollständiges Datum): ";
    case TSameBirth::About: return " (ungefähres Datum): ";
    case TSameBirth::DayApart: return " (ein Tag Abstand): ";
    case TSameBirth::No: break;
  }
  return ": ";
}

// "Vorname klingt gleich: Katharina / Catharina", or how else they agree.
std::string NameReason(int field, TNameAlike alike, const std::string& a, const std::string& b) {
  const std::string what = field == TDupPerson::Vorname ? "Vorname" : "Nachname";
  switch (alike) {
    case TNameAlike::Same: return what + " gleich: " + a;
    case TNameAlike::Variant: return what + " als Namensvariante gleich: " + a + " / " + b;
    case TNameAlike::Rufname: return "Rufname unter den Vornamen: " + a + " / " + b;
    case TNameAlike::Sound:
    case TNameAlike::No: break;
  }
  return what + " klingt gleich: " + a + " / " + b;
}

}  // namespace

const std::array<TDupCriterion, 34>& DupCriteria() { return kCriteria; }

TDayRange DayRangeOf(std::string_view date) {
  TDayRange r;
  if (!DateGiven(date)) return r;
  try {
    const int year = DateYear(date), month = DateMonth(date), day = DateDay(date);
    if (month < 0 || month > 12 || day < 0 || day > 31 || year < 0 ||
        (month > 0 && day > DaysInMonth(month, year > 0 ? year : 2000))) {
      r.kind = TDayRange::Impossible;
      return r;
    }
    if (year == 0) {
      r.kind = TDayRange::NoYear;
      return r;
    }
    r.lo = DayNumber(EarliestDay(date));
    r.hi = DayNumber(LatestDay(date));
    r.year = year;
    r.kind = TDayRange::Placed;
  } catch (const EConvertError&) {
    r.kind = TDayRange::Impossible;
  }
  return r;
}

std::vector<std::string> Words(std::string_view text) {
  std::vector<std::string> words;
  int position = 1;
  for (std::string w = NextWord(text, position); !w.empty(); w = NextWord(text, position))
    words.push_back(std::move(w));
  return words;
}

bool CompareIdentical(std::string_view a, std::string_view b) { return a == b; }

bool CompareWordOrNumber(const std::vector<std::string>& wordsA, const std::vector<std::string>& wordsB) {
  return std::any_of(wordsA.begin(), wordsA.end(),
                     [&](const std::string& w) { return std::find(wordsB.begin(), wordsB.end(), w) != wordsB.end(); });
}

bool CompareWordOrNumber(std::string_view a, std::string_view b) {
  return PartMatches(Part(a, 0, 4), Part(b, 0, 4), "0000") || PartMatches(Part(a, 5, 2), Part(b, 5, 2), "00") ||
         PartMatches(Part(a, 8, 2), Part(b, 8, 2), "00");
}

bool CompareSound(const TDupEntry& a, const TDupEntry& b, int field) {
  const auto f = static_cast<std::size_t>(field);
  return !a.sounds[f].empty() && a.sounds[f] == b.sounds[f];
}

TSameBirth CompareSameBirth(const TDayRange& a, const TDayRange& b, int qualifierA, int qualifierB) {
  if (a.kind != TDayRange::Placed || b.kind != TDayRange::Placed) return TSameBirth::No;
  if (a.lo > b.hi + 1 || b.lo > a.hi + 1) return TSameBirth::No;
  if (qualifierA == dqAbout || qualifierB == dqAbout)
    return a.lo <= b.hi && b.lo <= a.hi ? TSameBirth::About : TSameBirth::No;
  if (a.lo == a.hi && b.lo == b.hi) return TSameBirth::DayApart;
  // A part known on one side only: the one range within the other.
  const bool within = (a.lo <= b.lo && b.hi <= a.hi) || (b.lo <= a.lo && a.hi <= b.hi);
  return within ? TSameBirth::Partial : TSameBirth::No;
}

bool CompareDateRange(const TDayRange& a, const TDayRange& b, const TTolerance& t) {
  if (t.years > 0) return a.year - b.year <= t.years && b.year - a.year <= t.years;
  return b.lo - t.days < a.hi && b.hi + t.days > a.lo;
}

TDupEntry PrepareDupEntry(const TDupPerson& person, const TNameVariants* variants) {
  TDupEntry e;
  e.person = &person;
  for (std::size_t i = 0; i < 4; ++i) {
    e.folded[i] = AnsiLowerCase(person.texts[i]);
    e.words[i] = Words(e.folded[i]);
    e.dates[i] = AnsiLowerCase(person.dates[i]);
    e.days[i] = DayRangeOf(person.dates[i]);
    e.spans[i] = SpanOf(e.days[i], person.qualifiers[i]);
  }
  e.firstNames = NameWords(e.words[static_cast<std::size_t>(P::Vorname)], variants);
  for (int name : {P::Nachname, P::Vorname})
    e.sounds[static_cast<std::size_t>(name)] = KoelnerPhonetik(person.texts[static_cast<std::size_t>(name)]);
  return e;
}

TDupMatch TDupComparer::Compare(const TDupEntry& a, const TDupEntry& b) const {
  TDupMatch m;
  // Twins of different sex agree in all else.
  if (Known(a.person->sex) && Known(b.person->sex) && a.person->sex != b.person->sex) return m;
  for (const TDupCriterion& c : kCriteria) {
    const int r = settings_.relevance[static_cast<std::size_t>(c.setting)];
    if (r == kNichtPruefen) continue;
    const auto fa = static_cast<std::size_t>(c.fieldA), fb = static_cast<std::size_t>(c.fieldB);
    bool holds = false, aKnown = false, bKnown = false;
    std::string why;  // a reason of its own in place of the criterion's
    switch (c.test) {
      case C::SameText:
      case C::CommonWord:
        aKnown = !a.person->texts[fa].empty();
        bKnown = !b.person->texts[fb].empty();
        holds = c.test == C::SameText ? CompareIdentical(a.folded[fa], b.folded[fb])
                                      : CompareWordOrNumber(a.words[fa], b.words[fb]);
        break;
      case C::SoundsAlike: {
        TNameAlike alike = TNameAlike::No;
        if (c.fieldA == P::Vorname) {
          aKnown = !a.firstNames.empty();
          bKnown = !b.firstNames.empty();
          alike = FirstNamesAlike(a.firstNames, b.firstNames);
        } else {
          aKnown = !a.sounds[fa].empty();
          bKnown = !b.sounds[fb].empty();
          if (CompareSound(a, b, c.fieldA)) alike = a.folded[fa] == b.folded[fb] ? TNameAlike::Same : TNameAlike::Sound;
        }
        holds = alike != TNameAlike::No;
        if (holds) why = NameReason(c.fieldA, alike, a.person->texts[fa], b.person->texts[fb]);
        break;
      }
      case C::SameDate:
      case C::SameNumber:
        aKnown = a.person->dates[fa] != NoDate;
        bKnown = b.person->dates[fb] != NoDate;
        holds = c.test == C::SameDate ? CompareIdentical(a.dates[fa], b.dates[fb])
                                      : CompareWordOrNumber(a.dates[fa], b.dates[fb]);
        if (!holds && c.sameBirth) {
          const int qa = a.person->qualifiers[fa], qb = b.person->qualifiers[fb];
          const TSameBirth same = CompareSameBirth(a.spans[fa], b.spans[fb], qa, qb);
          holds = same != TSameBirth::No;
          if (holds)
            why = std::string(c.sameBirth) + SameBirthWhy(same) + Shown(a.person->dates[fa], qa) + " / " +
                  Shown(b.person->dates[fb], qb);
        }
        break;
      case C::DateRange: {
        // A date that cannot be placed in time neither matches nor excludes,
        // like an empty one; the search reports the impossible ones.
        const TDayRange &da = a.days[fa], &db = b.days[fb];
        if (da.kind != TDayRange::Placed || db.kind != TDayRange::Placed) continue;
        const TTolerance t =
            ToleranceOf(c.setting == dsGeburtNear ? settings_.geburtTolerance : settings_.todTolerance);
        holds = CompareDateRange(da, db, t);
        aKnown = bKnown = true;
        break;
      }
    }
    if (r == kMussIdentisch) {
      if (holds) {
        if (!settings_.onlyWithPoints) m.listed = true;
      } else if (aKnown && bKnown) {
        return {};
      }
    } else if (holds && aKnown) {
      m.listed = true;
      m.score += r;
      if (!m.reasons.empty()) m.reasons += "; ";
      m.reasons += why.empty() ? std::string(c.reason) : why;
    }
  }
  return m;
}
