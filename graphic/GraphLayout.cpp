#include "graphic/GraphLayout.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/Clock.h"
#include "core/DateFormat.h"
#include "core/Dates.h"
#include "core/Host.h"
#include "graphic/BoxPlacement.h"
#include "graphic/GraphicDoc.h"
#include "graphic/UserObjectText.h"

namespace {

bool Across(const TGraphicDoc& doc) {
  return doc.Settings.Orientation == goTopDown || doc.Settings.Orientation == goBottomUp;
}

int LinesWidth(TGraphicDoc& doc, const TGraphicElement& box, int from, int to, const std::string& before) {
  ICanvas& c = *doc.Canvas();
  int width = 0;
  for (int i = from; i < to; ++i) {
    // Setting a font costs more than measuring with it.
    if (const TCanvasFont font = doc.LineFont(i); !(c.Font() == font)) c.SetFont(font);
    width = std::max(width, c.TextWidth(before + box.Lines[static_cast<std::size_t>(i)] + "AA"));
  }
  return width;
}

int LinesHeight(const TGraphicDoc& doc, const TGraphicElement& box, int from, int to) {
  int height = 0;
  for (int i = from; i < to; ++i)
    if (!box.Lines[static_cast<std::size_t>(i)].empty()) height += doc.LineHeight(i);
  return height;
}

void CalculateBoxSize(TGraphicDoc& doc, TGraphicElement& box) {
  const TGraphMetrics& m = doc.Metrics;
  box.PersonBlockHeight = LinesHeight(doc, box, 2, kBoxLines);
  box.PersonBlockWidth = LinesWidth(doc, box, 2, kBoxLines, "");
  if (box.IsMainBox()) {
    box.MarriageBlockHeight = box.MarriageBlockWidth = 0;
  } else {
    box.MarriageBlockHeight = LinesHeight(doc, box, 0, 2);
    box.MarriageBlockWidth = LinesWidth(doc, box, 0, 2, "ww ");
  }
  // A chart built without a canvas meets its photos here.
  if (!box.PhotoFile.empty() && !box.Photo.Loaded && !doc.LoadPicture(box.PhotoFile, box.Photo)) {
    Host().ShowStatus("Bild \"" + box.PhotoFile + "\" kann nicht geladen werden.");
    box.PhotoFile.clear();
  }
  box.PhotoHeight = box.PhotoWidth = 0;
  if (doc.Options.Foto && box.Photo.Loaded && box.Photo.Width > 0 && box.Photo.Height > 0) {
    box.PhotoHeight = doc.Options.FotoHoehe;
    box.PhotoWidth =
        static_cast<int>(doc.Options.FotoHoehe / (static_cast<double>(box.Photo.Height) / box.Photo.Width));
  }
  box.Height = box.PersonBlockHeight + box.MarriageBlockHeight + box.PhotoHeight + 3 * m.PadY;
  box.Width = std::max({box.PersonBlockWidth, box.MarriageBlockWidth, box.PhotoWidth}) + 2 * m.PadX;
}

// Boxes take their places inside the cluster, which stands at (0, 0).
void CalculateClusterSize(const TGraphicDoc& doc, TGraphicCluster& c) {
  TGraphicElement& main = *c.MainBox;
  const int o = doc.Settings.Orientation;
  const TGraphMetrics& m = doc.Metrics;
  if (!c.Partners.empty()) {
    TGraphicElement& first = *c.Partners.front();
    if (Across(doc)) main.Width = first.Width = std::max(main.Width, first.Width);
    else main.Height = first.Height = std::max(main.Height, first.Height);
  }
  int along = 0, deepest = 0;  // partners' run and their largest extent the other way
  for (TGraphicElement* p : c.Partners) {
    if (along > 0) along += Across(doc) ? m.PadX : m.PadY;
    if (Across(doc)) {
      p->Left = along;
      along += p->Width;
      deepest = std::max(deepest, p->Height);
    } else {
      p->Top = along;
      along += p->Height;
      deepest = std::max(deepest, p->Width);
    }
  }
  main.Left = main.Top = 0;
  if (Across(doc)) {
    c.Width = c.Partners.empty() ? main.Width : along;
    c.Height = main.Height + deepest;
    for (TGraphicElement* p : c.Partners) p->Top = o == goTopDown ? main.Height : deepest - p->Height;
    if (o == goBottomUp) main.Top = deepest;
  } else {
    c.Height = c.Partners.empty() ? main.Height : along;
    c.Width = main.Width + deepest;
    for (TGraphicElement* p : c.Partners) p->Left = o == goLeftRight ? main.Width : deepest - p->Width;
    if (o == goRightLeft) main.Left = deepest;
  }
  c.Left = c.Top = 0;
}

class TPlacer {
 public:
  TPlacer(TGraphicDoc& doc, IRunProgress& progress) : doc_(doc), progress_(progress) {}

