/*
 * Holds the table of duplicate criteria and the tests behind them, and scores one pair of persons
 * against all of them. PrepareDupText and PrepareDupDate work out each person's values once:
 * folded text, words, sound code, day range and whole-year range. Compare then only reads these
 * prepared values. Compare walks kCriteria in order, and each row's setting gives its relevance,
 * which either excludes the pair, lists it, or adds points and a reason. DupCriteria hands the
 * same table to the candidate index.
 */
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

// Each row is one test of one setting. A date setting has four rows comparing birth and baptism
// (or death and burial) crosswise, and each row that holds adds the setting's relevance again.
// Only the four same-date birth rows carry a sixth text, which turns on the same-birth test in
// Compare.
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
  // A missing part is empty, so it never equals the unknown marker.
  return d.size() >= first + n ? d.substr(first, n) : std::string_view();
}

// An unknown marker on either side matches anything: with "0000", the years "0000" and "1850"
// match.
bool PartMatches(std::string_view a, std::string_view b, std::string_view unknown) {
  return a == b || a == unknown || b == unknown;
}

// Days since the epoch of std::chrono::sys_days, so that ranges compare as plain ints.
int DayNumber(std::chrono::sys_days d) { return static_cast<int>(d.time_since_epoch().count()); }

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
  // Any field but the first name is called the surname here; the sound and no-match cases both get
  // the sound wording.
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
    // Out-of-range parts make the date Impossible, while a zero month or day means that part is
    // unknown. Without a year, the day is checked against 2000, a leap year, so 29 February passes
    // before the date ends as NoYear.
    if (month < 0 || month > 12 || day < 0 || day > 31 || year < 0 ||
        (month > 0 && day > DaysInMonth(month, year > 0 ? year : 2000))) {
      r.kind = TDayRange::Impossible;
      return r;
    }
    if (year == 0) {
      r.kind = TDayRange::NoYear;
      return r;
    }
    // lo and hi are the earliest and latest day the date allows; year is kept for year tolerances.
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
  // Positions for NextWord start at 1, and the first empty word ends the list.
  int position = 1;
  for (std::string w = NextWord(text, position); !w.empty(); w = NextWord(text, position))
    words.push_back(std::move(w));
  return words;
}

bool CompareIdentical(std::string_view a, std::string_view b) { return a == b; }

// Holds when any word of one list occurs in the other; an empty list on either side never matches.
bool CompareWordOrNumber(const std::vector<std::string>& wordsA, const std::vector<std::string>& wordsB) {
  return std::any_of(wordsA.begin(), wordsA.end(),
                     [&](const std::string& w) { return std::find(wordsB.begin(), wordsB.end(), w) != wordsB.end(); });
}

// Dates are year.month.day, as the text built in PrepareDupDate shows. "1850.03.00" and
// "1850.07.12" agree by year, and "0000.05.03" agrees with "1912.09.20" through its unknown year.
bool CompareWordOrNumber(std::string_view a, std::string_view b) {
  return PartMatches(Part(a, 0, 4), Part(b, 0, 4), "0000") || PartMatches(Part(a, 5, 2), Part(b, 5, 2), "00") ||
         PartMatches(Part(a, 8, 2), Part(b, 8, 2), "00");
}

bool CompareSound(const TDupEntry& a, const TDupEntry& b, int field) {
  // An empty sound never agrees, so names without a sound code are never alike by sound.
  return !a.Sound(field).empty() && a.Sound(field) == b.Sound(field);
}

TSameBirth CompareSameBirth(const TDayRange& a, const TDayRange& b, int qualifierA, int qualifierB) {
  if (a.kind != TDayRange::Placed || b.kind != TDayRange::Placed) return TSameBirth::No;
  // Ranges more than a day apart are never one birth: [100,100] and [102,102] fail since 102 > 100
  // + 1.
  if (a.lo > b.hi + 1 || b.lo > a.hi + 1) return TSameBirth::No;
  // An about date must truly overlap; the one-day slack does not apply to it.
  if (qualifierA == dqAbout || qualifierB == dqAbout)
    return a.lo <= b.hi && b.lo <= a.hi ? TSameBirth::About : TSameBirth::No;
  // Two single days, equal or one apart (such as day 100 and day 101), count as a day apart.
  if (a.lo == a.hi && b.lo == b.hi) return TSameBirth::DayApart;
  // A part known on one side only: the one range within the other.
  const bool within = (a.lo <= b.lo && b.hi <= a.hi) || (b.lo <= a.lo && a.hi <= b.hi);
  return within ? TSameBirth::Partial : TSameBirth::No;
}

bool CompareDateRange(const TDayRange& a, const TDayRange& b, const TTolerance& t) {
  // Only the years count here: 1850 and 1853 meet under a tolerance of 3 years but not under 2.
  if (t.years > 0) return a.year - b.year <= t.years && b.year - a.year <= t.years;
  // Each range, widened by t.days, must overlap strictly. With t.days = 2, days 100 and 101 meet
  // (99 < 100, 103 > 100), but days 100 and 102 do not (100 < 100 fails).
  return b.lo - t.days < a.hi && b.hi + t.days > a.lo;
}

