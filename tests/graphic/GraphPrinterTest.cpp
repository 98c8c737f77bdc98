// The ancestor graphic printed over pages on the fixed-metric canvas: the
// tiles of the page range only, each on its own page, clipped to the
// printable area, mapped to it at the print scale and given crop marks.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "graphic/GraphPrinter.h"
#include "graphic/GraphicDoc.h"
#include "print/FixedCanvas.h"
#include "print/PageSurface.h"

namespace {

// Pages on the fixed canvas; a new page is recorded among the calls.
class TFixedPages : public IPageSurface {
 public:
  ICanvas& Canvas() override { return canvas; }
  void NewPage() override { canvas.ops.push_back("newpage"); }
  void Finish() override { canvas.ops.push_back("finish"); }
  TCanvasRect PageRect() override { return {0, 0, 2100, 2970}; }
  TFixedCanvas canvas;
};

bool Has(const std::vector<std::string>& ops, const std::string& op) {
  return std::find(ops.begin(), ops.end(), op) != ops.end();
}

TEST(GraphPrinterTest, PrintsTheTilesOfThePageRangeWithCropMarks) {
  TGraphicDoc doc;
  doc.Settings.BorderStyle = gbNone;
  auto box = std::make_unique<TGraphicElement>();
  box->Left = 210, box->Top = 10, box->Width = 40, box->Height = 20;
  doc.AddBox(std::move(box));
  TFixedPages pages;
  // Ten units a millimetre: a drawing unit is 2.5 device units. Printable
  // 500 x 400 gives tiles of 200 x 160; 450 x 300 takes 3 x 2 pages.
  int printed = 0;
  const TTilePlan plan = PrintGraphic(doc, pages, {100, 200, 600, 600}, 450, 300, {1.0, 2, 4}, printed);
  EXPECT_EQ(plan.PageCount(), 6);
  EXPECT_EQ(plan.tileWidth, 200);
  EXPECT_EQ(plan.tileHeight, 160);
  EXPECT_EQ(printed, 3);
  const std::vector<std::string>& ops = pages.canvas.ops;
  EXPECT_EQ(std::count(ops.begin(), ops.end(), "newpage"), 2);
  // The box lies on tile 2 (200..400 across): (210 - 200) * 2.5 + 100 = 125.
  EXPECT_TRUE(Has(ops, "rect 125,225-225,275"));
  // Tile 2's crop mark at its top left: (200, 5) is 12.5 units below the
  // printable area's corner.
  EXPECT_TRUE(Has(ops, "polyline 100,213 100,200 113,200"));
  // Page 1 is left out: its crop mark would sit at the same place before
  // the first new page, so the first page shows tile 2.
  const auto firstNew = std::find(ops.begin(), ops.end(), "newpage");
  EXPECT_TRUE(std::find(ops.begin(), firstNew, "rect 125,225-225,275") != firstNew);
  // Tile 4 (second row, first column) is the last page: its bottom right
  // crop mark at (200, 320) lands at 600, 600.
  EXPECT_TRUE(Has(ops, "polyline 600,588 600,600 588,600"));
  EXPECT_FALSE(Has(ops, "finish"));
}

TEST(GraphPrinterTest, EnlargementDrawsLargerOnMorePages) {
  TGraphicDoc doc;
  TFixedPages pages;
  int printed = 0;
  const TTilePlan plan = PrintGraphic(doc, pages, {0, 0, 500, 400}, 450, 300, {2.0, 0, 0}, printed);
  // 5 device units a drawing unit: tiles of 100 x 80, 5 x 4 pages.
  EXPECT_EQ(plan.tileWidth, 100);
  EXPECT_EQ(plan.tileHeight, 80);
  EXPECT_EQ(printed, 20);
  EXPECT_EQ(std::count(pages.canvas.ops.begin(), pages.canvas.ops.end(), "newpage"), 19);
}

}  // namespace
