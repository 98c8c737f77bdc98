// Drawing the ancestor graphic on the fixed-metric canvas: fill colours and
// the four border kinds, copy boxes with their marks (also after the copied
// box was deleted), text lines and photos inside the box, the seven line
// styles with arrows and knees, partner connectors, and the clip. Every
// expected coordinate is worked out by hand from the sizes set here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>

#include "core/Host.h"
#include "graphic/GraphPainter.h"
#include "graphic/GraphicDoc.h"
#include "print/FixedCanvas.h"
#include "tests/core/CaseName.h"

namespace {

// The fixed canvas, also recording pens and brushes.
class TRecordingCanvas : public TFixedCanvas {
 public:
  void SetPen(const TCanvasPen& pen) override {
    TFixedCanvas::SetPen(pen);
    ops.push_back("pen " + std::to_string(pen.color) + " " + std::to_string(pen.width) +
                  (pen.style == TPenStyle::Dot ? " dot" : ""));
  }
  void SetBrush(const TCanvasBrush& brush) override {
    TFixedCanvas::SetBrush(brush);
    ops.push_back("brush " + std::to_string(brush.color));
  }
  // The calls that draw, without the pens and brushes.
  std::vector<std::string> Shapes() const {
    std::vector<std::string> out;
    for (const std::string& op : ops)
      if (op.rfind("pen ", 0) != 0 && op.rfind("brush ", 0) != 0) out.push_back(op);
    return out;
  }
  bool Has(const std::string& op) const { return std::find(ops.begin(), ops.end(), op) != ops.end(); }
  // The pen set last before the first call op.
  std::string PenBefore(const std::string& op) const {
    std::string pen;
    for (const std::string& o : ops) {
      if (o == op) return pen;
      if (o.rfind("pen ", 0) == 0) pen = o;
    }
    return "(not drawn)";
  }
};

constexpr TCanvasRect kAll{-10000, -10000, 10000, 10000};

class GraphPainterTest : public testing::Test {
 protected:
  GraphPainterTest() {
    doc.Metrics.PadX = 4;
    doc.Metrics.PadY = 3;
    doc.Metrics.LineHeight1 = 20;
    doc.Metrics.LineHeight2 = 25;
    doc.Metrics.GenerationDistance = 40;
    doc.Metrics.ArrowSize = 8;
    doc.Settings.ColorMale = 111;
    doc.Settings.ColorFemale = 222;
    doc.Settings.ColorUnknown = 333;
    doc.Settings.BorderStyle = gbLine;
    doc.Options.backgroundColor = 444;
    doc.Options.LineAussehen = glSquare;
    SetHost(&host);
  }
  ~GraphPainterTest() override { SetHost(nullptr); }

  // A main box with its own cluster.
  TGraphicElement& Box(int id, int left, int top, int width, int height, int sex = 0) {
    auto box = std::make_unique<TGraphicElement>();
    box->Id = id;
    box->Left = left, box->Top = top, box->Width = width, box->Height = height;
    box->Sex = sex;
    TGraphicElement& b = doc.AddBox(std::move(box));
    TGraphicCluster& c = doc.AddCluster(std::make_unique<TGraphicCluster>());
    c.MainBox = &b;
    b.Cluster = &c;
    return b;
  }
  // A partner box in the cluster of main.
  TGraphicElement& Partner(TGraphicElement& main, int id, int left, int top, int width, int height) {
    auto box = std::make_unique<TGraphicElement>();
    box->Id = id;
    box->Left = left, box->Top = top, box->Width = width, box->Height = height;
    TGraphicElement& b = doc.AddBox(std::move(box));
    main.Cluster->Partners.push_back(&b);
    b.Cluster = main.Cluster;
    return b;
  }

  std::vector<std::string> Draw(const TCanvasRect& clip = kAll) {
    canvas.ops.clear();
    TGraphPainter(doc, canvas).Draw(clip);
    return canvas.Shapes();
  }

