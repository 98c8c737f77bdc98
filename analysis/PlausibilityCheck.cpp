#include "analysis/PlausibilityCheck.h"

#include <algorithm>
#include <tuple>
#include <unordered_map>

#include "core/Dates.h"
#include "core/RunProgress.h"
#include "core/Sex.h"
#include "db/AhnenDB.h"
#include "db/Iterators.h"

namespace {

constexpr int kMaxAge = 120;
constexpr int kMinParentAge = 10;
constexpr int kCircularDepth = 8;

bool Known(const std::string& d) { return d != NoDate; }
// Both known and a sorts after b as a text.
bool Later(const std::string& a, const std::string& b) { return Known(a) && Known(b) && a > b; }

struct TPersonFacts {
  TPlausiDates dates;
  int vater = 0, mutter = 0;
};

struct TMarriageFacts {
  std::string heirat;
  int id = 0;
  int mann = 0, frau = 0;
  std::string scheidung;
};

}  // namespace

std::vector<std::string> CheckPersonDates(const TPlausiDates& p, const std::vector<TPlausiMarriage>& marriages,
                                          const TPlausiDates* father, const TPlausiDates* mother) {
  std::vector<std::string> out;
  if (Later(p.geburt, p.taufe)) out.push_back("Geburtsdatum ist neuer als Taufdatum");
  if (Later(p.geburt, p.tod)) out.push_back("Geburtsdatum ist neuer als Todesdatum");
  if (Known(p.geburt) && Known(p.tod) && DateYear(p.tod) - DateYear(p.geburt) > kMaxAge)
    out.push_back("Person ist älter als " + std::to_string(kMaxAge) + " Jahre");
  if (Later(p.geburt, p.bestattung)) out.push_back("Geburtsdatum ist neuer als Bestattungsdatum");
  if (Later(p.taufe, p.tod)) out.push_back("Taufdatum ist neuer als Todesdatum");
  if (Later(p.taufe, p.bestattung)) out.push_back("Taufdatum ist neuer als Bestattungsdatum");
  if (Later(p.tod, p.bestattung)) out.push_back("Todesdatum ist neuer als Bestattungsdatum");
  for (const TPlausiMarriage& m : marriages) {
    if (Later(p.geburt, m.heirat)) out.push_back("Geburtsdatum ist neuer als Heiratsdatum");
    if (Later(m.heirat, p.tod)) out.push_back("Heiratsdatum ist neuer als Todesdatum");
    if (Later(p.geburt, m.scheidung)) out.push_back("Geburtsdatum ist neuer als Scheidungsdatum");
    if (Later(m.scheidung, p.tod)) out.push_back("Scheidungsdatum ist neuer als Todesdatum");
  }
  if (Known(p.geburt)) {
    const int year = DateYear(p.geburt);
    if (father) {
      if (Known(father->geburt) && year < DateYear(father->geburt) + kMinParentAge)
        out.push_back("Vater war bei der Geburt nicht mindestens " + std::to_string(kMinParentAge) + " Jahre alt");
      // The father is given a year of grace after his death.
      if (Known(father->tod) && year > DateYear(father->tod) + 1)
        out.push_back("Vater war bei der Geburt bereits länger als 1 Jahr tot");
    }
    if (mother) {
      if (Known(mother->geburt) && year < DateYear(mother->geburt) + kMinParentAge)
        out.push_back("Mutter war bei der Geburt nicht mindestens " + std::to_string(kMinParentAge) + " Jahre alt");
      if (Known(mother->tod) && year > DateYear(mother->tod)) out.push_back("Mutter war bei der Geburt bereits tot");
    }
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
      facts[p->Id] = {{p->Geburt, p->Taufe, p->Tod, p->Bestattung}, p->Vater, p->Mutter};
      sexOf[p->Id] = p->Geschlecht;
      order.emplace_back(p->Id, p->nameIdText());
    }
  }
  std::unordered_map<int, std::vector<TMarriageFacts>> marriagesOf;
  if (options.dates) {
    TMarriageIterator it(db, "id");
    for (auto m = it.first(); m; m = it.next()) {
      const TMarriageFacts f{m->Heirat, m->Id, m->Mann, m->Frau, m->Scheidung};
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
          return std::tie(a.heirat, a.id) < std::tie(b.heirat, b.id);
        });
        for (const TMarriageFacts& m : own) marriages.push_back({m.heirat, m.scheidung});
      }
      messages = CheckPersonDates(p.dates, marriages, datesOf(p.vater), datesOf(p.mutter));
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
