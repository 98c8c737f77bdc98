/*
 * Counts pages and tags the shared op list with "page N" markers. It splits that list by page on
 * request, at 10 units per millimetre.
 */
#include "print/FixedPages.h"

#include <cmath>

void TFixedPages::NewPage() {
  ++pages;
  canvas.ops.push_back("page " + std::to_string(pages));
}

TCanvasRect TFixedPages::PageRect() {
  // A4 at 10 units per millimetre gives 2100 by 2970 units.
  return {0, 0, static_cast<int>(std::lround(widthMm_ * 10)), static_cast<int>(std::lround(heightMm_ * 10))};
}

std::vector<std::string> TFixedPages::PageOps(int page) const {
  std::vector<std::string> result;
  // Ops recorded before the first marker belong to page 1, because pages starts at 1 and NewPage
  // only marks later pages.
  int current = 1;
  for (const std::string& op : canvas.ops) {
    if (op.rfind("page ", 0) == 0) {
      current = std::stoi(op.substr(5));
      continue;
    }
    if (current == page) result.push_back(op);
  }
  return result;
}