  void Run() {
    NumberGenerations();
    PlaceGenerations();
  }

 private:
  static TGraphicCluster* ClusterOf(const TGraphicElement* box) { return box ? box->Cluster : nullptr; }

  void Assign(TGraphicCluster& c, int g) {
    if (c.GenerationSet) return;
    c.Generation = std::clamp(g, kMinGeneration, kMaxGeneration);
    c.GenerationSet = true;
    auto& list = doc_.GenerationList(c.Generation);
    list.push_back(&c);
    c.IndexInGeneration = static_cast<std::int64_t>(list.size());
    progress_.Progress(++steps_, doc_.ClusterCount());
  }

  // Depth first from the start person's cluster: parents, then each
  // partner's children and parents, then the main box's own children; a
  // cluster joins its generation list when all that is done. Kept on an
  // explicit stack, as a chart may be a long chain of clusters.
  void NumberGenerations() {
    doc_.ClearGenerationLists();
    for (int i = 0; i < doc_.ClusterCount(); ++i) {
      TGraphicCluster& c = doc_.Cluster(i);
      c.Visited = c.Moved = c.GenerationSet = false;
    }
    TGraphicElement* root = doc_.RootElement();
    if (root && root->Cluster) Visit(*root->Cluster, 0);
    // Nothing should be left unreached; if it is, it stands with the start person.
    for (int i = 0; i < doc_.ClusterCount(); ++i) Assign(doc_.Cluster(i), 0);
  }

  struct TFrame {
    TGraphicCluster* cluster;
    int g;
    std::vector<std::pair<TGraphicCluster*, int>> next;  // still to visit, last first
  };

  void Visit(TGraphicCluster& start, int g) {
    std::vector<TFrame> stack;
    auto enter = [&](TGraphicCluster* c, int gen) {
      if (!c) return;
      if (c->Visited) {
        Assign(*c, gen);
        return;
      }
      c->Visited = true;
      gen = std::clamp(gen, kMinGeneration, kMaxGeneration);
      TFrame f{c, gen, {}};
      auto add = [&](TGraphicCluster* n, int ng) {
        if (n) f.next.emplace_back(n, ng);
      };
      for (const TEdge* e : c->MainBox->ParentEdges) add(ClusterOf(e->Parent), gen - 1);
      for (const TGraphicElement* p : c->Partners) {
        for (const TEdge* e : p->ChildEdges) add(ClusterOf(e->Child), gen + 1);
        for (const TEdge* e : p->ParentEdges) add(ClusterOf(e->Parent), gen - 1);
      }
      for (const TEdge* e : c->MainBox->ChildEdges) add(ClusterOf(e->Child), gen + 1);
      std::reverse(f.next.begin(), f.next.end());
      stack.push_back(std::move(f));
    };
    enter(&start, g);
    while (!stack.empty()) {
      TFrame& top = stack.back();
      if (!top.next.empty()) {
        auto [c, gen] = top.next.back();
        top.next.pop_back();
        enter(c, gen);
        continue;
      }
      TGraphicCluster& c = *top.cluster;
      const int gen = top.g;
      stack.pop_back();
      Assign(c, gen);
      for (const TGraphicElement* p : c.Partners)
        for (const TEdge* e : p->ChildEdges)
          if (TGraphicCluster* child = ClusterOf(e->Child)) Assign(*child, gen + 1);
    }
  }

  bool Ancestors() const { return !doc_.NotAncestorTree; }

