// A line from a parent box to a child box. Creating one through the
// document lists it with both boxes: at the child in front of (flag clear)
// or behind (flag set) its parent edges, at the parent before the first
// child edge whose child has a greater SortDate.
#pragma once

class TGraphicDoc;
class TGraphicElement;

class TEdge {
 public:
  TEdge(TGraphicDoc* doc, TGraphicElement* parent, TGraphicElement* child) : Doc(doc), Parent(parent), Child(child) {}
  TEdge(const TEdge&) = delete;
  TEdge& operator=(const TEdge&) = delete;

  TGraphicDoc* Doc;
  TGraphicElement* Parent;
  TGraphicElement* Child;
};
