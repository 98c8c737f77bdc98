/*
 * Reads every person, and every marriage when dates are checked, once into compact TFacts, with
 * each distinct date text stored once in a pool. It then runs the date rules and the
 * circular-ancestry search on each person in id order. QualifiedDays turns each date and its
 * qualifier into a day span. An absent span silences every rule that reads it, because Later and
 * the other tests first check that it is present. Each finding is prefixed with the person's name
 * text and handed to the callback as soon as it is made.
 */
#include "analysis/PlausibilityCheck.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <tuple>

#include "core/Configuration.h"
#include "core/QualifiedDays.h"
#include "core/RunProgress.h"
#include "core/Sex.h"
#include "core/StringPool.h"
#include "db/AhnenDB.h"
#include "db/Iterators.h"

namespace {

using std::chrono::sys_days;

// Compared as a difference of calendar years, not full years of age.
constexpr int kMaxAge = 120;
// Compared in years: the child's latest birth year must reach the parent's earliest birth year
// plus this.
constexpr int kMinParentAge = 10;
// Parents count as generation 1, so this many generations are searched upward.
constexpr int kCircularDepth = 8;
// A child may be born this long after the father's death.
constexpr int kMonthsAfterFather = 10;
// Slots of minMarriageAge, maxMotherAge and maxFatherAge, in the order the fields arrays of Load
// and Save use.
constexpr int kLimitSlots[] = {29, 30, 31};

using TSpan = std::optional<TDaySpan>;

// Every day of a lies after every day of b.
bool Later(const TSpan& a, const TSpan& b) { return a && b && a->first > b->last; }
int FirstYear(const TDaySpan& s) { return static_cast<int>(std::chrono::year_month_day{s.first}.year()); }
int LastYear(const TDaySpan& s) { return static_cast<int>(std::chrono::year_month_day{s.last}.year()); }

struct TSpans {
  TSpan geburt, taufe, tod, bestattung;
  explicit TSpans(const TPlausiDates& d)
      : geburt(QualifiedDays(d.geburt, d.geburtZusatz)),
        taufe(QualifiedDays(d.taufe, d.taufeZusatz)),
        tod(QualifiedDays(d.tod, d.todZusatz)),
        bestattung(QualifiedDays(d.bestattung, d.bestattungZusatz)) {}
};

// What the rules read about every person and marriage, held for a million
// persons: each distinct date once in a pool, the records by number.
struct TPersonFacts {
  // Parent ids are 0 or below when the parent is unknown.
  int id = 0, vater = 0, mutter = 0, sex = 0;
  // Indices into the pool dates_, not the date texts.
  std::array<std::uint32_t, 4> dates{};  // Geburt, Taufe, Tod, Bestattung
  std::array<int, 4> zusatz{};
};

struct TMarriageFacts {
  // Each marriage is stored once per partner so that a person finds its own with one binary search
  // on partner.
  int partner = 0;  // the person it is listed under
  int id = 0, mann = 0, frau = 0;
  std::uint32_t heirat = 0, scheidung = 0;
  int heiratZusatz = 0, scheidungZusatz = 0;
};

class TFacts {
 public:
  void Read(TAhnenDB& db, bool marriages) {
    TPersonIterator it(db, "id");
    for (auto p = it.first(); p; p = it.next()) {
      persons_.push_back({p->Id,
                          p->Vater,
                          p->Mutter,
                          p->Geschlecht,
                          {dates_.Add(p->Geburt), dates_.Add(p->Taufe), dates_.Add(p->Tod), dates_.Add(p->Bestattung)},
                          {p->GeburtZusatz, p->TaufeZusatz, p->TodZusatz, p->BestattungZusatz}});
      // All prefixes go into one string with end offsets, which saves one string object per
      // person.
      prefixes_ += p->nameIdText();
      prefixEnds_.push_back(prefixes_.size());
    }
    if (!marriages) return;
    TMarriageIterator mi(db, "id");
    for (auto m = mi.first(); m; m = mi.next()) {
      const TMarriageFacts f{0,
                             m->Id,
                             m->Mann,
                             m->Frau,
                             dates_.Add(m->Heirat),
                             dates_.Add(m->Scheidung),
                             m->HeiratZusatz,
                             m->ScheidungZusatz};
      // A marriage is stored under the husband and under the wife. A zero id adds no entry, and
      // one person on both sides is stored only once.
      if (m->Mann > 0) marriages_.emplace_back(f).partner = m->Mann;
      if (m->Frau > 0 && m->Frau != m->Mann) marriages_.emplace_back(f).partner = m->Frau;
    }
    // A person's partnerships as its partner list orders them: by marriage
    // date, then id.
    std::sort(marriages_.begin(), marriages_.end(), [&](const TMarriageFacts& a, const TMarriageFacts& b) {
      // Compares the date texts; in "yyyy.mm.dd" form text order is date order, and "0000.00.00"
      // sorts first.
      return std::tie(a.partner, dates_[a.heirat], a.id) < std::tie(b.partner, dates_[b.heirat], b.id);
    });
  }

