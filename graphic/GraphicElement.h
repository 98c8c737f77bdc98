// One person box of the ancestor graphic: the person's texts, number,
// photo and sizes as they were when the chart was built (a loaded chart
// needs no database). Edges to parents and children are listed here but
// owned by the document. A copy box (pedigree collapse) stores the person
// identifier plus kCopyOffset and finds the box it copies by identifier on
// every call, so deleting that box never leaves a dangling reference.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/Sex.h"
#include "graphic/GenericElement.h"

class TEdge;
class TGraphicCluster;

// A picture as far as the document needs it: whether the canvas could
// read it, and its size in pixels. The canvas draws it again by file name.
struct TLoadedPicture {
  bool Loaded = false;
  int Width = 0;
  int Height = 0;
};

inline constexpr int kCopyOffset = 10000000;
inline constexpr int kBoxLines = 10;

class TGraphicElement : public TGenericElement {
 public:
  using TGenericElement::TGenericElement;

  // Moves the whole cluster (main box and partner boxes), across the
  // generation axis only (x in orientations 0 and 2, y in 1 and 3).
  void MoveBy(int dx, int dy) override;
  // Moves the cluster and, over the edges, every cluster further out (the
  // ancestors in an ancestors chart, else the descendants), each once.
  void MoveTree(int dx, int dy) override;
  // The boxes MoveBy moves: the cluster's main box and partners (or this
  // box alone when it has no cluster).
  std::vector<TGraphicElement*> ClusterBoxes();
  // The boxes MoveTree moves, each once.
  std::vector<TGraphicElement*> TreeBoxes();

  // The person identifier without the copy offset.
  int PersonId() const;
  bool IsMainBox() const;
  // The box this copy repeats: the document's first box of CopiedId, or
  // nullptr when it is not a copy or that box was removed.
  TGraphicElement* CopiedBox() const;

  // Sizes computed by the layout's sizing step and stored in the file.
  int PersonBlockHeight = 0, PersonBlockWidth = 0;      // lines 3-10
  int MarriageBlockHeight = 0, MarriageBlockWidth = 0;  // lines 1-2
  int PhotoHeight = 0, PhotoWidth = 0;

  std::vector<TEdge*> ParentEdges;  // father's edge first
  std::vector<TEdge*> ChildEdges;   // by the child's SortDate

  int Id = 0;                                // stored identifier: + kCopyOffset for a copy, 0 unknown partner
  std::string PersonNumber;                  // Kekulé, descendant or card number text
  int Sex = sexUnknown;                      // TSexCode, any other value unknown (one byte in the file)
  std::array<std::string, kBoxLines> Lines;  // [0],[1] marriage, [2]..[9] person data
  std::string Label;                         // the person's listText
  std::string SortDate;                      // birth, else baptism date, else empty
  std::string PhotoFile;                     // empty: no photo
  TLoadedPicture Photo;                      // memory only

  TGraphicCluster* Cluster = nullptr;  // may be null in a loaded file
  bool IsCopy = false;
  int CopiedId = 0;  // person identifier of the copied box (memory only)

 private:
  // One box of each cluster MoveTree reaches (over the edges to the
  // ancestors in an ancestors chart, else to the descendants), this one's first.
  std::vector<TGraphicElement*> TreeUnits();
};
