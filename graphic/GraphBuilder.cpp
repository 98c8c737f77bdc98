#include "graphic/GraphBuilder.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <deque>
#include <memory>
#include <limits>
#include <set>
#include <unordered_map>

#include "core/Host.h"
#include "core/RunProgress.h"
#include "core/Sex.h"
#include "db/AhnenDB.h"
#include "db/PersonSelection.h"
#include "graphic/BoxText.h"
#include "graphic/GraphicDoc.h"

namespace {

constexpr const char* kProgressText = "Personen einlesen und anordnen...";
enum TTreeKind { tkDescendants = 0, tkAncestors = 1, tkWhole = 2 };

// The start number of an ancestors chart: slot 10 as a whole number, 1
// when it is none (or not positive, which no numbering could continue).
std::int64_t AncestorStart(const std::string& text) {
  std::int64_t n = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  return ec == std::errc() && end == text.data() + text.size() && n >= 1 ? n : 1;
}

// 2n or 2n + 1, or 0 (no number shown) when it would not fit.
std::int64_t ParentNumber(std::int64_t n, bool mother) {
  if (n <= 0 || n > (std::numeric_limits<std::int64_t>::max() - 1) / 2) return 0;
  return 2 * n + (mother ? 1 : 0);
}

class TBuilder {
 public:
  TBuilder(TGraphicDoc& doc, TAhnenDB& db, IRunProgress& progress)
      : doc_(doc),
        db_(db),
        progress_(progress),
        o_(doc.Options),
        kind_(std::clamp(o_.BaumArt, 0, 2)),
        maxGen_(std::min(o_.MaxGenerationen, kMaxGeneration)),
        minGen_(std::max(o_.MinGenerationen, kMinGeneration)) {}

  void Build(const TPerson& start) {
    std::string number;
    std::int64_t kekule = 0;
    if (kind_ == tkAncestors) {
      kekule = AncestorStart(doc_.Settings.StartNumber);
      number = std::to_string(kekule);
    } else if (kind_ == tkDescendants) {
      number = doc_.Settings.StartNumber;
    }
    TGraphicElement& root = NewBox(start, number, nullptr);
    NewCluster(root);
    Expand(std::make_shared<TPerson>(start), root, number, kekule, 0);
    // Generation by generation: the person limit cuts the farthest one, not
    // all but the first line followed.
    while (!pending_.empty()) {
      TPending next = std::move(pending_.front());
      pending_.pop_front();
      AddRelatives(*next.person, *next.box, next.number, next.kekule, next.generation);
    }
    DropRedundantEdges();
  }

  // Whether the person limit left out a box that belonged in the chart.
  bool CutByLimit() const { return cut_; }

 private:
  bool Passes(int id) const {
    const int filter = doc_.Settings.PersonFilter;
    return filter == 1 ? IsSelected(id) : filter == 2 ? !IsSelected(id) : true;
  }

  bool LimitReached(int g) {
    if (stopped_ || g > maxGen_ || g < minGen_) return true;
    if (doc_.BoxCount() < o_.MaxPersonen) return false;
    cut_ = true;
    return true;
  }

  // The relatives of p are read once the boxes of the nearer generations
  // are. The whole tree follows each line at once: which box a partner
  // joins depends on whose relatives are read first.
  void Expand(std::shared_ptr<const TPerson> p, TGraphicElement& box, const std::string& number, std::int64_t kekule,
              int g) {
    expanded_.insert(p->Id);
    if (kind_ == tkWhole) AddRelatives(*p, box, number, kekule, g);
    else pending_.push_back(TPending{std::move(p), &box, number, kekule, g});
  }

  // One step of the bar; a cancelled run adds no further boxes.
  void Step() {
    ++steps_;
    progress_.Progress(steps_, 0);
    if (steps_ % 64 == 0 && progress_.StopWanted()) stopped_ = true;
  }

  TGraphicElement* Find(int id) const {
    auto it = first_.find(id);
    return it == first_.end() ? nullptr : it->second;
  }

  // A new box for p; a copy of the box p already has when copied is set.
  TGraphicElement& NewBox(const TPerson& p, const std::string& number, const TGraphicElement* copied) {
    TGraphicElement& box = doc_.AddBox(std::make_unique<TGraphicElement>());
    FillBox(doc_, db_, box, p, number, copied);
    first_.emplace(box.Id, &box);
    return box;
  }

