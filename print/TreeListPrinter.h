// The body shared by the tree lists (ancestor list, father line, descendant
// list): each person of the window's list is a proband on a page of its
// own, every entry is indented by its generation and joined to the vertical
// line of its generation by a rounded connector, and the lines of the
// generations still to come run on across page breaks. Indentation stops
// where less than kMinTextWidthMm of text width would remain; those deeper
// levels get no lines. A person printed already for the same proband is
// printed once more with " (siehe oben)" and not followed further, so
// pedigree collapse and cyclic data stay bounded.
#pragma once

#include <unordered_set>

#include "print/ListPrinter.h"

class TTreeListPrinter : public TListPrinter {
 public:
  using TListPrinter::TListPrinter;
  std::string Caption() const override { return "DruckBaumListe"; }
  const TDruckListOptions& ListOptions() const override;
  void NewPage(TPrintArea& area) override;

  // The mark of a person printed once more.
  static constexpr const char* kSeenMark = " (siehe oben)";

 protected:
  void PrintBody() override;
  // The proband's branch, from level 1 in the rectangle; returns the y below it.
  virtual int PrintProband(TPersonDetail& proband, const TCanvasRect& rect) = 0;

  // One entry at its generation level with its connector; returns the y
  // below it. An entry printed already for this proband is marked and
  // SeenBefore() then is true.
  int PrintTreeEntry(TPersonDetail& person, const std::string& heading, int level, const TCanvasRect& rect);
  // Whether the last PrintTreeEntry met a person printed before (its
  // branch is not to be followed).
  bool SeenBefore() const { return seenBefore_; }
  // Starts the line of level + 1 below an entry that ends at y, and gives the
  // rectangle of that level's entries (indented, from y + gap down).
  TCanvasRect StartChildLevel(const TCanvasRect& rect, int level, int y);
  // Marks whether more entries of the level follow after the next one.
  void SetContinues(int level, bool continues);

  int indent_ = 0;  // the indentation unit
  int radius_ = 0;  // of the connector's arc
  int gap_ = 0;     // between entries

 private:
  void DrawConnector(int level);
  TLevelLine& Line(int level) { return area_.levels[level - 1]; }

  std::unordered_set<int> printed_;  // ids printed for the current proband
  bool seenBefore_ = false;
};