TDupText PrepareDupText(const std::string& text, int field, const TNameVariants* variants) {
  TDupText t;
  t.text = text;
  // Comparisons and words use the lower-cased text; the raw text serves the empty checks and the
  // reasons.
  t.folded = AnsiLowerCase(text);
  t.words = Words(t.folded);
  // Only first names get name words and only surnames a Kölner Phonetik code, which is taken from
  // the raw text.
  if (field == P::Vorname) t.nameWords = NameWords(t.words, variants);
  if (field == P::Nachname) t.sound = KoelnerPhonetik(text);
  return t;
}

TDupDate PrepareDupDate(const std::string& date) {
  TDupDate d;
  d.date = date;
  // lower is what the same-date and same-number tests compare.
  d.lower = AnsiLowerCase(date);
  d.days = DayRangeOf(date);
  // The whole year as a range, which Span uses for about dates.
  if (d.days.kind == TDayRange::Placed) d.year = DayRangeOf(std::to_string(d.days.year) + ".00.00");
  return d;
}

TDayRange TDupEntry::Span(int field) const {
  const auto f = static_cast<std::size_t>(field);
  const TDayRange& days = dates[f]->days;
  // Unplaced and exact dates stay as they are. About dates widen to their year, and any other
  // qualifier gives a default-constructed range.
  if (days.kind != TDayRange::Placed || qualifiers[f] == dqExact) return days;
  if (qualifiers[f] != dqAbout) return {};
  return dates[f]->year;
}

TDupMatch TDupComparer::Compare(const TDupEntry& a, const TDupEntry& b) const {
  TDupMatch m;
  // Twins of different sex agree in all else.
  if (Known(a.sex) && Known(b.sex) && a.sex != b.sex) return m;
  for (const TDupCriterion& c : kCriteria) {
    const int r = settings_.relevance[static_cast<std::size_t>(c.setting)];
    if (r == kNichtPruefen) continue;
    const auto fa = static_cast<std::size_t>(c.fieldA), fb = static_cast<std::size_t>(c.fieldB);
    // A must-identical miss excludes only when both sides are known; a listing row scores only
    // when a's value is known, so two empty texts score nothing.
    bool holds = false, aKnown = false, bKnown = false;
    std::string why;  // a reason of its own in place of the criterion's
    switch (c.test) {
      case C::SameText:
      case C::CommonWord:
        aKnown = !a.texts[fa]->text.empty();
        bKnown = !b.texts[fb]->text.empty();
        holds = c.test == C::SameText ? CompareIdentical(a.texts[fa]->folded, b.texts[fb]->folded)
                                      : CompareWordOrNumber(a.texts[fa]->words, b.texts[fb]->words);
        break;
      case C::SoundsAlike: {
        TNameAlike alike = TNameAlike::No;
        if (c.fieldA == P::Vorname) {
          aKnown = !a.FirstNames().empty();
          bKnown = !b.FirstNames().empty();
          alike = FirstNamesAlike(a.FirstNames(), b.FirstNames());
        } else {
          aKnown = !a.Sound(c.fieldA).empty();
          bKnown = !b.Sound(c.fieldB).empty();
          if (CompareSound(a, b, c.fieldA))
            alike = a.texts[fa]->folded == b.texts[fb]->folded ? TNameAlike::Same : TNameAlike::Sound;
        }
        holds = alike != TNameAlike::No;
        if (holds) why = NameReason(c.fieldA, alike, a.texts[fa]->text, b.texts[fb]->text);
        break;
      }
      case C::SameDate:
      case C::SameNumber:
        aKnown = a.dates[fa]->date != NoDate;
        bKnown = b.dates[fb]->date != NoDate;
        holds = c.test == C::SameDate ? CompareIdentical(a.dates[fa]->lower, b.dates[fb]->lower)
                                      : CompareWordOrNumber(a.dates[fa]->lower, b.dates[fb]->lower);
        // Only rows with a same-birth label try this test, on spans that widen about dates to
        // their year; the reason names the kind of match and shows both dates.
        if (!holds && c.sameBirth) {
          const int qa = a.qualifiers[fa], qb = b.qualifiers[fb];
          const TSameBirth same = CompareSameBirth(a.Span(c.fieldA), b.Span(c.fieldB), qa, qb);
          holds = same != TSameBirth::No;
          if (holds)
            why = std::string(c.sameBirth) + SameBirthWhy(same) + Shown(a.dates[fa]->date, qa) + " / " +
                  Shown(b.dates[fb]->date, qb);
        }
        break;
      case C::DateRange: {
        // A date that cannot be placed in time neither matches nor excludes,
        // like an empty one; the search reports the impossible ones.
        const TDayRange &da = a.Days(c.fieldA), &db = b.Days(c.fieldB);
        // The continue skips the row entirely, even under must-identical.
        if (da.kind != TDayRange::Placed || db.kind != TDayRange::Placed) continue;
        const TTolerance t =
            ToleranceOf(c.setting == dsGeburtNear ? settings_.geburtTolerance : settings_.todTolerance);
        holds = CompareDateRange(da, db, t);
        aKnown = bKnown = true;
        break;
      }
    }
    // A must-identical match gives no points and lists the pair only when pairs without points are
    // shown. A miss with both values known discards the pair at once, whatever earlier rows found.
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
  // A listed pair may still have a score of 0 when only must-identical rows matched.
  return m;
}
