#include "graphic/BoxPlacement.h"

#include <algorithm>
#include <climits>
#include <queue>
#include <set>
#include <unordered_set>

#include "graphic/GraphicDoc.h"

namespace {

bool AlongX(const TGraphicDoc& doc) {
  return doc.Settings.Orientation == goTopDown || doc.Settings.Orientation == goBottomUp;
}

// A box seen along its band (a) and across it (c).
struct TSpan {
  long long a0 = 0, a1 = 0, c0 = 0, c1 = 0;
  bool Overlaps(const TSpan& o, long long shift = 0) const {
    return a0 + shift < o.a1 && o.a0 < a1 + shift && c0 < o.c1 && o.c0 < c1;
  }
};

TSpan SpanOf(const TGenericElement& e, bool alongX) {
  const long long l = e.Left, t = e.Top, r = l + e.Width, b = t + e.Height;
  return alongX ? TSpan{l, r, t, b} : TSpan{t, b, l, r};
}

bool HasArea(const TGenericElement& e) { return e.Width > 0 && e.Height > 0; }

int ClusterGap(const TGraphicDoc& doc) { return AlongX(doc) ? doc.Metrics.PadX2 : doc.Metrics.PadY2; }

// The boxes that did not move, by their start along the band, to find the
// ones a moved box may meet without looking at all.
class TStanding {
 public:
  TStanding(const TGraphicDoc& doc, const std::unordered_set<const TGraphicElement*>& moved) {
    const bool alongX = AlongX(doc);
    for (int i = 0; i < doc.BoxCount(); ++i) {
      const TGraphicElement& b = doc.Box(i);
      if (moved.count(&b) || !HasArea(b)) continue;
      spans_.push_back(SpanOf(b, alongX));
      longest_ = std::max(longest_, spans_.back().a1 - spans_.back().a0);
    }
    std::sort(spans_.begin(), spans_.end(), [](const TSpan& x, const TSpan& y) { return x.a0 < y.a0; });
  }

  // The standing boxes m meets when shifted; at most limit of them.
  std::vector<TSpan> Met(const TSpan& m, long long shift, std::size_t limit = 16) const {
    std::vector<TSpan> met;
    const long long from = m.a0 + shift - longest_;
    auto it = std::lower_bound(spans_.begin(), spans_.end(), from,
                               [](const TSpan& s, long long a) { return s.a0 < a; });
    for (; it != spans_.end() && it->a0 < m.a1 + shift && met.size() < limit; ++it)
      if (m.Overlaps(*it, shift)) met.push_back(*it);
    return met;
  }

 private:
  std::vector<TSpan> spans_;
  long long longest_ = 0;
};

// The bands beyond a cluster that grew across its band (from oldEnd to
// newEnd) move on together, as far as the cluster now reaches into them,
// keeping their distance up to a generation's: every cluster that started
// at or past the old end, and the objects there.
void MoveBandsBeyond(TGraphicDoc& doc, const std::vector<TGraphicElement*>& own, long long oldEnd, long long newEnd) {
  const bool alongX = AlongX(doc);
  const std::unordered_set<const TGraphicElement*> mine(own.begin(), own.end());
  std::vector<TGenericElement*> beyond;
  long long first = LLONG_MAX;
  for (int i = 0; i < doc.BoxCount(); ++i) {
    TGraphicElement& b = doc.Box(i);
    if (mine.count(&b)) continue;
    // A cluster moves whole, by where its main box stands.
    const TGraphicElement* key = b.Cluster && b.Cluster->MainBox ? b.Cluster->MainBox : &b;
    const long long start = SpanOf(*key, alongX).c0;
    if (start < oldEnd) continue;
    beyond.push_back(&b);
    if (HasArea(b)) first = std::min(first, SpanOf(b, alongX).c0);
  }
  for (int i = 0; i < doc.UserObjectCount(); ++i) {
    TUserObject& o = doc.UserObject(i);
    if (SpanOf(o, alongX).c0 >= oldEnd) beyond.push_back(&o);
  }
  if (first == LLONG_MAX) return;
  const long long keep = std::min<long long>(first - oldEnd, std::max(0, doc.Metrics.GenerationDistance));
  const long long need = newEnd + keep - first;
  if (need <= 0) return;
  const int d = static_cast<int>(need);
  for (TGenericElement* e : beyond) e->TGenericElement::MoveBy(alongX ? 0 : d, alongX ? d : 0);
}

}  // namespace

