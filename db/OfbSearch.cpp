/*
 * Runs a person search: every person of the database is checked against the criteria, at most
 * kOfbLimit hits are kept with a display text, and the hits are sorted by that text. Unless the
 * search sorts by name, children are then moved after their parents in repeated passes.
 * OfbBirthKey builds the date key from birth or baptism that both the filter and the display text
 * use. AcyclicParents drops parent links that close a circle so the passes end, and
 * ReorderChildrenAfterParents keeps the order as a linked list with spaced labels, so a move
 * relinks one hit instead of shifting the rest.
 */
#include "db/OfbSearch.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <unordered_map>

#include "core/Dates.h"
#include "core/ListTextOrder.h"
#include "core/RunProgress.h"
#include "core/Sex.h"
#include "core/TextCase.h"
#include "db/AhnenDB.h"
#include "db/Iterators.h"
#include "db/Person.h"

namespace {

bool Matches(const std::string& upperText, const std::string& value, TMatchMode mode) {
  return MatchText(upperText, value, mode);
}

}  // namespace

std::string TOfbResult::StatusText() const {
  return std::to_string(hits.size()) +
         (limitReached ? " Personen angezeigt. Weitere Personen erfüllen das Suchkriterium." : " Personen gefunden.");
}

std::string OfbBirthKey(const TPerson& p) {
  for (const std::string* d : {&p.Geburt, &p.Taufe})
    if (FullDateGiven(*d)) return d->substr(0, 4) + "-" + d->substr(5, 2) + "-" + d->substr(8, 2);
  return "";
}

bool OfbTakes(const TPerson& p, const TOfbCriteria& c) {
  // Men always pass this step; women and persons of unknown sex pass only when c.women is set.
  if (p.Geschlecht != sexMale && !c.women) return false;
  if (!c.name.empty()) {
    const std::string text = AnsiUpperCase(c.name);
    if (!Matches(text, p.Nachname, c.nameMode) && !(c.marriedName && Matches(text, p.Famname, c.nameMode)))
      return false;
  }
  if (!c.place.empty() || !c.citizenship.empty()) {
    // The place of citizenship exists only on the detail form, so a plain TPerson fails any
    // citizenship criterion.
    const TPersonDetail* d = p.IsDetail() ? static_cast<const TPersonDetail*>(&p) : nullptr;
    if (!c.place.empty() && !Matches(AnsiUpperCase(c.place), p.Ort, c.placeMode)) return false;
    if (!c.citizenship.empty() && !(d && Matches(AnsiUpperCase(c.citizenship), d->Buergerort, c.citizenshipMode)))
      return false;
  }
  const std::string key = OfbBirthKey(p);
  // A person without a full date passes only when no date bound is set.
  if (key.empty()) return c.bornAfter.empty() && c.bornBefore.empty();
  // Keys of the form "YYYY-MM-DD" compare as strings in date order. Both bounds include the date
  // itself.
  if (!c.bornAfter.empty() && key < c.bornAfter) return false;
  if (!c.bornBefore.empty() && key > c.bornBefore) return false;
  return true;
}

TOfbResult SearchOfb(TAhnenDB& db, const TOfbCriteria& c, IRunProgress& progress) {
  TOfbResult r;
  TPersonIterator it(db, "id");
  int walked = 0;
  for (auto p = it.first(); p; p = it.next()) {
    // Only every 256th person asks whether to stop; a stop keeps the hits found so far.
    if (++walked % 256 == 0 && progress.StopWanted()) break;
    if (!OfbTakes(*p, c)) continue;
    // The limit is checked only for a person that matches, so limitReached means at least one more
    // match exists.
    if (r.hits.size() >= kOfbLimit) {
      r.limitReached = true;
      break;
    }
    const std::string key = OfbBirthKey(*p);
    TOfbHit hit{p->Id, p->Vater, p->Mutter};
    hit.text = c.byName ? p->Nachname + " " + p->Vorname + ", " + key
                        : (key.empty() ? std::string(10, ' ') : key) + ": " + p->listText();
    r.hits.push_back(std::move(hit));
  }
  // The sort is stable, so hits with equal texts keep their id order.
  std::stable_sort(r.hits.begin(), r.hits.end(),
                   [](const TOfbHit& a, const TOfbHit& b) { return ListTextLess(a.text, b.text); });
  if (!c.byName) r.passes = ReorderChildrenAfterParents(r.hits, progress);
  return r;
}

