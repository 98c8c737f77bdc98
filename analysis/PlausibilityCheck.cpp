#include "analysis/PlausibilityCheck.h"

#include <algorithm>
#include <tuple>
#include <unordered_map>

#include "core/Configuration.h"
#include "core/QualifiedDays.h"
#include "core/RunProgress.h"
#include "core/Sex.h"
#include "db/AhnenDB.h"
#include "db/Iterators.h"

namespace {

using std::chrono::sys_days;

constexpr int kMaxAge = 120;
constexpr int kMinParentAge = 10;
constexpr int kCircularDepth = 8;
// A child may be born this long after the father's death.
constexpr int kMonthsAfterFather = 10;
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

struct TPersonFacts {
  TPlausiDates dates;
  int vater = 0, mutter = 0;
};

struct TMarriageFacts {
  TPlausiMarriage dates;
  int id = 0;
  int mann = 0, frau = 0;
};

std::string Years(int n) { return std::to_string(n) + " Jahre"; }

// The rules of one parent: too young, too old, dead too long.
void CheckParent(const TSpan& child, const TPlausiDates& parent, bool father, int maxAge,
                 std::vector<std::string>& out) {
  const TSpans p(parent);
  const std::string who = father ? "Vater" : "Mutter";
  if (p.geburt && LastYear(*child) < FirstYear(*p.geburt) + kMinParentAge)
    out.push_back(who + " war bei der Geburt nicht mindestens " + Years(kMinParentAge) + " alt");
  if (p.geburt && FullYearsBetween(p.geburt->last, child->first) > maxAge)
    out.push_back(who + " war bei der Geburt älter als " + Years(maxAge));
  if (!p.tod) return;
  if (father) {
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
  config.SaveOptions();
}

std::vector<std::string> CheckPersonDates(const TPlausiDates& person, const std::vector<TPlausiMarriage>& marriages,
                                          const TPlausiDates* father, const TPlausiDates* mother,
                                          const TPlausiLimits& limits) {
  std::vector<std::string> out;
  const TSpans p(person);
  if (Later(p.geburt, p.taufe)) out.push_back("Geburtsdatum ist neuer als Taufdatum");
  if (Later(p.geburt, p.tod)) out.push_back("Geburtsdatum ist neuer als Todesdatum");
  if (p.geburt && p.tod && FirstYear(*p.tod) - LastYear(*p.geburt) > kMaxAge)
    out.push_back("Person ist älter als " + Years(kMaxAge));
  if (Later(p.geburt, p.bestattung)) out.push_back("Geburtsdatum ist neuer als Bestattungsdatum");
  if (Later(p.taufe, p.tod)) out.push_back("Taufdatum ist neuer als Todesdatum");
  if (Later(p.taufe, p.bestattung)) out.push_back("Taufdatum ist neuer als Bestattungsdatum");
  if (Later(p.tod, p.bestattung)) out.push_back("Todesdatum ist neuer als Bestattungsdatum");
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
  if (p.geburt) {
    if (father) CheckParent(p.geburt, *father, true, limits.maxFatherAge, out);
    if (mother) CheckParent(p.geburt, *mother, false, limits.maxMotherAge, out);
  }
  return out;
}

std::string FindCircularPath(int self, int father, int mother, int depth, const TParentsOf& parentsOf) {
  if (depth <= 0) return "";
  if (father != 0) {
    if (father == self) return "Vater";
    const auto [f, m] = parentsOf(father);
    const std::string path = FindCircularPath(self, f, m, depth - 1, parentsOf);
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
  // Everything the rules read about other persons, read in one walk each:
  // the dates and parents of every person, the marriages of every person.
  std::unordered_map<int, TPersonFacts> facts;
  std::vector<std::pair<int, std::string>> order;  // id, line prefix, by id
  std::unordered_map<int, int> sexOf;
  {
    TPersonIterator it(db, "id");
    for (auto p = it.first(); p; p = it.next()) {
      facts[p->Id] = {{p->Geburt, p->Taufe, p->Tod, p->Bestattung, p->GeburtZusatz, p->TaufeZusatz, p->TodZusatz,
                       p->BestattungZusatz},
                      p->Vater,
                      p->Mutter};
      sexOf[p->Id] = p->Geschlecht;
      order.emplace_back(p->Id, p->nameIdText());
    }
  }
  std::unordered_map<int, std::vector<TMarriageFacts>> marriagesOf;
  if (options.dates) {
    TMarriageIterator it(db, "id");
    for (auto m = it.first(); m; m = it.next()) {
      const TMarriageFacts f{{m->Heirat, m->Scheidung, m->HeiratZusatz, m->ScheidungZusatz}, m->Id, m->Mann, m->Frau};
      if (m->Mann > 0) marriagesOf[m->Mann].push_back(f);
      if (m->Frau > 0 && m->Frau != m->Mann) marriagesOf[m->Frau].push_back(f);
    }
  }
  const auto parentsOf = [&](int id) -> std::pair<int, int> {
    const auto it = facts.find(id);
    return it == facts.end() ? std::pair{0, 0} : std::pair{it->second.vater, it->second.mutter};
  };
  const auto datesOf = [&](int id) -> const TPlausiDates* {
    const auto it = id > 0 ? facts.find(id) : facts.end();
    return it == facts.end() ? nullptr : &it->second.dates;
  };

  int count = 0;
  const int total = static_cast<int>(order.size());
  for (int k = 0; k < total; ++k) {
    if (k % 1000 == 0) {
      run.Progress(k, total);
      if (run.StopWanted()) break;
    }
    const auto& [id, prefix] = order[static_cast<std::size_t>(k)];
    const TPersonFacts& p = facts[id];
    std::vector<std::string> messages;
    if (options.dates) {
      // The person's partnerships as its partner list orders them: by
      // marriage date, then id; a man's as husband, a woman's as wife.
      std::vector<TPlausiMarriage> marriages;
      if (const auto it = marriagesOf.find(id); it != marriagesOf.end()) {
        std::vector<TMarriageFacts> own;
        const int sex = sexOf[id];
        for (const TMarriageFacts& m : it->second)
          if ((sex == sexMale && m.mann == id) || (sex == sexFemale && m.frau == id) ||
              (sex != sexMale && sex != sexFemale))
            own.push_back(m);
        std::sort(own.begin(), own.end(), [](const TMarriageFacts& a, const TMarriageFacts& b) {
          return std::tie(a.dates.heirat, a.id) < std::tie(b.dates.heirat, b.id);
        });
        for (const TMarriageFacts& m : own) marriages.push_back(m.dates);
      }
      messages = CheckPersonDates(p.dates, marriages, datesOf(p.vater), datesOf(p.mutter), options.limits);
    }
    if (options.circular) {
      const std::string path = FindCircularPath(id, p.vater, p.mutter, kCircularDepth, parentsOf);
      if (!path.empty()) messages.push_back("Zirkuläre Beziehung " + path);
    }
    for (const std::string& m : messages) {
      found({id, prefix + ": " + m});
      ++count;
      run.LetEventsRun();
    }
  }
  run.Progress(total, total);
  return count;
}

std::string PlausiStatusText(int findings) { return std::to_string(findings) + " Plausibilitätsfehler gefunden."; }