  // The clusters a cluster is centred on: its parents in an ancestors chart,
  // else its children (of the partner boxes, or of the main box when
  // partners are not shown). First and last, or nullptr.
  std::pair<TGraphicCluster*, TGraphicCluster*> Linked(const TGraphicCluster& c) const {
    if (Ancestors()) {
      const auto& edges = c.MainBox->ParentEdges;
      if (edges.empty()) return {nullptr, nullptr};
      return {ClusterOf(edges.front()->Parent), ClusterOf(edges.back()->Parent)};
    }
    std::vector<const TGraphicElement*> from;
    if (doc_.Options.Ehepartner) from.assign(c.Partners.begin(), c.Partners.end());
    else from.push_back(c.MainBox);
    TGraphicCluster* first = nullptr;
    TGraphicCluster* last = nullptr;
    for (const TGraphicElement* b : from) {
      if (b->ChildEdges.empty()) continue;
      if (!first) first = ClusterOf(b->ChildEdges.front()->Child);
      last = ClusterOf(b->ChildEdges.back()->Child);
    }
    return {first, last};
  }

  std::int64_t Near(const TGraphicCluster& c) const { return Across(doc_) ? c.Left : c.Top; }
  std::int64_t Far(const TGraphicCluster& c) const { return Across(doc_) ? c.Left + c.Width : c.Top + c.Height; }
  std::int64_t Thick(const TGraphicCluster& c) const { return Across(doc_) ? c.Height : c.Width; }

  void MoveAcross(TGraphicCluster& c, std::int64_t d) {
    if (Across(doc_)) c.MoveBy(static_cast<int>(d), 0);
    else c.MoveBy(0, static_cast<int>(d));
  }

  void MoveAlong(TGraphicCluster& c, std::int64_t pos) {
    const std::int64_t d = pos - (Across(doc_) ? c.Top : c.Left);
    if (Across(doc_)) c.MoveBy(0, static_cast<int>(d));
    else c.MoveBy(static_cast<int>(d), 0);
  }

  // Moves the linked generation from the first linked cluster on, and the
  // same one generation further out for each cluster moved; each once.
  void ShiftLinked(TGraphicCluster* from, std::int64_t d) {
    std::vector<TGraphicCluster*> moved;
    std::vector<TGraphicCluster*> starts{from};
    while (!starts.empty()) {
      TGraphicCluster* s = starts.back();
      starts.pop_back();
      if (!s) continue;
      auto& list = doc_.GenerationList(s->Generation);
      const std::size_t at =
          static_cast<std::size_t>(std::clamp<std::int64_t>(s->IndexInGeneration - 1, 0, list.size()));
      for (std::size_t i = at; i < list.size(); ++i) {
        TGraphicCluster& c = *list[i];
        if (c.Moved) continue;
        MoveAcross(c, d);
        c.Moved = true;
        moved.push_back(&c);
        starts.push_back(Linked(c).first);
      }
    }
    // The marks are cleared for the next shift; only these were set.
    for (TGraphicCluster* c : moved) c->Moved = false;
  }

  void PlaceGenerations() {
    int lo = kMaxGeneration, hi = kMinGeneration;
    std::vector<std::int64_t> thickness(kGenerationCount, 0);
    for (int g = kMinGeneration; g <= kMaxGeneration; ++g)
      for (const TGraphicCluster* c : doc_.GenerationList(g)) {
        lo = std::min(lo, g);
        hi = std::max(hi, g);
        auto& t = thickness[static_cast<std::size_t>(g - kMinGeneration)];
        t = std::max(t, Thick(*c));
      }
    if (lo > hi) return;
    auto T = [&](int g) { return thickness[static_cast<std::size_t>(g - kMinGeneration)]; };
    const int o = doc_.Settings.Orientation;
    const bool ancestors = Ancestors();
    const int step = ancestors ? 1 : -1;  // oldest first for ancestors, else youngest first
    // Bands grow away from the start person when the position is offset +
    // thickness - size, towards negative coordinates otherwise.
    const bool fromPrevious = ancestors ? (o == goTopDown || o == goLeftRight) : (o == goBottomUp || o == goRightLeft);
    const std::int64_t G = doc_.Metrics.GenerationDistance;
    std::int64_t offset = 0;
    const int first = ancestors ? lo : hi;
    for (int g = first; ancestors ? g <= hi : g >= lo; g += step) {
      if (g != first) offset += fromPrevious ? T(g - step) : T(g);
      const auto& list = doc_.GenerationList(g);
      for (std::size_t i = 0; i < list.size(); ++i) {
        TGraphicCluster& c = *list[i];
        MoveAlong(c, fromPrevious ? offset + T(g) - Thick(c) : -offset);
        if (i > 0) {
          const std::int64_t pad = Across(doc_) ? doc_.Metrics.PadX2 : doc_.Metrics.PadY2;
          MoveAcross(c, Far(*list[i - 1]) + pad - Near(c));
        }
        Centre(c);
      }
      offset += G;
    }
  }

