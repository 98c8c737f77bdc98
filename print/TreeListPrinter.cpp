/*
 * Prints the tree lists. PrintBody resets the per-proband state and hands each proband to
 * PrintProband, which subclasses build from PrintTreeEntry, StartChildLevel and SetContinues. The
 * generation lines live in area_.levels, indexed from level 1: StartChildLevel opens a level's
 * line, DrawConnector joins each entry to it, and NewPage extends the running lines to the page's
 * bottom and restarts them at the top of the next page. printed_ holds the ids already printed for
 * the current proband.
 */
#include "print/TreeListPrinter.h"

#include <algorithm>

#include "core/Configuration.h"
#include "db/AhnenDB.h"
#include "db/Person.h"
#include "print/AttrPrinter.h"
#include "print/PagePrinter.h"

const TDruckListOptions& TTreeListPrinter::ListOptions() const { return config_.DruckBaumList; }

void TTreeListPrinter::PrintBody() {
  CopyOptions();
  SetupPage();
  SetDataFont(dataFont_);
  indent_ = Canvas().MmToX(ListOptions().Einruecken);
  // A negative indentation is held at 0. For example, indent 50 with marginY 10 gives radius 25
  // and gap max(25, 20) = 25, so the arc always fits in the gap.
  if (indent_ < 0) indent_ = 0;
  radius_ = indent_ / 2;
  gap_ = std::max(radius_, 2 * marginY_);
  bool first = true;
  for (int id : Persons()) {
    CheckStop();
    std::unique_ptr<TPersonDetail> proband = db_.getPersonDetail(id);
    if (!proband || proband->Id <= 0) continue;  // deleted since it was listed
    titleText_ = ListTitle(proband.get());
    // The first proband uses the page SetupPage began; every later one starts a page of its own.
    if (!first) StartPage(titleText_);
    first = false;
    // Clearing the levels and the printed ids keeps lines and repeat marks from carrying over from
    // the previous proband.
    area_.levels = {};
    printed_.clear();
    TCanvasRect rect = page_;
    PrintProband(*proband, rect);
  }
}

int TTreeListPrinter::PrintTreeEntry(TPersonDetail& person, const std::string& heading, int level,
                                     const TCanvasRect& rect) {
  CheckStop();
  // The insert fails, and seenBefore_ becomes true, when the id is already in the set.
  seenBefore_ = !printed_.insert(person.Id).second;
  BeginEntry(rect, level);
  if (level > 1) DrawConnector(level);
  const int y = seenBefore_ ? renderer_->PrintReference(person, heading, kSeenMark, *this, area_)
                            : renderer_->PrintPerson(person, heading, *this, area_, AttributeList());
  return CloseEntry(y);
}

TCanvasRect TTreeListPrinter::StartChildLevel(const TCanvasRect& rect, int level, int y) {
  TCanvasRect next = rect;
  next.top = y + gap_;
  next.bottom = page_.bottom;
  const int boxInset = drawBox_ ? 2 * marginX_ : 0;
  const int minWidth = Canvas().MmToX(kMinTextWidthMm);
  // The level is indented only if at least kMinTextWidthMm of text width remains after the indent
  // and the box inset; otherwise the deeper level stays in place and its line is marked as not
  // drawn.
  const bool indented = next.right - (next.left + indent_) - boxInset >= minWidth && indent_ > 0;
  if (indented) next.left += indent_;
  // A level beyond the size of area_.levels gets no line record.
  if (level + 1 <= static_cast<int>(area_.levels.size())) {
    TLevelLine& line = Line(level + 1);
    // The child line hangs at the parent's left edge plus the radius, starting at the parent's
    // bottom.
    line.x = rect.left + radius_;
    line.yStart = y;
    line.drawn = indented;
    line.continues = false;
  }
  return next;
}

void TTreeListPrinter::SetContinues(int level, bool continues) {
  if (level >= 1 && level <= static_cast<int>(area_.levels.size())) Line(level).continues = continues;
}

void TTreeListPrinter::DrawConnector(int level) {
  const TLevelLine& line = Line(level);
  if (!line.drawn || printer_->ToTextFile()) return;
  ICanvas& c = Canvas();
  const int x = line.x, r = radius_;
  const int y = area_.y;  // the entry's text top
  c.SetPen(TCanvasPen{});
  // A vertical line runs down to the start of the arc, a quarter arc turns from (x, y−r) to (x+r,
  // y), and then a horizontal line reaches the entry's box.
  if (y - r > line.yStart) c.Line(x, line.yStart, x, y - r);
  if (r > 0) c.Arc({x, y - 2 * r, x + 2 * r, y}, {x, y - r}, {x + r, y});
  if (area_.box.left > x + r) c.Line(x + r, y, area_.box.left, y);
}

void TTreeListPrinter::NewPage(TPrintArea& area) {
  // Level 1 has no line, and only levels that have a record are considered.
  const int n = std::min(area.level, static_cast<int>(area.levels.size()));
  // The lines that run on: those of levels with entries still to come, and
  // the line of an entry that did not fit and begins on the next page.
  std::vector<int> running;
  for (int k = 2; k <= n; ++k)
    if (area.levels[k - 1].continues || (k == n && !entryInProgress_)) running.push_back(k);
  if (!printer_->ToTextFile()) {
    ICanvas& c = Canvas();
    c.SetPen(TCanvasPen{});
    for (int k : running) {
      const TLevelLine& line = area.levels[k - 1];
      // A line is extended only if it was drawn and starts above the page's bottom.
      if (line.drawn && line.yStart < page_.bottom) c.Line(line.x, line.yStart, line.x, page_.bottom);
    }
  }
  TListPrinter::NewPage(area);
  // After the base class starts the new page, page_ is that page, so the running lines restart at
  // its top.
  for (int k : running) area.levels[k - 1].yStart = page_.top;
}