  TGraphicDoc doc;
  TRecordingCanvas canvas;
  TPlainHost host;
};

// --- boxes ---------------------------------------------------------------------------

struct BorderCase {
  const char* name;
  int border;
  int orientation;
  std::vector<std::string> shapes;
};

class BorderTest : public GraphPainterTest, public testing::WithParamInterface<BorderCase> {};

TEST_P(BorderTest, BoxIsFilledAndFramedByItsBorderKind) {
  const BorderCase& c = GetParam();
  doc.Settings.BorderStyle = c.border;
  doc.Settings.Orientation = c.orientation;
  Box(1, 10, 10, 50, 30);
  EXPECT_EQ(Draw(), c.shapes);
  // The fill is the men's colour, outlined in it.
  EXPECT_EQ(canvas.PenBefore("rect 10,10-60,40"), "pen 111 1");
  if (c.border == gb3D) {
    // Right and bottom black, left and top in the light edge grey.
    EXPECT_EQ(canvas.PenBefore("polyline 59,10 59,39 10,39"), "pen 0 1");
    EXPECT_EQ(canvas.PenBefore("polyline 10,39 10,10 59,10"), "pen 15132390 1");
  }
  if (c.border == gbShadow) {
    EXPECT_EQ(canvas.PenBefore(c.shapes[0]), "pen 7829367 1");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Borders, BorderTest,
    testing::Values(
        // "Ohne": the fill only, no black outline.
        BorderCase{"None", gbNone, goTopDown, {"rect 10,10-60,40"}},
        BorderCase{"Line",
                   gbLine,
                   goTopDown,
                   {"rect 10,10-60,40", "polyline 59,10 59,39 10,39", "polyline 10,39 10,10 59,10"}},
        BorderCase{"ThreeD",
                   gb3D,
                   goTopDown,
                   {"rect 10,10-60,40", "polyline 59,10 59,39 10,39", "polyline 10,39 10,10 59,10"}},
        // The shadow falls by PadX (4) to the lower right, upper right or upper left.
        BorderCase{
            "ShadowTopDown",
            gbShadow,
            goTopDown,
            {"rect 14,14-64,44", "rect 10,10-60,40", "polyline 59,10 59,39 10,39", "polyline 10,39 10,10 59,10"}},
        BorderCase{
            "ShadowLeftRight",
            gbShadow,
            goLeftRight,
            {"rect 14,14-64,44", "rect 10,10-60,40", "polyline 59,10 59,39 10,39", "polyline 10,39 10,10 59,10"}},
        BorderCase{"ShadowBottomUp",
                   gbShadow,
                   goBottomUp,
                   {"rect 14,6-64,36", "rect 10,10-60,40", "polyline 59,10 59,39 10,39", "polyline 10,39 10,10 59,10"}},
        BorderCase{"ShadowRightLeft",
                   gbShadow,
                   goRightLeft,
                   {"rect 6,6-56,36", "rect 10,10-60,40", "polyline 59,10 59,39 10,39", "polyline 10,39 10,10 59,10"}}),
    NameCases(&BorderCase::name));

TEST_F(GraphPainterTest, FillColourFollowsTheSex) {
  doc.Settings.BorderStyle = gbNone;
  Box(1, 0, 0, 10, 10, 0);
  Box(2, 20, 0, 10, 10, 1);
  Box(3, 40, 0, 10, 10, 2);
  Box(4, 60, 0, 10, 10, 7);
  Draw();
  EXPECT_EQ(canvas.PenBefore("rect 0,0-10,10"), "pen 111 1");
  EXPECT_EQ(canvas.PenBefore("rect 20,0-30,10"), "pen 222 1");
  EXPECT_EQ(canvas.PenBefore("rect 40,0-50,10"), "pen 333 1");
  EXPECT_EQ(canvas.PenBefore("rect 60,0-70,10"), "pen 333 1");
}

TEST_F(GraphPainterTest, CopyBoxIsTransparentDottedAndPointsAtTheFirstBox) {
  Box(5, 300, 0, 50, 40);
  TGraphicElement& copy = Box(5 + kCopyOffset, 100, 0, 50, 40);
  copy.IsCopy = true;
  copy.CopiedId = 5;
  Draw();
  // Background colour as fill, a dotted black border.
  EXPECT_EQ(canvas.PenBefore("rect 100,0-150,40"), "pen 444 1");
  EXPECT_EQ(canvas.PenBefore("polyline 149,0 149,39 100,39"), "pen 0 1 dot");
  // The grey circle of radius 8 at (left + 9, bottom - 9) = (109, 31), and
  // the arrow towards the copied box's centre (325, 20): dx 225, dy -20,
  // angle -0.0887; points at distance 7 at -0.0887 + 120°, -0.0887, -0.0887 - 120°.
  EXPECT_TRUE(canvas.Has("ellipse 101,23-117,39"));
  EXPECT_EQ(canvas.PenBefore("ellipse 101,23-117,39"), "pen 12303291 1");
  EXPECT_TRUE(canvas.Has("polygon 109,31 106,37 116,30 105,25"));
}

TEST_F(GraphPainterTest, CopyOfADeletedBoxDrawsNoArrow) {
  TGraphicElement& first = Box(5, 300, 0, 50, 40);
  TGraphicElement& copy = Box(5 + kCopyOffset, 100, 0, 50, 40);
  copy.IsCopy = true;
  copy.CopiedId = 5;
  doc.RemoveFromDocument(&first);
  ASSERT_EQ(doc.BoxCount(), 1);
  const std::vector<std::string> shapes = Draw();
  // Still marked as a copy, but with nothing to point at.
  EXPECT_TRUE(canvas.Has("ellipse 101,23-117,39"));
  EXPECT_TRUE(
      std::none_of(shapes.begin(), shapes.end(), [](const std::string& s) { return s.rfind("polygon", 0) == 0; }));
}

TEST_F(GraphPainterTest, CopyMarksFollowTheirOptions) {
  doc.Options.SchwundDrawTransparent = false;
  doc.Options.SchwundMarkierung = false;
  doc.Options.SchwundPfeil = false;
  Box(5, 300, 0, 50, 40, 1);
  TGraphicElement& copy = Box(5 + kCopyOffset, 100, 0, 50, 40, 1);
  copy.IsCopy = true;
  copy.CopiedId = 5;
  const std::vector<std::string> shapes = Draw();
  EXPECT_EQ(canvas.PenBefore("rect 100,0-150,40"), "pen 222 1");
  EXPECT_EQ(canvas.PenBefore("polyline 149,0 149,39 100,39"), "pen 0 1");
  EXPECT_TRUE(std::none_of(shapes.begin(), shapes.end(), [](const std::string& s) {
    return s.rfind("ellipse", 0) == 0 || s.rfind("polygon", 0) == 0;
  }));
}

TEST_F(GraphPainterTest, LinesAreCentredAndStackedThenThePhoto) {
  doc.Settings.BorderStyle = gbNone;
  doc.Options.Foto = true;
  canvas.pictures.push_back({"a.png", 200, 100});
  TGraphicElement& b = Box(1, 10, 10, 100, 90);
  b.Lines[2] = "Anna";  // 9 pt on the fixed canvas: 32 high, 16 a character
  b.Lines[3] = "";
  b.Lines[4] = "Nr. 1";
  b.PersonBlockHeight = 40;
  b.PhotoFile = "a.png";
  b.PhotoWidth = 20;
  b.PhotoHeight = 10;
  Draw();
  // Centre x 60; the first line at top + PadY = 13, the next 20 lower (the
  // empty line takes no room).
  EXPECT_TRUE(canvas.Has("text 28,13 Anna"));
  EXPECT_TRUE(canvas.Has("text 20,33 Nr. 1"));
  // Inner area 14..106 (92 wide); photo at 14 + (92 - 20) / 2 = 50, at
  // 13 + PadY + 40 = 56, then framed.
  EXPECT_TRUE(canvas.Has("picture 50,56-70,66 a.png"));
  EXPECT_TRUE(canvas.Has("polyline 69,56 69,65 50,65"));
  EXPECT_TRUE(host.status.empty());
}

TEST_F(GraphPainterTest, MarriageLinesOnlyInPartnerBoxesAndPhotoLastButInBottomUpCharts) {
  doc.Settings.BorderStyle = gbNone;
  doc.Options.Foto = true;
  canvas.pictures.push_back({"p.png", 20, 10});
  TGraphicElement& main = Box(1, 0, 0, 100, 40);
  main.Lines[0] = "oo 1900";  // a main box shows no marriage lines
  TGraphicElement& partner = Partner(main, 2, 0, 40, 100, 120);
  partner.Lines[0] = "oo 1900";
  partner.Lines[2] = "Bert";
  partner.MarriageBlockHeight = 20;
  partner.PersonBlockHeight = 20;
  partner.PhotoFile = "p.png";
  partner.PhotoWidth = 20;
  partner.PhotoHeight = 10;
  Draw();
  EXPECT_FALSE(canvas.Has("text -6,3 oo 1900"));
  // Top down: marriage at 43, person lines after the marriage block at 63,
  // photo at 63 + 3 + 20 = 86.
  EXPECT_TRUE(canvas.Has("text -6,43 oo 1900"));
  EXPECT_TRUE(canvas.Has("text 18,63 Bert"));
  EXPECT_TRUE(canvas.Has("picture 40,86-60,96 p.png"));

  // Bottom up: person lines first at 43, photo at 43 + 3 + 20 = 66, the
  // marriage lines after the photo at 76.
  doc.Settings.Orientation = goBottomUp;
  Draw();
  EXPECT_TRUE(canvas.Has("text 18,43 Bert"));
  EXPECT_TRUE(canvas.Has("picture 40,66-60,76 p.png"));
  EXPECT_TRUE(canvas.Has("text -6,76 oo 1900"));
}

TEST_F(GraphPainterTest, TextTooSmallOnTheDeviceIsLeftOutBoxesStay) {
  doc.Settings.BorderStyle = gbNone;
  TGraphicElement& b = Box(1, 10, 10, 100, 90);
  b.Lines[2] = "Anna";
  // Line height 20: at 0.1 device units a unit 2 high, under the legible 3.
  for (const auto& [scale, shown] : {std::pair{0.1, false}, std::pair{0.15, true}, std::pair{1.0, true}}) {
    canvas.ops.clear();
    TGraphPainter(doc, canvas, scale).Draw(kAll);
    EXPECT_TRUE(canvas.Has("rect 10,10-110,100")) << scale;
    EXPECT_EQ(canvas.Has("text 28,13 Anna"), shown) << scale;
  }
}

TEST_F(GraphPainterTest, PhotoThatCannotBeDrawnIsDroppedAndReported) {
  doc.Options.Foto = true;
  TGraphicElement& b = Box(1, 0, 0, 100, 90);
  b.PhotoFile = "/nirgends/fehlt.jpg";
  b.PhotoWidth = 20;
  b.PhotoHeight = 10;
  Draw();
  EXPECT_EQ(host.status, "Bild \"/nirgends/fehlt.jpg\" kann nicht geladen werden.");
  EXPECT_TRUE(b.PhotoFile.empty());
  // Not tried again.
  host.status.clear();
  Draw();
  EXPECT_TRUE(host.status.empty());
}

TEST_F(GraphPainterTest, BoxesOutsideTheClipAreNotDrawn) {
  Box(1, 0, 0, 50, 30);
  Box(2, 500, 0, 50, 30);
  Draw({400, 0, 600, 100});
  EXPECT_FALSE(canvas.Has("rect 0,0-50,30"));
  EXPECT_TRUE(canvas.Has("rect 500,0-550,30"));
  // A box within PadX of the clip is still drawn (its shadow may reach in).
  Draw({53, 0, 100, 100});
  EXPECT_TRUE(canvas.Has("rect 0,0-50,30"));
}

// --- edges ---------------------------------------------------------------------------

struct EdgeCase {
  const char* what;
  int style;
  bool ancestors;
  std::vector<std::string> edgeShapes;  // after the two boxes
};

class EdgeTest : public GraphPainterTest, public testing::WithParamInterface<EdgeCase> {};

TEST_P(EdgeTest, ParentChildLine) {
  const EdgeCase& c = GetParam();
  doc.Settings.BorderStyle = gbNone;
  doc.Options.LineAussehen = c.style;
  doc.NotAncestorTree = !c.ancestors;
  // Parent centre bottom S = (20, 20), child centre top E = (80, 80); G = 40:
  // the knee at 20 + 20 = 40 (ancestors) or 80 - 20 = 60 (descendants).
  TGraphicElement& parent = Box(1, 0, 0, 40, 20);
  TGraphicElement& child = Box(2, 60, 80, 40, 20);
  doc.AddEdge(parent, child, true);
  std::vector<std::string> shapes = Draw();
  ASSERT_GE(shapes.size(), 2u);
  shapes.erase(shapes.begin(), shapes.begin() + 2);
  EXPECT_EQ(shapes, c.edgeShapes) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Styles, EdgeTest,
    testing::Values(EdgeCase{"slanted: knees 10 closer", glSlanted, true, {"polyline 20,20 30,40 70,40 80,80"}},
                    // Arrow size 8: base 4 back, 2 either side.
                    EdgeCase{"slanted with arrow",
                             glSlantedArrow,
                             true,
                             {"polyline 20,20 30,40 70,40 80,80", "polygon 80,80 78,76 82,76"}},
                    EdgeCase{"square", glSquare, true, {"polyline 20,20 20,40 80,40 80,80"}},
                    EdgeCase{"square, descendants", glSquare, false, {"polyline 20,20 20,60 80,60 80,80"}},
                    EdgeCase{"square with arrow",
                             glSquareArrow,
                             false,
                             {"polyline 20,20 20,60 80,60 80,80", "polygon 80,80 78,76 82,76"}},
                    EdgeCase{"no lines", glNoLines, true, {}}),
    NameCases(&EdgeCase::what));

TEST_F(GraphPainterTest, TheKneeStaysBetweenAGrownParentAndItsChild) {
  doc.Settings.BorderStyle = gbNone;
  doc.Options.LineAussehen = glSquare;
  // The parent grew to 70 high, 10 short of the child's top (80): the knee
  // half a generation (20) past either box would run through a box's text.
  for (const bool ancestors : {true, false}) {
    doc.ClearBoxes();
    doc.NotAncestorTree = !ancestors;
    TGraphicElement& parent = Box(1, 0, 0, 40, 70);
    TGraphicElement& child = Box(2, 60, 80, 40, 20);
    doc.AddEdge(parent, child, true);
    std::vector<std::string> shapes = Draw();
    ASSERT_GE(shapes.size(), 2u);
    shapes.erase(shapes.begin(), shapes.begin() + 2);
    EXPECT_EQ(shapes, (std::vector<std::string>{"polyline 20,70 20,75 80,75 80,80"})) << ancestors;
  }
}

TEST_F(GraphPainterTest, RoundedLinesBendWithQuarterArcs) {
  doc.Settings.BorderStyle = gbNone;
  doc.Options.LineAussehen = glRoundedArrow;
  doc.NotAncestorTree = false;
  TGraphicElement& parent = Box(1, 0, 0, 40, 20);
  TGraphicElement& child = Box(2, 60, 80, 40, 20);
  doc.AddEdge(parent, child, true);
  std::vector<std::string> shapes = Draw();
  ASSERT_EQ(shapes.size(), 4u);
  // Radius G / 4 = 10: from S straight down to 20,30, a quarter arc to
  // 30,40, along the knee to 70,40, an arc to 80,50, down to E.
  const std::string& line = shapes[2];
  EXPECT_EQ(line.rfind("polyline 20,20 20,30 ", 0), 0u) << line;
  EXPECT_NE(line.find(" 30,40 70,40 "), std::string::npos) << line;
  EXPECT_NE(line.find(" 80,50 80,80"), std::string::npos) << line;
  // A point of the first arc lies on the circle of radius 10 around (30, 30)
  // (at 60°: 30 - 5, 30 + 8.66).
  EXPECT_NE(line.find(" 25,39 "), std::string::npos) << line;
  EXPECT_EQ(shapes[3], "polygon 80,80 78,76 82,76");
}

TEST_F(GraphPainterTest, EdgeToAPartnerBoxKneesBeforeItsClusterWithoutArrow) {
  doc.Settings.BorderStyle = gbNone;
  doc.Options.LineAussehen = glSquareArrow;
  TGraphicElement& parent = Box(1, 0, 0, 40, 20);
  TGraphicElement& main = Box(2, 60, 80, 40, 20);
  TGraphicElement& partner = Partner(main, 3, 60, 100, 40, 20);
  doc.AddEdge(parent, partner, true);
  std::vector<std::string> shapes = Draw();
  // Knee G / 4 = 10 before the cluster's top (80); no arrow at a partner.
  shapes.erase(shapes.begin(), shapes.begin() + 3);
  EXPECT_EQ(shapes, (std::vector<std::string>{"polyline 20,20 20,70 80,70 80,100"}));
}

TEST_F(GraphPainterTest, LeftToRightEdgeRunsAcross) {
  doc.Settings.BorderStyle = gbNone;
  doc.Settings.Orientation = goLeftRight;
  doc.Options.LineAussehen = glSquareArrow;
  doc.NotAncestorTree = false;
  // S = parent's right centre (40, 10), E = child's left centre (80, 70),
  // knee at x = 40 + 20.
  TGraphicElement& parent = Box(1, 0, 0, 40, 20);
  TGraphicElement& child = Box(2, 80, 60, 40, 20);
  doc.AddEdge(parent, child, true);
  std::vector<std::string> shapes = Draw();
  shapes.erase(shapes.begin(), shapes.begin() + 2);
  EXPECT_EQ(shapes, (std::vector<std::string>{"polyline 40,10 60,10 60,70 80,70", "polygon 80,70 76,68 76,72"}));
}

TEST_F(GraphPainterTest, EdgeOutsideTheClipIsSkipped) {
  TGraphicElement& parent = Box(1, 0, 0, 40, 20);
  TGraphicElement& child = Box(2, 60, 80, 40, 20);
  doc.AddEdge(parent, child, true);
  Draw({500, 500, 600, 600});
  EXPECT_TRUE(canvas.Shapes().empty());
}

// --- partner connectors ------------------------------------------------------------------

TEST_F(GraphPainterTest, SecondPartnerIsConnectedFromTheMainBox) {
  doc.Settings.BorderStyle = gbNone;
  TGraphicElement& main = Box(1, 0, 0, 40, 20);
  Partner(main, 2, 0, 20, 40, 20);
  Partner(main, 3, 50, 20, 40, 20);
  std::vector<std::string> shapes = Draw();
  // From the main box's right edge G / 4 = 10 above its bottom, along to the
  // second partner's centre x (70), down to the partner row; pen width 2.
  ASSERT_EQ(shapes.size(), 4u);
  EXPECT_EQ(shapes[3], "polyline 40,10 70,10 70,20");
  EXPECT_EQ(canvas.PenBefore(shapes[3]), "pen 0 2");
}

TEST_F(GraphPainterTest, WithoutLinesPartnersAreStillConnectedWithARoundedCorner) {
  doc.Settings.BorderStyle = gbNone;
  doc.Options.LineAussehen = glNoLines;
  TGraphicElement& main = Box(1, 0, 0, 40, 20);
  TGraphicElement& first = Partner(main, 2, 0, 20, 40, 20);
  Partner(main, 3, 50, 20, 40, 20);
  TGraphicElement& child = Box(4, 0, 100, 40, 20);
  doc.AddEdge(first, child, true);
  std::vector<std::string> shapes = Draw();
  ASSERT_EQ(shapes.size(), 5u);  // four boxes, one connector, no edge
  const std::string& connector = shapes[4];
  EXPECT_EQ(connector.rfind("polyline 40,10 60,10 ", 0), 0u) << connector;
  EXPECT_NE(connector.find(" 70,20"), std::string::npos) << connector;
  EXPECT_GT(std::count(connector.begin(), connector.end(), ' '), 4) << connector;
}

// --- background and crop marks ---------------------------------------------------------

TEST_F(GraphPainterTest, BackgroundTiledStretchedOrKeptInProportion) {
  doc.Extent = {0, 0, 100, 250};  // top, left, height, width
  doc.BackgroundFile = "bg.png";
  doc.Background = {true, 100, 50};
  canvas.pictures.push_back({"bg.png", 100, 50});
  Draw();
  EXPECT_EQ(canvas.Shapes(), (std::vector<std::string>{"picture 0,0-250,100 bg.png"}));
  doc.BackgroundKeepProportions = true;
  Draw();
  // 250 wide gives 125 high: too high; 100 high gives 200 wide, centred at 25.
  EXPECT_EQ(canvas.Shapes(), (std::vector<std::string>{"picture 25,0-225,100 bg.png"}));
  doc.BackgroundTile = true;
  // Only the copies that meet the clip.
  Draw({0, 0, 150, 40});
  EXPECT_EQ(canvas.Shapes(), (std::vector<std::string>{"picture 0,0-100,50 bg.png", "picture 100,0-200,50 bg.png"}));
  Draw();
  EXPECT_EQ(canvas.Shapes().size(), 6u);  // 3 across, 2 down
}

// A picture of one pixel tiled over the largest area: only the copies near
// the clip are looked at, else this would not end.
TEST_F(GraphPainterTest, ATinyTileOnAHugeAreaDrawsOnlyTheCopiesInTheClip) {
  doc.Extent = {0, 0, 4000000, 4000000};
  doc.BackgroundFile = "punkt.png";
  doc.Background = {true, 1, 1};
  doc.BackgroundTile = true;
  canvas.pictures.push_back({"punkt.png", 1, 1});
  Draw({3000000, 2000000, 3000003, 2000002});
  const std::vector<std::string> shapes = canvas.Shapes();
  ASSERT_GE(shapes.size(), 6u);   // 3 x 2 inside
  ASSERT_LE(shapes.size(), 20u);  // 5 x 4 with the copies touching its edges
  for (const std::string& s : shapes) {
    int x = 0, y = 0;
    ASSERT_EQ(std::sscanf(s.c_str(), "picture %d,%d", &x, &y), 2) << s;
    EXPECT_TRUE(x >= 2999999 && x <= 3000003 && y >= 1999999 && y <= 2000002) << s;
  }
  EXPECT_NE(std::find(shapes.begin(), shapes.end(), "picture 3000001,2000001-3000002,2000002 punkt.png"),
            shapes.end());
}

TEST_F(GraphPainterTest, CropMarksAtTheFourCorners) {
  TGraphPainter(doc, canvas).DrawCropMarks({0, 0, 100, 50});
  EXPECT_EQ(canvas.Shapes(), (std::vector<std::string>{"polyline 0,5 0,0 5,0", "polyline 95,0 100,0 100,5",
                                                       "polyline 100,45 100,50 95,50", "polyline 5,50 0,50 0,45"}));
}

}  // namespace