  // In id order, as read.
  std::size_t size() const { return persons_.size(); }
  const TPersonFacts& operator[](std::size_t k) const { return persons_[k]; }
  // The person's name with residence and id, which begins its findings.
  std::string Prefix(std::size_t k) const {
    // Person k's text runs from the previous end to its own end. With ends {12, 30}, person 1
    // holds characters 12 to 29.
    const std::size_t begin = k == 0 ? 0 : prefixEnds_[k - 1];
    return prefixes_.substr(begin, prefixEnds_[k] - begin);
  }
  const TPersonFacts* Find(int id) const {
    // Relies on persons_ being in ascending id order, as the "id" iterator reads them; an unknown
    // id gives nullptr.
    const auto it = std::lower_bound(persons_.begin(), persons_.end(), id,
                                     [](const TPersonFacts& p, int key) { return p.id < key; });
    return it != persons_.end() && it->id == id ? &*it : nullptr;
  }
  TPlausiDates Dates(const TPersonFacts& p) const {
    return {dates_[p.dates[0]], dates_[p.dates[1]], dates_[p.dates[2]], dates_[p.dates[3]],
            p.zusatz[0],        p.zusatz[1],        p.zusatz[2],        p.zusatz[3]};
  }
  // The person's partnerships, a man's as husband, a woman's as wife.
  std::vector<TPlausiMarriage> MarriagesOf(const TPersonFacts& p) const {
    std::vector<TPlausiMarriage> out;
    auto it = std::lower_bound(marriages_.begin(), marriages_.end(), p.id,
                               [](const TMarriageFacts& m, int key) { return m.partner < key; });
    // A man keeps only the entries where he is the husband and a woman only those where she is the
    // wife. A person of any other sex code keeps every entry listed under it.
    for (; it != marriages_.end() && it->partner == p.id; ++it)
      if ((p.sex == sexMale && it->mann == p.id) || (p.sex == sexFemale && it->frau == p.id) ||
          (p.sex != sexMale && p.sex != sexFemale))
        out.push_back({dates_[it->heirat], dates_[it->scheidung], it->heiratZusatz, it->scheidungZusatz});
    return out;
  }

 private:
  TStringPool dates_;
  std::vector<TPersonFacts> persons_;  // by id
  std::string prefixes_;               // one after the other, as persons_
  std::vector<std::size_t> prefixEnds_;
  std::vector<TMarriageFacts> marriages_;  // by partner, then as listed
};

std::string Years(int n) { return std::to_string(n) + " Jahre"; }

// The rules of one parent: too young, too old, dead too long.
void CheckParent(const TSpan& child, const TPlausiDates& parent, bool father, int maxAge,
                 std::vector<std::string>& out) {
  const TSpans p(parent);
  const std::string who = father ? "Vater" : "Mutter";
  // Example: a parent born 1800 and a child born 1809 gives 1809 < 1810, so the finding is
  // reported; a child born 1810 passes.
  if (p.geburt && LastYear(*child) < FirstYear(*p.geburt) + kMinParentAge)
    out.push_back(who + " war bei der Geburt nicht mindestens " + Years(kMinParentAge) + " alt");
  // Uses the parent's latest birth day and the child's earliest birth day, which gives the
  // smallest possible age, so only certain cases are reported.
  if (p.geburt && FullYearsBetween(p.geburt->last, child->first) > maxAge)
    out.push_back(who + " war bei der Geburt älter als " + Years(maxAge));
  if (!p.tod) return;
  if (father) {
    // The father may have died up to kMonthsAfterFather months before the child's earliest birth
    // day; for the mother, any day after her latest death day is reported.
    if (child->first > MonthsLater(p.tod->last, kMonthsAfterFather))
      out.push_back("Vater war bei der Geburt bereits länger als " + std::to_string(kMonthsAfterFather) +
                    " Monate tot");
  } else if (child->first > p.tod->last) {
    out.push_back("Mutter war bei der Geburt bereits tot");
  }
}

}  // namespace

