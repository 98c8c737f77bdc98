// The steps of change of an ancestor graphic in its window, kept as whole
// snapshots of the document: the bytes of its ".ovg" file together with
// what the file does not hold (the options and settings it was built with,
// the signs, the title font and which objects the arrangement made). A
// snapshot taken before a change gives the document back exactly, so every
// kind of change is undone the same way, the rebuilding after the options
// dialog included. The snapshots are compressed: a chart of 16,000 boxes
// keeps a hundred steps in a few tens of megabytes.
#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

#include "core/ConfigRecords.h"
#include "graphic/GraphSettings.h"

class TGraphicDoc;
struct TGraphSigns;

// At least this many changes can be undone; older ones are forgotten.
inline constexpr std::size_t kGraphUndoSteps = 100;

class TGraphUndo {
 public:
  explicit TGraphUndo(std::size_t steps = kGraphUndoSteps) : steps_(steps) {}

  // Before a change: keeps the document as it is; what could be redone is
  // dropped.
  void Record(const TGraphicDoc& doc);
  // After the change: forgets the record when the document is as it was
  // (a cancelled dialog, a press without a drag). True when it was kept.
  bool KeepIfChanged(const TGraphicDoc& doc);
  // Forgets the last record without looking (the change did not happen).
  void DropLast();

  bool CanUndo() const { return !undo_.empty(); }
  bool CanRedo() const { return !redo_.empty(); }
  std::size_t UndoSteps() const { return undo_.size(); }
  // The document goes back to the last record; what it was becomes the
  // next redo. False when there is nothing to undo.
  bool Undo(TGraphicDoc& doc);
  bool Redo(TGraphicDoc& doc);
  // A new chart in the window: nothing before it can be undone.
  void Clear();

 private:
  struct TSnapshot {
    std::string packed;  // the ".ovg" bytes, compressed
    TGraphOptions options;
    TGraphSettings settings;
    std::string signs[5];
    bool specialFont = false;
    TIniFont titleFont;
    std::vector<bool> generated;  // per user object in file order
  };
  static TSnapshot Take(const TGraphicDoc& doc);
  static void Give(const TSnapshot& snapshot, TGraphicDoc& doc);
  static std::string Bytes(const TSnapshot& snapshot);

  std::size_t steps_;
  std::deque<TSnapshot> undo_;
  std::deque<TSnapshot> redo_;
};
