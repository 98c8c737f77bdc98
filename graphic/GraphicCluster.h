// A person box with the boxes of that person's partners, laid out and moved
// as one unit; a member of one generation list of its document. Boxes are
// owned by the document, the cluster only points at them.
#pragma once

#include <cstdint>
#include <vector>

class TGraphicDoc;
class TGraphicElement;

class TGraphicCluster {
 public:
  explicit TGraphicCluster(TGraphicDoc* doc = nullptr) : Doc(doc) {}
  TGraphicCluster(const TGraphicCluster&) = delete;
  TGraphicCluster& operator=(const TGraphicCluster&) = delete;

  // Moves the main box and every partner box.
  void MoveBy(int dx, int dy);
  // The partner box of a person identifier (stored identifier), else nullptr.
  TGraphicElement* PartnerWithId(int id) const;

  bool Visited = false;  // layout passes, memory only
  int Generation = 0;    // -50 .. +50, relative to the start person
  TGraphicDoc* Doc;
  TGraphicElement* MainBox = nullptr;
  std::vector<TGraphicElement*> Partners;
  std::int64_t IndexInGeneration = 0;                     // stored as int32
  std::int64_t Left = 0, Top = 0, Width = 0, Height = 0;  // stored as int32
  bool Moved = false;                                     // layout passes, memory only
  bool GenerationSet = false;                             // memory only: NumberGenerations' first assignment wins
};