  TGraphicCluster& NewCluster(TGraphicElement& main) {
    TGraphicCluster& c = doc_.AddCluster(std::make_unique<TGraphicCluster>());
    c.MainBox = &main;
    main.Cluster = &c;
    return c;
  }

  TGraphicElement& AddPartnerBox(TGraphicCluster& cluster, std::unique_ptr<TGraphicElement> box) {
    TGraphicElement& b = doc_.AddBox(std::move(box));
    b.Cluster = &cluster;
    cluster.Partners.push_back(&b);
    return b;
  }

  static bool HasEdge(const TGraphicElement& parent, const TGraphicElement& child) {
    return std::any_of(parent.ChildEdges.begin(), parent.ChildEdges.end(),
                       [&](const TEdge* e) { return e->Child == &child; });
  }

  void AddRelatives(const TPerson& p, TGraphicElement& e, const std::string& n, std::int64_t kekule, int g) {
    if (o_.Ehepartner && e.IsMainBox()) AddPartners(p, e);
    if (kind_ != tkDescendants) {
      AddParent(p.Vater, false, e, kekule, g);
      AddParent(p.Mutter, true, e, kekule, g);
    }
    if (kind_ != tkAncestors) AddChildren(p, e, n, g);
    if (kind_ == tkWhole) AddPartnersAncestors(p, g);
  }

  void AddPartners(const TPerson& p, TGraphicElement& e) {
    auto partners = db_.getPartners(p);
    for (const auto& pt : *partners) {
      const TPerson* q = pt->Partner.get();
      if (!q || q->Id < 1 || !Passes(q->Id)) continue;
      Step();
      TGraphicElement* existing = Find(q->Id);
      if (existing && o_.Schwund == 0 && kind_ != tkDescendants) continue;
      // With Schwund 0 a descendants chart shows the partner once more, unmarked.
      const TGraphicElement* copied = o_.Schwund != 0 ? existing : nullptr;
      auto box = std::make_unique<TGraphicElement>();
      TGraphicElement& b = AddPartnerBox(*e.Cluster, std::move(box));
      FillBox(doc_, db_, b, *q, "", copied);
      FillMarriageLines(doc_, b, *pt);
      first_.emplace(b.Id, &b);
    }
  }

  void AddParent(int id, bool mother, TGraphicElement& e, std::int64_t kekule, int g) {
    if (id < 1 || !Passes(id)) return;
    Step();
    TGraphicElement* existing = Find(id);
    if (!existing || (o_.Schwund != 0 && kind_ == tkAncestors)) {
      if (LimitReached(g - 1)) return;
      auto parent = db_.getPerson(id);
      // A parent no longer stored reads as an empty record of that id.
      if (parent->Id == 0) parent->Id = id;
      const std::int64_t number = kind_ == tkAncestors ? ParentNumber(kekule, mother) : 0;
      const std::string text = number > 0 ? std::to_string(number) : "";
      TGraphicElement& box = NewBox(*parent, text, existing);
      NewCluster(box);
      doc_.AddEdge(box, e, mother);
      if (!(box.IsCopy && o_.Schwund != 2)) Expand(std::move(parent), box, text, number, g - 1);
    } else if (!HasEdge(*existing, e)) {
      doc_.AddEdge(*existing, e, mother);
    }
  }

  // The box the edge to a child of p starts at: the child's other parent
  // among the partner boxes of e's cluster, else a placeholder there; when
  // e is a partner box itself (whole tree), that parent's own box.
  TGraphicElement* OtherParentBox(const TPerson& p, const TPerson& child, TGraphicElement& e, int g) {
    const int other = p.Geschlecht == sexMale ? child.Mutter : child.Vater;
    if (!e.IsMainBox()) {
      if (TGraphicElement* own = Find(other)) return own;
      if (other < 1 || LimitReached(g + 1) || !Passes(other)) return &e;
      auto person = db_.getPerson(other);
      if (person->Id == 0) person->Id = other;
      TGraphicElement& box = NewBox(*person, "", nullptr);
      NewCluster(box);
      return &box;
    }
    if (other == p.Id && other != 0) return e.Cluster->MainBox;
    for (TGraphicElement* partner : e.Cluster->Partners)
      if (partner->PersonId() == other) return partner;
    return &AddPlaceholder(*e.Cluster);
  }

  TGraphicElement& AddPlaceholder(TGraphicCluster& cluster) {
    auto box = std::make_unique<TGraphicElement>();
    box->Label = "Unbekannte Person";
    box->SortDate = "0000.00.00";
    box->Lines[2] = "Unbekannt";
    box->Sex = cluster.MainBox && cluster.MainBox->Sex == sexMale ? sexFemale : sexMale;
    return AddPartnerBox(cluster, std::move(box));
  }

