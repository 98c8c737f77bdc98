#include "graphic/GraphicElement.h"

#include <unordered_set>

#include "graphic/GraphicDoc.h"

namespace {

// Person boxes keep their generation band: only the cross axis moves.
void AcrossGenerations(const TGraphicDoc* doc, int& dx, int& dy) {
  const int o = doc ? doc->Settings.Orientation : goTopDown;
  if (o == goTopDown || o == goBottomUp) dy = 0;
  else dx = 0;
}

void MoveOwnCluster(TGraphicElement& box, int dx, int dy) {
  if (box.Cluster) box.Cluster->MoveBy(dx, dy);
  else box.TGenericElement::MoveBy(dx, dy);
}

}  // namespace

void TGraphicElement::MoveBy(int dx, int dy) {
  AcrossGenerations(Doc, dx, dy);
  MoveOwnCluster(*this, dx, dy);
}

void TGraphicElement::MoveTree(int dx, int dy) {
  AcrossGenerations(Doc, dx, dy);
  const bool ancestors = Doc && !Doc->NotAncestorTree;
  std::unordered_set<const void*> moved;  // clusters, or boxes without one
  std::vector<TGraphicElement*> todo{this};
  while (!todo.empty()) {
    TGraphicElement* box = todo.back();
    todo.pop_back();
    const void* unit = box->Cluster ? static_cast<const void*>(box->Cluster) : box;
    if (!moved.insert(unit).second) continue;
    MoveOwnCluster(*box, dx, dy);
    std::vector<TGraphicElement*> members{box};
    if (box->Cluster) {
      members = {box->Cluster->MainBox};
      members.insert(members.end(), box->Cluster->Partners.begin(), box->Cluster->Partners.end());
    }
    for (TGraphicElement* m : members) {
      if (!m) continue;
      for (TEdge* e : ancestors ? m->ParentEdges : m->ChildEdges) todo.push_back(ancestors ? e->Parent : e->Child);
    }
  }
}

int TGraphicElement::PersonId() const { return Id > kCopyOffset ? Id % kCopyOffset : Id; }

bool TGraphicElement::IsMainBox() const { return !Cluster || Cluster->MainBox == this; }

TGraphicElement* TGraphicElement::CopiedBox() const {
  if (!IsCopy || !Doc) return nullptr;
  TGraphicElement* box = Doc->FindBox(CopiedId);
  return box == this ? nullptr : box;
}