namespace {

// The in-book parents of each hit, less the links that close a circle of
// parents (found as back edges of a depth-first walk towards the parents):
// without them the passes come to rest.
std::vector<std::array<int, 2>> AcyclicParents(const std::vector<TOfbHit>& hits) {
  const int n = static_cast<int>(hits.size());
  std::unordered_map<int, int> indexOf;
  indexOf.reserve(hits.size() * 2);
  // Maps each hit's id to its position; for a duplicate id, emplace keeps the first position.
  for (int i = 0; i < n; ++i) indexOf.emplace(hits[i].id, i);
  auto index = [&](int id) {
    if (id <= 0) return -1;
    const auto at = indexOf.find(id);
    return at == indexOf.end() ? -1 : at->second;
  };
  std::vector<std::array<int, 2>> parents(n);
  for (int i = 0; i < n; ++i) {
    parents[i] = {index(hits[i].father), index(hits[i].mother)};
    for (int& p : parents[i])
      if (p == i) p = -1;
  }
  // kOpen marks the hits on the current walk path; reaching one of them again means a circle.
  enum : char { kNew, kOpen, kDone };
  std::vector<char> state(n, kNew);
  std::vector<std::pair<int, int>> stack;  // hit, next parent slot
  for (int root = 0; root < n; ++root) {
    if (state[root] != kNew) continue;
    stack.push_back({root, 0});
    state[root] = kOpen;
    while (!stack.empty()) {
      auto& [i, slot] = stack.back();
      if (slot == 2) {
        state[i] = kDone;
        stack.pop_back();
        continue;
      }
      // The slot advances before the parent is looked at, so when the walk returns to this hit it
      // goes on with the next slot.
      int& p = parents[i][slot++];
      if (p < 0) continue;
      // Example: A's father is B and B's father is A. The walk from A opens A, then B; B's slot
      // finds A open and drops the link B→A, so A can still move after B.
      if (state[p] == kOpen) p = -1;  // closes a circle
      else if (state[p] == kNew) {
        state[p] = kOpen;
        stack.push_back({p, 0});
      }
    }
  }
  return parents;
}

}  // namespace

int ReorderChildrenAfterParents(std::vector<TOfbHit>& hits, IRunProgress& progress) {
  const int n = static_cast<int>(hits.size());
  if (n == 0) return 0;
  const std::vector<std::array<int, 2>> parents = AcyclicParents(hits);
  // The order is a linked list of hit indexes with increasing labels; a
  // hit moves by relinking and taking a label between its neighbours.
  std::vector<int> prev(n), next(n);
  std::vector<std::int64_t> label(n);
  // A gap of 2^40 can be halved about 40 times between the same two neighbours before everything
  // is relabelled.
  constexpr std::int64_t kSpacing = std::int64_t{1} << 40;
  int head = 0;
  auto relabel = [&] {
    std::int64_t l = 0;
    // The labels become kSpacing, 2·kSpacing, 3·kSpacing and so on, in list order.
    for (int i = head; i != -1; i = next[i]) label[i] = (l += kSpacing);
  };
  for (int i = 0; i < n; ++i) {
    prev[i] = i - 1;
    next[i] = i + 1 < n ? i + 1 : -1;
  }
  relabel();
  // Only hits with a parent in the book can move.
  std::vector<char> movable(n);
  bool any = false;
  for (int i = 0; i < n; ++i) any |= (movable[i] = parents[i][0] >= 0 || parents[i][1] >= 0);

  int passes = 0;
  bool moved = any;
  std::vector<int> order;
  // Passes repeat until one pass moves nothing or kOfbMaxPasses is reached.
  while (moved && passes < kOfbMaxPasses) {
    ++passes;
    progress.Status("Personeneinträge werden sortiert. Durchgang " + std::to_string(passes) + " ...");
    if (progress.StopWanted()) break;
    moved = false;
    // each in the order of the list at the start of the pass
    order.clear();
    for (int i = head; i != -1; i = next[i])
      if (movable[i]) order.push_back(i);
    for (int i : order) {
      int later = -1;
      for (int p : parents[i])
        if (p >= 0 && label[p] > label[i] && (later < 0 || label[p] > label[later])) later = p;
      if (later < 0) continue;
      // unlink i, then link it after later
      if (prev[i] >= 0) next[prev[i]] = next[i];
      else head = next[i];
      if (next[i] >= 0) prev[next[i]] = prev[i];
      const int after = next[later];
      prev[i] = later;
      next[i] = after;
      next[later] = i;
      if (after >= 0) prev[after] = i;
      // Behind the tail, upper is 2·kSpacing past later, so i gets later + kSpacing. Between later
      // 5S and after 6S, i gets 5.5S.
      const std::int64_t upper = after >= 0 ? label[after] : label[later] + 2 * kSpacing;
      // When the neighbours' labels are adjacent, the whole list is renumbered; i is already
      // linked, so it gets a label too.
      if (upper - label[later] < 2) relabel();
      else label[i] = label[later] + (upper - label[later]) / 2;
      moved = true;
    }
  }
  std::vector<TOfbHit> ordered;
  ordered.reserve(hits.size());
  // hits is rebuilt in list order.
  for (int i = head; i != -1; i = next[i]) ordered.push_back(std::move(hits[i]));
  hits = std::move(ordered);
  return passes;
}
