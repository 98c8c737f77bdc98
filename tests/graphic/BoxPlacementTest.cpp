// Where boxes may stand in the chart window, positions worked out by hand:
// moves kept inside the drawing area, a dropped box put beside the box it
// landed on (the nearer side that is free, a cluster's distance of 20
// apart) or refused, and a box whose text grew pushing the boxes after it
// along its band.
#include <gtest/gtest.h>

#include "graphic/BoxPlacement.h"
#include "graphic/GraphLayout.h"
#include "graphic/GraphicDoc.h"
#include "graphic/UserObjectText.h"
#include "print/FixedCanvas.h"
#include "tests/core/CaseName.h"
#include "tests/core/TestSupport.h"
#include "tests/graphic/GraphDocSupport.h"

namespace {

void Place(TGraphicElement& b, int left, int top, int width = 100, int height = 50) {
  b.Left = left;
  b.Top = top;
  b.Width = width;
  b.Height = height;
}

// --- inside the area --------------------------------------------------------------

struct TInsideCase {
  const char* name;
  TCanvasRect bounds;
  int dx, dy;
  int wantDx, wantDy;
};

const TInsideCase kInside[] = {
    {"inside stays", {10, 10, 60, 40}, 20, -5, 20, -5},
    {"stops at the left edge", {10, 10, 60, 40}, -30, 0, -10, 0},
    {"stops at the right edge", {10, 10, 60, 40}, 50, 0, 40, 0},
    {"stops at the top and the bottom", {10, 10, 60, 40}, 0, -20, 0, -10},
    {"stops at the bottom", {10, 10, 60, 40}, 0, 90, 0, 60},
    {"past the left edge goes no further out", {-20, 10, 30, 40}, -10, 0, 0, 0},
    {"past the left edge may come back", {-20, 10, 30, 40}, 5, 0, 5, 0},
};

class KeepInsideCase : public CoreTest, public ::testing::WithParamInterface<TInsideCase> {};

TEST_P(KeepInsideCase, TheMoveEndsInsideTheArea) {
  const TInsideCase& c = GetParam();
  int dx = c.dx, dy = c.dy;
  KeepInside(c.bounds, 100, 100, dx, dy);
  EXPECT_EQ(dx, c.wantDx);
  EXPECT_EQ(dy, c.wantDy);
}

INSTANTIATE_TEST_SUITE_P(Moves, KeepInsideCase, ::testing::ValuesIn(kInside), NameCases(&TInsideCase::name));

// --- dropped boxes ---------------------------------------------------------------------
// A at 0..100 and B (100 long) in the band at the top; the dropped box C
// (100 long) at the case's place; boxes 50 deep across the band.

struct TDropCase {
  const char* name;
  int orientation;
  int bAt;      // B's start along the band
  int dropAt;   // C's start along the band
  int across;   // C's place across the band (0: in the band of A and B)
  int length;   // of the area along the band
  int wantShift;
  bool refused;
};

const TDropCase kDrops[] = {
    {"clear of both stays", goTopDown, 250, 400, 0, 1000, 0, false},
    {"in another band stays", goTopDown, 250, 280, 200, 1000, 0, false},
    {"touching is not overlapping", goTopDown, 250, 350, 0, 1000, 0, false},
    // after B: 350 + 20 - 290 = 80; before it: 250 - 20 - 390 = -160
    {"over B nearer its right goes right of it", goTopDown, 250, 290, 0, 1000, 80, false},
    // before B: 250 - 20 - 300 = -70, and 130..230 is clear of A
    {"over B nearer its left goes left of it", goTopDown, 250, 200, 0, 1000, -70, false},
    // before B (-90) C meets A, before A it leaves the area: after B, 150
    {"between A and B without room goes past B", goTopDown, 200, 170, 0, 1000, 150, false},
    {"no room inside the area is refused", goTopDown, 200, 170, 0, 410, 0, true},
    {"left to right along y", goLeftRight, 250, 290, 0, 1000, 80, false},
    {"bottom up like top down", goBottomUp, 250, 290, 0, 1000, 80, false},
};

class DropCase : public CoreTest, public ::testing::WithParamInterface<TDropCase> {};

TEST_P(DropCase, ADroppedBoxStandsBesideItsNeighbour) {
  const TDropCase& c = GetParam();
  TGraphicDoc doc;
  doc.Settings.Orientation = c.orientation;
  doc.Metrics.PadX2 = doc.Metrics.PadY2 = 20;
  const bool alongX = c.orientation == goTopDown || c.orientation == goBottomUp;
  const auto put = [alongX](TGraphicElement& b, int along, int across) {
    if (alongX) Place(b, along, across);
    else Place(b, across, along, 50, 100);
  };
  put(AddPerson(doc, 1, "A"), 0, 0);
  put(AddPerson(doc, 2, "B"), c.bAt, 0);
  TGraphicElement& moved = AddPerson(doc, 3, "C");
  put(moved, c.dropAt, c.across);
  const int width = alongX ? c.length : 1000, height = alongX ? 1000 : c.length;
  const std::optional<int> shift = ClearingShift(doc, {&moved}, width, height);
  if (c.refused) {
    EXPECT_FALSE(shift.has_value());
    return;
  }
  ASSERT_TRUE(shift.has_value());
  EXPECT_EQ(*shift, c.wantShift);
}

INSTANTIATE_TEST_SUITE_P(Drops, DropCase, ::testing::ValuesIn(kDrops), NameCases(&TDropCase::name));

class BoxPlacement : public CoreTest {};

TEST_F(BoxPlacement, ADroppedSubtreeClearsEveryBoxItMeets) {
  TGraphicDoc doc;
  doc.Metrics.PadX2 = 20;
  TGraphicElement& a = AddPerson(doc, 1, "A");
  Place(a, 0, 0);
  TGraphicElement& parent = AddPerson(doc, 2, "P");
  Place(parent, 150, 200);
  TGraphicElement& child = AddPerson(doc, 3, "K");
  Place(child, 50, 0);  // over A
  TGraphicElement& other = AddPerson(doc, 4, "O");
  Place(other, 300, 200);
  // Moving P with its child: past A (100 + 20 - 50 = 70) P lands on O;
  // past O: 400 + 20 - 150 = 270. Before A the child leaves the area.
  EXPECT_EQ(ClearingShift(doc, {&parent, &child}, 1000, 1000), std::optional<int>(270));
}

// --- grown boxes -----------------------------------------------------------------------

TEST_F(BoxPlacement, AGrownBoxPushesTheBoxesAfterItAlongItsBandOnly) {
  TGraphicDoc doc;
  doc.Metrics.PadX2 = 20;
  TGraphicElement& a = AddPerson(doc, 1, "A");
  Place(a, 0, 0);
  TGraphicElement& b = AddPerson(doc, 2, "B");
  Place(b, 120, 0);
  TGraphicElement& c = AddPerson(doc, 3, "C");
  Place(c, 240, 0);
  TGraphicElement& far = AddPerson(doc, 4, "F");
  Place(far, 600, 0);
  TGraphicElement& below = AddPerson(doc, 5, "D");
  Place(below, 120, 200);
  a.Width = 150;
  MakeRoomForGrowth(doc, a, 100, 50);
  EXPECT_EQ(b.Left, 170);    // 150 + 20
  EXPECT_EQ(c.Left, 290);    // 170 + 100 + 20
  EXPECT_EQ(far.Left, 600);  // far enough already
  EXPECT_EQ(below.Left, 120);
  EXPECT_EQ(a.Left, 0);
}

TEST_F(BoxPlacement, AMainBoxGrownDownTakesItsPartnersAlong) {
  TGraphicDoc doc;
  doc.Metrics.PadX2 = 20;
  TGraphicElement& main = AddPerson(doc, 1, "M");
  Place(main, 0, 0);
  TGraphicElement& partner = AddPartner(doc, main, 2, "P");
  Place(partner, 0, 50);
  main.Height = 80;
  MakeRoomForGrowth(doc, main, 100, 50);
  EXPECT_EQ(partner.Top, 80);
  EXPECT_EQ(partner.Left, 0);
}

TEST_F(BoxPlacement, ABoxGrownAcrossItsBandMovesTheBandsBeyondItTogether) {
  TGraphicDoc doc;
  doc.Metrics.PadX2 = 20;
  doc.Metrics.GenerationDistance = 40;
  TGraphicElement& grown = AddPerson(doc, 1, "A");
  Place(grown, 0, 0);
  // In the same band, a cluster with its partner below its main box: it stays.
  TGraphicElement& beside = AddPerson(doc, 2, "B");
  Place(beside, 120, 0);
  TGraphicElement& partner = AddPartner(doc, beside, 3, "P");
  Place(partner, 120, 50);
  // The next band, 50 below the box, and a text object further on.
  TGraphicElement& under = AddPerson(doc, 4, "U");
  Place(under, 0, 100);
  TGraphicElement& far = AddPerson(doc, 5, "F");
  Place(far, 400, 100);
  auto text = std::make_unique<TUserObjectText>(&doc);
  text->Left = 0;
  text->Top = 300;
  TUserObject& object = doc.AddUserObject(std::move(text));

  // 30 more, into a gap of 50.
  grown.Height = 80;
  MakeRoomForGrowth(doc, grown, 100, 50);
  // The band keeps a generation's distance (40) from the box's new end (80).
  EXPECT_EQ(under.Top, 120);
  EXPECT_EQ(far.Top, 120);
  EXPECT_EQ(object.Top, 320);
  EXPECT_EQ(under.Left, 0);
  EXPECT_EQ(far.Left, 400);
  EXPECT_EQ(beside.Top, 0);
  EXPECT_EQ(partner.Top, 50);
  EXPECT_EQ(beside.Left, 120);

  // Growing where the gap is wide enough moves nothing.
  Place(under, 0, 200);
  Place(far, 400, 200);
  grown.Height = 90;
  MakeRoomForGrowth(doc, grown, 100, 80);
  EXPECT_EQ(under.Top, 200);
  EXPECT_EQ(far.Top, 200);
}

// Fixed metrics: 10 units a character, line height 29, PadY 14, PadX 10.
TEST_F(BoxPlacement, EditedTextMakesTheBoxGrowNeverShrink) {
  TFixedCanvas canvas;
  canvas.charWidth = 10;
  TGraphicDoc doc;
  TGraphOptions o;
  o.Foto = false;
  doc.TakeOptions(o, TGraphSettings{});
  doc.AttachCanvas(&canvas);
  TGraphicElement& box = AddPerson(doc, 1, "K");
  Place(box, 0, 0, 50, 71);
  TGraphicElement& next = AddPerson(doc, 2, "N");
  Place(next, 70, 0, 50, 71);
  box.Lines[2] = "Maximiliane";  // (11 + 2) x 10 + 2 x 10 = 150
  FitBoxToText(doc, box);
  EXPECT_EQ(box.Width, 150);
  EXPECT_EQ(box.Height, 71);
  EXPECT_EQ(box.PersonBlockWidth, 130);
  EXPECT_EQ(next.Left, 150 + doc.Metrics.PadX2);
  box.Lines[3] = "1901";  // a second line: 2 x 29 + 3 x 14 = 100 high
  box.Lines[2] = "M";
  FitBoxToText(doc, box);
  EXPECT_EQ(box.Width, 150);
  EXPECT_EQ(box.Height, 100);
}

}  // namespace
