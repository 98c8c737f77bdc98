// Where printouts and graphics go page by page: a canvas for the current
// page in device units with the paper's top left corner at 0,0, the
// printable area inside the margins, and the end of each page and of the
// whole document. The file is written by Finish, which throws EInOutError.
#pragma once

#include "print/PageSurface.h"

// The paper in millimetres, portrait measures; landscape turns it.
struct TPageSetup {
  double widthMm = 210;  // A4
  double heightMm = 297;
  bool landscape = false;
  double marginLeftMm = 0;
  double marginTopMm = 0;
  double marginRightMm = 0;
  double marginBottomMm = 0;
  int dpi = 300;

  double PageWidthMm() const { return landscape ? heightMm : widthMm; }
  double PageHeightMm() const { return landscape ? widthMm : heightMm; }
};

class TPageTarget : public IPageSurface {
 public:
  explicit TPageTarget(const TPageSetup& setup) : setup_(setup) {}
  ~TPageTarget() override;
  TPageTarget(const TPageTarget&) = delete;
  TPageTarget& operator=(const TPageTarget&) = delete;

  // The current page's canvas; it stays the same object from page to page.
  ICanvas& Canvas() override = 0;
  // Ends the current page and starts an empty one. Targets of one page
  // throw EOrvelin.
  void NewPage() override = 0;
  // Ends the document and writes the file; nothing may be drawn after it.
  void Finish() override = 0;

  const TPageSetup& Setup() const { return setup_; }
  // The area inside the margins, in the canvas's device units.
  TCanvasRect PrintableArea();
  // The whole page, in device units.
  TCanvasRect PageRect() override;

 private:
  TPageSetup setup_;
};
