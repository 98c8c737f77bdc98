#include "graphic/GraphicCluster.h"

#include "graphic/GraphicElement.h"

void TGraphicCluster::MoveBy(int dx, int dy) {
  if (MainBox) MainBox->TGenericElement::MoveBy(dx, dy);
  for (TGraphicElement* p : Partners) p->TGenericElement::MoveBy(dx, dy);
  Left += dx;
  Top += dy;
}

TGraphicElement* TGraphicCluster::PartnerWithId(int id) const {
  for (TGraphicElement* p : Partners)
    if (p->Id == id) return p;
  return nullptr;
}