  void AddChildren(const TPerson& p, TGraphicElement& e, std::string n, int g) {
    auto children = db_.getChildren(p);
    if (!n.empty()) n += ".";
    int position = 0;
    for (const auto& c : *children) {
      ++position;
      if (!Passes(c->Id)) continue;
      Step();
      TGraphicElement* existing = Find(c->Id);
      if (!existing || (o_.Schwund != 0 && kind_ == tkDescendants)) {
        if (LimitReached(g + 1)) continue;
        const std::string number = kind_ == tkDescendants ? n + std::to_string(position) : "";
        TGraphicElement& box = NewBox(*c, number, existing);
        NewCluster(box);
        TGraphicElement* from = OtherParentBox(p, *c, e, g);
        doc_.AddEdge(*from, box, p.Geschlecht == sexMale);
        if (!(box.IsCopy && o_.Schwund != 2)) Expand(std::make_shared<TPerson>(*c), box, number, 0, g + 1);
      } else if (o_.Ehepartner) {
        TGraphicElement* from = OtherParentBox(p, *c, e, g);
        if (!HasEdge(*from, *existing)) doc_.AddEdge(*from, *existing, p.Geschlecht == sexMale);
      }
    }
  }

  // The whole tree also climbs from the partners whose relatives were not
  // read yet: partners lead back to each other.
  void AddPartnersAncestors(const TPerson& p, int g) {
    auto partners = db_.getPartners(p);
    for (const auto& pt : *partners) {
      const TPerson* q = pt->Partner.get();
      if (!q || q->Id < 1 || !Passes(q->Id)) continue;
      TGraphicElement* box = Find(q->Id);
      if (!box) {
        Log("\rProblem mit: " + q->listText());
      } else if (o_.Schwund == 2 && !LimitReached(g - 1) && !expanded_.count(q->Id)) {
        Expand(std::make_shared<TPerson>(*q), *box, "-", 0, g);
      }
    }
  }

  // A child reached from a partner box needs no second line from the main box.
  void DropRedundantEdges() {
    for (int i = 0; i < doc_.ClusterCount(); ++i) {
      TGraphicCluster& c = doc_.Cluster(i);
      std::set<const TGraphicElement*> viaPartners;
      for (const TGraphicElement* partner : c.Partners)
        for (const TEdge* edge : partner->ChildEdges) viaPartners.insert(edge->Child);
      std::vector<TEdge*> redundant;
      for (TEdge* edge : c.MainBox->ChildEdges)
        if (viaPartners.count(edge->Child)) redundant.push_back(edge);
      for (TEdge* edge : redundant) doc_.DeleteEdge(edge);
    }
  }

  TGraphicDoc& doc_;
  TAhnenDB& db_;
  IRunProgress& progress_;
  const TGraphOptions& o_;
  const int kind_;
  const int maxGen_;
  const int minGen_;
  std::unordered_map<int, TGraphicElement*> first_;  // first box of each stored identifier
  std::set<int> expanded_;                           // persons whose relatives are read or due
  struct TPending {
    std::shared_ptr<const TPerson> person;
    TGraphicElement* box;
    std::string number;
    std::int64_t kekule;
    int generation;
  };
  std::deque<TPending> pending_;  // boxes whose relatives are still to read, nearest first
  int steps_ = 0;
  bool stopped_ = false;
  bool cut_ = false;
};

}  // namespace

bool BuildFromPerson(TGraphicDoc& doc, TAhnenDB& db, const TPerson& start, IRunProgress& progress) {
  doc.ClearBoxes();
  doc.NotAncestorTree = doc.Options.BaumArt != 1;
  progress.Status(kProgressText);
  bool cut = false;
  try {
    TBuilder builder(doc, db, progress);
    builder.Build(start);
    cut = builder.CutByLimit();
  } catch (...) {
    progress.Status("");
    throw;
  }
  progress.Status("");
  Host().ShowStatus(std::to_string(doc.BoxCount()) + " Personen für Ahnengrafik eingelesen.");
  return !cut;
}

std::string IncompleteChartMessage(int persons, int limit) {
  return "Die Ahnengrafik ist unvollständig: " + std::to_string(persons) + " Personen (Grenze " +
         std::to_string(limit) + ")";
}