TCanvasRect BoundsOf(const std::vector<TGraphicElement*>& boxes) {
  if (boxes.empty()) return {};
  TCanvasRect r{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
  for (const TGraphicElement* b : boxes) {
    const TCanvasRect o = b->GetBounds();
    r = {std::min(r.left, o.left), std::min(r.top, o.top), std::max(r.right, o.right), std::max(r.bottom, o.bottom)};
  }
  return r;
}

void KeepInside(const TCanvasRect& bounds, int width, int height, int& dx, int& dy) {
  const auto keep = [](long long low, long long high, long long limit, int& d) {
    // How far it may go each way: to the edge, or nowhere when it is past it.
    const long long least = std::min(0LL, -low);
    const long long most = std::max(0LL, limit - high);
    d = static_cast<int>(std::clamp<long long>(d, least, most));
  };
  keep(bounds.left, bounds.right, width, dx);
  keep(bounds.top, bounds.bottom, height, dy);
}

std::optional<int> ClearingShift(const TGraphicDoc& doc, const std::vector<TGraphicElement*>& moved, int width,
                                 int height) {
  const bool alongX = AlongX(doc);
  const std::unordered_set<const TGraphicElement*> movedSet(moved.begin(), moved.end());
  const TStanding standing(doc, movedSet);
  std::vector<TSpan> spans;
  for (const TGraphicElement* m : moved)
    if (HasArea(*m)) spans.push_back(SpanOf(*m, alongX));
  if (spans.empty()) return 0;
  long long first = LLONG_MAX, last = LLONG_MIN;
  for (const TSpan& s : spans) first = std::min(first, s.a0), last = std::max(last, s.a1);
  const long long length = alongX ? width : height;
  const long long gap = ClusterGap(doc);

  // Candidate shifts, the smallest first; each one found blocked gives the
  // next ones past what blocks it, further the same way.
  using TCandidate = std::pair<long long, long long>;  // |shift|, shift
  std::priority_queue<TCandidate, std::vector<TCandidate>, std::greater<>> candidates;
  std::set<long long> tried;
  const auto blockedAt = [&](long long shift) {
    std::vector<std::pair<TSpan, TSpan>> blocks;
    for (const TSpan& m : spans)
      for (const TSpan& o : standing.Met(m, shift)) blocks.emplace_back(m, o);
    return blocks;
  };
  const auto propose = [&](const std::vector<std::pair<TSpan, TSpan>>& blocks, long long beyond) {
    for (const auto& [m, o] : blocks) {
      const long long after = o.a1 + gap - m.a0, before = o.a0 - gap - m.a1;
      if (beyond >= 0 && after > beyond) candidates.emplace(after < 0 ? -after : after, after);
      if (beyond <= 0 && before < beyond) candidates.emplace(before < 0 ? -before : before, before);
    }
  };
  const auto blocks = blockedAt(0);
  if (blocks.empty()) return 0;
  propose(blocks, 0);
  for (int tests = 0; !candidates.empty() && tests < 256; ++tests) {
    const long long shift = candidates.top().second;
    candidates.pop();
    if (!tried.insert(shift).second) continue;
    // Inside the area, or at least no further out than before.
    if (first + shift < std::min(0LL, first) || last + shift > std::max(length, last)) continue;
    const auto next = blockedAt(shift);
    if (next.empty()) return static_cast<int>(shift);
    propose(next, shift);
  }
  return std::nullopt;
}

void MakeRoomForGrowth(TGraphicDoc& doc, TGraphicElement& box, int oldWidth, int oldHeight) {
  const bool alongX = AlongX(doc);
  const long long gap = ClusterGap(doc);
  // Across the band: partner boxes that stood beyond the box move on with
  // its growth.
  const int crossGrowth = alongX ? box.Height - oldHeight : box.Width - oldWidth;
  const std::vector<TGraphicElement*> own = box.ClusterBoxes();
  const auto clusterEnd = [&] {
    long long end = LLONG_MIN;
    for (const TGraphicElement* b : own) end = std::max(end, SpanOf(*b, alongX).c1);
    return end;
  };
  const long long oldClusterEnd = clusterEnd() - std::max(0, crossGrowth);
  if (crossGrowth > 0 && box.Cluster && box.IsMainBox()) {
    const long long oldEnd = alongX ? static_cast<long long>(box.Top) + oldHeight : box.Left + oldWidth;
    for (TGraphicElement* p : box.Cluster->Partners) {
      const long long start = alongX ? p->Top : p->Left;
      if (start >= oldEnd) p->TGenericElement::MoveBy(alongX ? 0 : crossGrowth, alongX ? crossGrowth : 0);
    }
  }
  if (crossGrowth > 0) MoveBandsBeyond(doc, own, oldClusterEnd, clusterEnd());
  // Along the band: everything from the box on, in order, pushed as far as
  // what was pushed before it needs.
  const long long from = alongX ? box.Left : box.Top;
  std::vector<TGraphicElement*> after;
  for (int i = 0; i < doc.BoxCount(); ++i) {
    TGraphicElement& b = doc.Box(i);
    if (&b != &box && HasArea(b) && SpanOf(b, alongX).a0 >= from) after.push_back(&b);
  }
  std::stable_sort(after.begin(), after.end(), [alongX](const TGraphicElement* x, const TGraphicElement* y) {
    return SpanOf(*x, alongX).a0 < SpanOf(*y, alongX).a0;
  });
  std::vector<TSpan> pushed{SpanOf(box, alongX)};
  std::unordered_set<const TGraphicElement*> moved{&box};
  for (TGraphicElement* b : after) {
    if (moved.count(b)) continue;
    const TSpan s = SpanOf(*b, alongX);
    long long need = 0;
    for (const TSpan& p : pushed)
      if (p.Overlaps(s)) need = std::max(need, p.a1 + gap - s.a0);
    if (need <= 0) continue;
    const int d = static_cast<int>(need);
    // A partner of the grown box moves alone; any other box with its cluster.
    if (b->Cluster && b->Cluster != box.Cluster) {
      b->MoveBy(alongX ? d : 0, alongX ? 0 : d);
      for (TGraphicElement* m : b->ClusterBoxes()) moved.insert(m), pushed.push_back(SpanOf(*m, alongX));
    } else {
      b->TGenericElement::MoveBy(alongX ? d : 0, alongX ? 0 : d);
      moved.insert(b);
      pushed.push_back(SpanOf(*b, alongX));
    }
  }
}