TPlausiLimits LoadPlausiLimits(const TConfiguration& config) {
  TPlausiLimits l;
  // Values outside 1 to 149 are ignored, and the field keeps its standard value.
  int* fields[] = {&l.minMarriageAge, &l.maxMotherAge, &l.maxFatherAge};
  for (int i = 0; i < 3; ++i) {
    const int v = config.GetOptionInt(kLimitSlots[i], *fields[i]);
    if (v > 0 && v < 150) *fields[i] = v;
  }
  return l;
}

void SavePlausiLimits(TConfiguration& config, const TPlausiLimits& limits) {
  const int values[] = {limits.minMarriageAge, limits.maxMotherAge, limits.maxFatherAge};
  for (int i = 0; i < 3; ++i) config.SetOptionInt(kLimitSlots[i], values[i]);
  // Saved once, after all three slots are set.
  config.SaveOptions();
}

std::vector<std::string> CheckPersonDates(const TPlausiDates& person, const std::vector<TPlausiMarriage>& marriages,
                                          const TPlausiDates* father, const TPlausiDates* mother,
                                          const TPlausiLimits& limits) {
  std::vector<std::string> out;
  const TSpans p(person);
  if (Later(p.geburt, p.taufe)) out.push_back("Geburtsdatum ist neuer als Taufdatum");
  if (Later(p.geburt, p.tod)) out.push_back("Geburtsdatum ist neuer als Todesdatum");
  // Example: born 1800 and died 1921 gives 121 > 120, which is reported; died 1920 is not.
  if (p.geburt && p.tod && FirstYear(*p.tod) - LastYear(*p.geburt) > kMaxAge)
    out.push_back("Person ist älter als " + Years(kMaxAge));
  if (Later(p.geburt, p.bestattung)) out.push_back("Geburtsdatum ist neuer als Bestattungsdatum");
  if (Later(p.taufe, p.tod)) out.push_back("Taufdatum ist neuer als Todesdatum");
  if (Later(p.taufe, p.bestattung)) out.push_back("Taufdatum ist neuer als Bestattungsdatum");
  if (Later(p.tod, p.bestattung)) out.push_back("Todesdatum ist neuer als Bestattungsdatum");
  // The marriage-age rule below takes the full years from the earliest birth day to the latest
  // marriage day, the largest possible age, so it reports only when even that is too young.
  for (const TPlausiMarriage& m : marriages) {
    const TSpan heirat = QualifiedDays(m.heirat, m.heiratZusatz);
    const TSpan scheidung = QualifiedDays(m.scheidung, m.scheidungZusatz);
    if (Later(p.geburt, heirat)) out.push_back("Geburtsdatum ist neuer als Heiratsdatum");
    if (Later(heirat, p.tod)) out.push_back("Heiratsdatum ist neuer als Todesdatum");
    if (Later(p.geburt, scheidung)) out.push_back("Geburtsdatum ist neuer als Scheidungsdatum");
    if (Later(scheidung, p.tod)) out.push_back("Scheidungsdatum ist neuer als Todesdatum");
    // A marriage before the birth has its message already.
    if (p.geburt && heirat && heirat->last >= p.geburt->first &&
        FullYearsBetween(p.geburt->first, heirat->last) < limits.minMarriageAge)
      out.push_back("Person war bei der Heirat jünger als " + Years(limits.minMarriageAge));
  }
  // The parent rules need the child's birth span; without one, none of them runs.
  if (p.geburt) {
    if (father) CheckParent(p.geburt, *father, true, limits.maxFatherAge, out);
    if (mother) CheckParent(p.geburt, *mother, false, limits.maxMotherAge, out);
  }
  return out;
}