  void Centre(TGraphicCluster& c) {
    auto [a, b] = Linked(c);
    if (!a || !b) return;
    const std::int64_t wanted = (Near(*a) + Far(*b)) / 2;
    const std::int64_t centre = (Near(c) + Far(c)) / 2;
    if (wanted >= centre) MoveAcross(c, wanted - centre);
    else ShiftLinked(a, centre - wanted);
  }

  TGraphicDoc& doc_;
  IRunProgress& progress_;
  int steps_ = 0;
};

void ShiftToMargin(TGraphicDoc& doc) {
  doc.ComputeExtent();
  doc.ShiftAll(20 - doc.Extent.Left, 20 - doc.Extent.Top);
  doc.Extent = {0, 0, doc.Extent.Height + 40, doc.Extent.Width + 40};
}

void AddTitle(TGraphicDoc& doc) {
  const int kind = doc.Options.BaumArt;
  const std::string first = kind == 1 ? "Vorfahren von" : kind == 2 ? "Vorfahren und Nachkommen von" : "Nachkommen von";
  const std::string label = doc.RootElement() ? doc.RootElement()->Label : "";
  const std::string made = "erstellt am " + FormatDate(DateFromDateTime(Now())) + " mit Orvelin";
  std::vector<TUserObjectText*> lines;
  for (const std::string& text : {first, label, made}) {
    auto t = std::make_unique<TUserObjectText>();
    t->Text = text;
    t->Font = doc.TitleFont;
    t->Generated = true;
    lines.push_back(t.get());
    doc.AddUserObject(std::move(t)).CalculateSize();
  }
  const int h1 = lines[0]->Height, h2 = lines[1]->Height;
  lines[0]->Top = -3 * h1;
  lines[1]->Top = -2 * h2;
  lines[2]->Top = -h1;
  int widest = 0;
  for (const TUserObjectText* t : lines) widest = std::max(widest, t->Width);
  for (TUserObjectText* t : lines) t->Left = (widest - t->Width) / 2;
}

}  // namespace

void Arrange(TGraphicDoc& doc, ICanvas& canvas, IRunProgress& progress) {
  doc.AttachCanvas(&canvas);
  for (int i = 0; i < doc.BoxCount(); ++i) CalculateBoxSize(doc, doc.Box(i));
  for (int i = 0; i < doc.ClusterCount(); ++i)
    if (doc.Cluster(i).MainBox) CalculateClusterSize(doc, doc.Cluster(i));
  for (int i = 0; i < doc.UserObjectCount(); ++i) doc.UserObject(i).CalculateSize();
  TPlacer(doc, progress).Run();
  ShiftToMargin(doc);
  doc.DeleteGeneratedObjects();
  AddTitle(doc);
  ShiftToMargin(doc);
}

void FitBoxToText(TGraphicDoc& doc, TGraphicElement& box) {
  if (!doc.Canvas()) return;
  const TGraphMetrics& m = doc.Metrics;
  box.PersonBlockHeight = LinesHeight(doc, box, 2, kBoxLines);
  box.PersonBlockWidth = LinesWidth(doc, box, 2, kBoxLines, "");
  if (!box.IsMainBox()) {
    box.MarriageBlockHeight = LinesHeight(doc, box, 0, 2);
    box.MarriageBlockWidth = LinesWidth(doc, box, 0, 2, "ww ");
  }
  const int oldWidth = box.Width, oldHeight = box.Height;
  box.Height = std::max(box.Height, box.PersonBlockHeight + box.MarriageBlockHeight + box.PhotoHeight + 3 * m.PadY);
  box.Width =
      std::max(box.Width, std::max({box.PersonBlockWidth, box.MarriageBlockWidth, box.PhotoWidth}) + 2 * m.PadX);
  if (box.Width != oldWidth || box.Height != oldHeight) MakeRoomForGrowth(doc, box, oldWidth, oldHeight);
}
