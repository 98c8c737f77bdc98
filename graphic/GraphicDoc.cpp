#include "graphic/GraphicDoc.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "core/Configuration.h"
#include "core/Errors.h"
#include "core/TextFile.h"
#include "graphic/GraphFile.h"
#include "print/ListPrinter.h"

namespace {

template <class T>
T& At(const std::vector<std::unique_ptr<T>>& list, int index) {
  if (index < 0 || index >= static_cast<int>(list.size()))
    throw EListError("Listenindex außerhalb der Liste (" + std::to_string(index) + ")");
  return *list[static_cast<std::size_t>(index)];
}

template <class T>
void Erase(std::vector<T*>& list, const T* item) {
  list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

template <class T>
void EraseOwned(std::vector<std::unique_ptr<T>>& list, const T* item) {
  list.erase(std::remove_if(list.begin(), list.end(), [&](const std::unique_ptr<T>& p) { return p.get() == item; }),
             list.end());
}

}  // namespace

TGraphicDoc::TGraphicDoc() { TakeOptions(TGraphOptions{}, TGraphSettings{}); }

TGraphicDoc::~TGraphicDoc() = default;

void TGraphicDoc::TakeConfiguration(const TConfiguration& config) {
  TakeOptions(config.Grafik, ReadGraphSettings(config));
  MediaDir = config.MediaDir;
  DatabaseFile = config.ConfigFileName;
  DatabaseTitle = config.Titel;
  TitleFont = config.DruckAllgemein.kopfzeileFont;
  Signs = {config.BirthSign(),       config.DeathSign(),   config.MarriageSign(),
           config.PartnershipSign(), config.DivorceSign(), config.SpecialFont};
}

void TGraphicDoc::TakeOptions(const TGraphOptions& options, const TGraphSettings& settings) {
  Options = options;
  Settings = settings;
  Font1 = options.DefaultFont;
  Font2 = options.NamenFont;
  LineUsesFont2 = options.UseFont2;
  NotAncestorTree = options.BaumArt != 1;
  if (canvas_) AttachCanvas(canvas_);
}

std::vector<std::string> TGraphicDoc::SaveToFile(const std::string& fileName, int* referenced) {
  std::vector<std::string> cut;
  WriteFileBytesAtomic(fileName, WriteOvg(*this, &cut, referenced));
  return cut;
}

void TGraphicDoc::LoadFromFile(const std::string& fileName) { ReadOvg(*this, ReadFileBytes(fileName), fileName); }

TGraphicElement& TGraphicDoc::AddBox(std::unique_ptr<TGraphicElement> box) {
  box->Doc = this;
  boxes_.push_back(std::move(box));
  return *boxes_.back();
}

TGraphicCluster& TGraphicDoc::AddCluster(std::unique_ptr<TGraphicCluster> cluster) {
  cluster->Doc = this;
  clusters_.push_back(std::move(cluster));
  return *clusters_.back();
}

TEdge& TGraphicDoc::AddEdge(TGraphicElement& parent, TGraphicElement& child, bool append) {
  edges_.push_back(std::make_unique<TEdge>(this, &parent, &child));
  TEdge* e = edges_.back().get();
  if (append) child.ParentEdges.push_back(e);
  else child.ParentEdges.insert(child.ParentEdges.begin(), e);
  // Before the first child born later: an empty date sorts first, equal
  // dates keep the order of creation.
  auto later = std::find_if(parent.ChildEdges.begin(), parent.ChildEdges.end(),
                            [&](const TEdge* other) { return other->Child->SortDate > child.SortDate; });
  parent.ChildEdges.insert(later, e);
  return *e;
}

TEdge& TGraphicDoc::AddEdgeInOrder(TGraphicElement& parent, TGraphicElement& child) {
  edges_.push_back(std::make_unique<TEdge>(this, &parent, &child));
  TEdge* e = edges_.back().get();
  child.ParentEdges.push_back(e);
  parent.ChildEdges.push_back(e);
  return *e;
}

TUserObject& TGraphicDoc::AddUserObject(std::unique_ptr<TUserObject> object) {
  object->Doc = this;
  userObjects_.push_back(std::move(object));
  return *userObjects_.back();
}

TGraphicElement& TGraphicDoc::Box(int index) const { return At(boxes_, index); }
TGraphicCluster& TGraphicDoc::Cluster(int index) const { return At(clusters_, index); }
TEdge& TGraphicDoc::Edge(int index) const { return At(edges_, index); }
TUserObject& TGraphicDoc::UserObject(int index) const { return At(userObjects_, index); }

int TGraphicDoc::IndexOfBox(const TGraphicElement* box) const {
  for (std::size_t i = 0; i < boxes_.size(); ++i)
    if (boxes_[i].get() == box) return static_cast<int>(i);
  return -1;
}

int TGraphicDoc::StartPersonId() const { return boxes_.empty() ? 0 : boxes_.front()->Id; }

bool TGraphicDoc::BuiltFrom(const std::string& databaseFile, const std::string& databaseTitle) const {
  if (DatabaseFile.empty() || DatabaseFile == databaseFile) return true;
  const auto name = [](const std::string& path) {
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
  };
  return name(DatabaseFile) == name(databaseFile) && DatabaseTitle == databaseTitle;
}

std::string TGraphicDoc::OtherDatabaseNote(const std::string& databaseTitle) const {
  return "Die Ahnengrafik wurde aus der Datenbank \"" + DatabaseTitle + "\" (" + DatabaseFile +
         ") erstellt, nicht aus der geöffneten \"" + databaseTitle +
         "\". Ihre Kästchen werden mit keiner Person dieser Datenbank verbunden.";
}

TGraphicElement* TGraphicDoc::FindBox(int id) const {
  for (const auto& b : boxes_)
    if (b->Id == id) return b.get();
  return nullptr;
}

void TGraphicDoc::DeleteUserObject(TUserObject* object) {
  if (!object) return;
  object->Invalidate();
  EraseOwned(userObjects_, object);
}

void TGraphicDoc::DeleteEdge(TEdge* edge) {
  Erase(edge->Parent->ChildEdges, edge);
  Erase(edge->Child->ParentEdges, edge);
  EraseOwned(edges_, edge);
}

void TGraphicDoc::RemoveFromDocument(TGraphicElement* box) {
  if (!box || IndexOfBox(box) < 0) return;
  std::vector<TGraphicElement*> gone{box};
  TGraphicCluster* cluster = box->Cluster;
  if (cluster && cluster->MainBox == box) {
    gone.insert(gone.end(), cluster->Partners.begin(), cluster->Partners.end());
    for (auto& list : generations_) Erase(list, static_cast<const TGraphicCluster*>(cluster));
    EraseOwned(clusters_, static_cast<const TGraphicCluster*>(cluster));
  } else if (cluster) {
    Erase(cluster->Partners, static_cast<const TGraphicElement*>(box));
  }
  for (TGraphicElement* b : gone) {
    while (!b->ParentEdges.empty()) DeleteEdge(b->ParentEdges.back());
    while (!b->ChildEdges.empty()) DeleteEdge(b->ChildEdges.back());
  }
  for (TGraphicElement* b : gone) EraseOwned(boxes_, static_cast<const TGraphicElement*>(b));
}

void TGraphicDoc::ClearBoxes() {
  edges_.clear();
  clusters_.clear();
  boxes_.clear();
  ClearGenerationLists();
}

void TGraphicDoc::ClearUserObjects() { userObjects_.clear(); }

void TGraphicDoc::DeleteGeneratedObjects() {
  userObjects_.erase(std::remove_if(userObjects_.begin(), userObjects_.end(),
                                    [](const std::unique_ptr<TUserObject>& o) { return o->Generated; }),
                     userObjects_.end());
}

void TGraphicDoc::ComputeExtent() {
  long long left = LLONG_MAX, top = LLONG_MAX, right = LLONG_MIN, bottom = LLONG_MIN;
  auto take = [&](const TGenericElement& e) {
    left = std::min<long long>(left, e.Left);
    top = std::min<long long>(top, e.Top);
    right = std::max<long long>(right, static_cast<long long>(e.Left) + e.Width);
    bottom = std::max<long long>(bottom, static_cast<long long>(e.Top) + e.Height);
  };
  for (const auto& b : boxes_) take(*b);
  for (const auto& o : userObjects_) take(*o);
  if (left == LLONG_MAX) {
    Extent = {};
    return;
  }
  Extent = {static_cast<int>(top), static_cast<int>(left), static_cast<int>(bottom - top),
            static_cast<int>(right - left)};
}

void TGraphicDoc::ShiftAll(int dx, int dy) {
  for (const auto& b : boxes_) b->TGenericElement::MoveBy(dx, dy);
  for (const auto& c : clusters_) {
    c->Left += dx;
    c->Top += dy;
  }
  for (const auto& o : userObjects_) o->TGenericElement::MoveBy(dx, dy);
  Extent.Left = MovedCoordinate(Extent.Left, dx);
  Extent.Top = MovedCoordinate(Extent.Top, dy);
}

void TGraphicDoc::AttachCanvas(ICanvas* canvas) {
  canvas_ = canvas;
  if (!canvas_) return;
  canvas_->SetFont(CanvasFont2());
  Metrics.LineHeight2 = canvas_->TextHeight("A");
  canvas_->SetFont(CanvasFont1());
  // Rounded half to even, as the format's own program did.
  Metrics.LineHeight1 = static_cast<int>(std::nearbyint(0.9 * canvas_->TextHeight("A")));  // |0.9 h| < |h|
  Metrics.PadY = Metrics.LineHeight1 / 2;
  Metrics.PadX = canvas_->TextWidth("A");
  // A loaded file brings its own percentage (and fonts): no size may wrap.
  auto fit = [](long long v) { return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX)); };
  Metrics.PadX2 = fit(2LL * Metrics.PadX);
  Metrics.PadY2 = fit(2LL * Metrics.PadY);
  // In double: a file's font and percentage may make the product pass any
  // integer; the sizes of real charts stay far below where doubles round.
  const double distance = std::trunc(4.0 * Metrics.PadY2 * Settings.GenerationPercent / 100);
  Metrics.GenerationDistance = static_cast<int>(std::clamp<double>(distance, INT_MIN, INT_MAX));
  Metrics.ArrowSize = Metrics.PadY2;
}