// Checks the father's line before the mother's, lowering depth by one for each generation. A path
// is found when a parent id equals self, and the first path found is returned. One call can make
// up to 2^depth lookups.
std::string FindCircularPath(int self, int father, int mother, int depth, const TParentsOf& parentsOf) {
  if (depth <= 0) return "";
  if (father != 0) {
    if (father == self) return "Vater";
    // parentsOf gives {0, 0} for an unknown id, which ends that line.
    const auto [f, m] = parentsOf(father);
    const std::string path = FindCircularPath(self, f, m, depth - 1, parentsOf);
    // The path is read outward from self: "Vater->Mutter" means the father's mother is self.
    if (!path.empty()) return "Vater->" + path;
  }
  if (mother != 0) {
    if (mother == self) return "Mutter";
    const auto [f, m] = parentsOf(mother);
    const std::string path = FindCircularPath(self, f, m, depth - 1, parentsOf);
    if (!path.empty()) return "Mutter->" + path;
  }
  return "";
}

int CheckPlausibility(TAhnenDB& db, const TPlausiOptions& options, IRunProgress& run,
                      const std::function<void(const TPlausiFinding&)>& found) {
  // Everything the rules read about other persons, read in one walk each.
  TFacts facts;
  // Marriages are read only when dates are checked, because only the date rules use them.
  facts.Read(db, options.dates);
  const auto parentsOf = [&](int id) -> std::pair<int, int> {
    const TPersonFacts* p = facts.Find(id);
    return p ? std::pair{p->vater, p->mutter} : std::pair{0, 0};
  };

  int count = 0;
  const int total = static_cast<int>(facts.size());
  for (int k = 0; k < total; ++k) {
    // Every 1000 persons the run hears the progress and may stop the walk; findings made so far
    // stay counted.
    if (k % 1000 == 0) {
      run.Progress(k, total);
      if (run.StopWanted()) break;
    }
    const TPersonFacts* p = &facts[static_cast<std::size_t>(k)];
    std::vector<std::string> messages;
    if (options.dates) {
      // A parent id missing from the table gives nullptr, and that parent's rules do not run.
      const TPersonFacts* father = p->vater > 0 ? facts.Find(p->vater) : nullptr;
      const TPersonFacts* mother = p->mutter > 0 ? facts.Find(p->mutter) : nullptr;
      // The optionals keep the parents' dates alive through the call, which takes them as
      // pointers.
      const std::optional<TPlausiDates> fatherDates = father ? std::optional(facts.Dates(*father)) : std::nullopt;
      const std::optional<TPlausiDates> motherDates = mother ? std::optional(facts.Dates(*mother)) : std::nullopt;
      messages = CheckPersonDates(facts.Dates(*p), facts.MarriagesOf(*p), fatherDates ? &*fatherDates : nullptr,
                                  motherDates ? &*motherDates : nullptr, options.limits);
    }
    if (options.circular) {
      const std::string path = FindCircularPath(p->id, p->vater, p->mutter, kCircularDepth, parentsOf);
      if (!path.empty()) messages.push_back("Zirkuläre Beziehung " + path);
    }
    if (messages.empty()) continue;
    // The prefix is built only for persons with findings.
    const std::string prefix = facts.Prefix(static_cast<std::size_t>(k));
    for (const std::string& m : messages) {
      found({p->id, prefix + ": " + m});
      ++count;
      run.LetEventsRun();
    }
  }
  // Reports completion even when the walk stopped early.
  run.Progress(total, total);
  return count;
}

std::string PlausiStatusText(int findings) { return std::to_string(findings) + " Plausibilitätsfehler gefunden."; }
