// Pages on the fixed-metric canvas, for layout tests: every page's drawing
// is recorded on one TFixedCanvas, each new page as the op "page N", so a
// test sees what went on which page.
#pragma once

#include "print/FixedCanvas.h"
#include "print/PageSurface.h"

class TFixedPages : public IPageSurface {
 public:
  // The paper in millimetres (A4 portrait unless told).
  explicit TFixedPages(double widthMm = 210, double heightMm = 297) : widthMm_(widthMm), heightMm_(heightMm) {}

  ICanvas& Canvas() override { return canvas; }
  void NewPage() override;
  void Finish() override { finished = true; }
  TCanvasRect PageRect() override;

  // The ops of one page (1 = the first).
  std::vector<std::string> PageOps(int page) const;

  TFixedCanvas canvas;
  int pages = 1;
  bool finished = false;

 private:
  double widthMm_;
  double heightMm_;
};