bool TGraphicDoc::LoadPicture(const std::string& file, TLoadedPicture& picture) const {
  picture = {};
  if (!canvas_ || file.empty()) return true;
  int w = 0, h = 0;
  if (!canvas_->PictureSize(file, w, h)) return false;
  picture = {true, w, h};
  return true;
}

TCanvasFont TGraphicDoc::CanvasFont1() const { return CanvasFontOf(Font1); }
TCanvasFont TGraphicDoc::CanvasFont2() const { return CanvasFontOf(Font2); }

TCanvasFont TGraphicDoc::LineFont(int line) const {
  return line >= 0 && line < kBoxLines && LineUsesFont2[static_cast<std::size_t>(line)] ? CanvasFont2() : CanvasFont1();
}

int TGraphicDoc::LineHeight(int line) const {
  return line >= 0 && line < kBoxLines && LineUsesFont2[static_cast<std::size_t>(line)] ? Metrics.LineHeight2
                                                                                        : Metrics.LineHeight1;
}

std::vector<TGraphicCluster*>& TGraphicDoc::GenerationList(int g) {
  g = std::clamp(g, kMinGeneration, kMaxGeneration);
  return generations_[static_cast<std::size_t>(g - kMinGeneration)];
}

void TGraphicDoc::ClearGenerationLists() {
  for (auto& list : generations_) list.clear();
}
