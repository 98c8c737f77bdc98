#include "graphic/GraphicElement.h"

#include <unordered_set>

#include "graphic/Edge.h"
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

std::vector<TGraphicElement*> TGraphicElement::TreeUnits() {
  const bool ancestors = Doc && !Doc->NotAncestorTree;
  std::vector<TGraphicElement*> units;
  std::unordered_set<const void*> seen;  // clusters, or boxes without one
  std::vector<TGraphicElement*> todo{this};
  while (!todo.empty()) {
    TGraphicElement* box = todo.back();
    todo.pop_back();
    const void* unit = box->Cluster ? static_cast<const void*>(box->Cluster) : box;
    if (!seen.insert(unit).second) continue;
    units.push_back(box);
    for (TGraphicElement* m : box->ClusterBoxes())
      for (TEdge* e : ancestors ? m->ParentEdges : m->ChildEdges) todo.push_back(ancestors ? e->Parent : e->Child);
  }
  return units;
}

std::vector<TGraphicElement*> TGraphicElement::ClusterBoxes() {
  if (!Cluster) return {this};
  std::vector<TGraphicElement*> boxes;
  if (Cluster->MainBox) boxes.push_back(Cluster->MainBox);
  boxes.insert(boxes.end(), Cluster->Partners.begin(), Cluster->Partners.end());
  return boxes;
}

std::vector<TGraphicElement*> TGraphicElement::TreeBoxes() {
  std::vector<TGraphicElement*> boxes;
  for (TGraphicElement* unit : TreeUnits()) {
    const std::vector<TGraphicElement*> members = unit->ClusterBoxes();
    boxes.insert(boxes.end(), members.begin(), members.end());
  }
  return boxes;
}

void TGraphicElement::MoveTree(int dx, int dy) {
  AcrossGenerations(Doc, dx, dy);
  for (TGraphicElement* unit : TreeUnits()) MoveOwnCluster(*unit, dx, dy);
}

int TGraphicElement::PersonId() const { return Id > kCopyOffset ? Id % kCopyOffset : Id; }

bool TGraphicElement::IsMainBox() const { return !Cluster || Cluster->MainBox == this; }

TGraphicElement* TGraphicElement::CopiedBox() const {
  if (!IsCopy || !Doc) return nullptr;
  TGraphicElement* box = Doc->FindBox(CopiedId);
  return box == this ? nullptr : box;
}
