// The arrangement on the fixed-metric canvas, positions worked out by hand.
//
// Metrics: fonts of 9 pt are 32 units high, every character 10 wide. Line
// height 1 = 0.9 x 32 = 28.8 -> 29; PadY = 14, PadX = 10; double paddings
// 28 and 20; generation distance G = 28 x 4 = 112. Boxes show their first
// line only (the name): a one-letter name is (1 + 2) x 10 + 2 x 10 = 50 wide
// and 29 + 3 x 14 = 71 high. Neighbours in a band stand 20 apart.
// The title (header font, 9 pt): three lines 32 high at -96, -64 and -32,
// centred on the widest, "erstellt am 11.12.2026 mit Orvelin" (34 x 10).
#include <gtest/gtest.h>

#include "graphic/GraphLayout.h"
#include "graphic/UserObjectText.h"
#include "print/FixedCanvas.h"
#include "tests/core/RecordedRun.h"
#include "tests/core/TestSupport.h"
#include "tests/graphic/GraphDocSupport.h"

namespace {

struct TPos {
  int left, top;
  bool operator==(const TPos&) const = default;
};

void PrintTo(const TPos& p, std::ostream* os) { *os << "(" << p.left << "," << p.top << ")"; }

TPos At(const TGraphicElement& b) { return {b.Left, b.Top}; }

class GraphLayout : public CoreTest {
 protected:
  GraphLayout() {
    canvas.charWidth = 10;
    TGraphOptions o;
    o.Geburt = o.Tod = o.Ort = o.Nachname = false;
    o.geburtTodEineZeile = false;
    o.Foto = false;
    TGraphSettings s;
    s.Numbering = false;
    doc.TakeOptions(o, s);
  }
  void Ancestors(int orientation) {
    doc.Options.BaumArt = 1;
    doc.NotAncestorTree = false;
    doc.Options.Ehepartner = false;
    doc.Settings.Orientation = orientation;
  }
  std::vector<std::string> TitleTexts() {
    std::vector<std::string> texts;
    for (int i = 0; i < doc.UserObjectCount(); ++i)
      texts.push_back(dynamic_cast<TUserObjectText&>(doc.UserObject(i)).Text);
    return texts;
  }

  TFixedCanvas canvas;
  TGraphicDoc doc;
};

TEST_F(GraphLayout, AnEmptyChartGetsTheTitleAndTheMargin) {
  Ancestors(goTopDown);
  TGraphicElement& k = AddPerson(doc, 3, "K");
  k.Label = "K [3]";
  Arrange(doc, canvas);
  EXPECT_EQ(k.Width, 50);
  EXPECT_EQ(k.Height, 71);
  EXPECT_EQ(k.PersonBlockHeight, 29);
  EXPECT_EQ(k.PersonBlockWidth, 30);
  EXPECT_EQ(TitleTexts(), (std::vector<std::string>{"Vorfahren von", "K [3]", "erstellt am 11.12.2026 mit Orvelin"}));
  // The box moves to the margin (20, 20); the title then spans 0..340
  // across and -96..0 down, so everything moves again by (20, 116).
  EXPECT_EQ(At(k), (TPos{40, 136}));
  const TGenericElement& line1 = doc.UserObject(0);
  EXPECT_EQ(line1.Left, 20 + (340 - 130) / 2);
  EXPECT_EQ(line1.Top, 20);
  EXPECT_EQ(doc.UserObject(1).Left, 20 + (340 - 50) / 2);
  EXPECT_EQ(doc.UserObject(2).Top, 20 + 64);
  EXPECT_EQ(doc.Extent, (TGraphExtent{0, 0, 96 + 20 + 71 + 40, 340 + 40}));
  EXPECT_TRUE(doc.UserObject(0).Generated);

  // A second arrangement replaces the title instead of adding one.
  Arrange(doc, canvas);
  EXPECT_EQ(doc.UserObjectCount(), 3);
  EXPECT_EQ(At(k), (TPos{40, 136}));
}

struct TOrientationCase {
  int orientation;
  TPos father, mother, child;
};

// Before the margins: parents in generation -1 (father at 0, mother 70
// further across), the child centred under them at 35 across, 183 (71 +
// 112) along the generation axis on the side of its orientation. The
// margin moves the boxes to 20, 20; the title then stands at -96..0 above
// and 0..340 across, which adds (20, 116).
const TOrientationCase kOrientations[] = {
    {goTopDown, {40, 136}, {110, 136}, {75, 319}},
    {goLeftRight, {40, 136}, {40, 235}, {202, 186}},  // across: 71 + 28 apart; child at 162 + 20 + 20
    {goBottomUp, {40, 319}, {110, 319}, {75, 136}},
    {goRightLeft, {202, 136}, {202, 235}, {40, 186}},
};

class GraphOrientation : public GraphLayout, public ::testing::WithParamInterface<TOrientationCase> {};

TEST_P(GraphOrientation, ParentsStandInTheirBandAndTheChildIsCentredOnThem) {
  Ancestors(GetParam().orientation);
  TGraphicElement& k = AddPerson(doc, 3, "K");
  TGraphicElement& v = AddPerson(doc, 1, "V", 0);
  TGraphicElement& m = AddPerson(doc, 2, "M", 1);
  Link(doc, v, k);
  Link(doc, m, k);
  Arrange(doc, canvas);
  EXPECT_EQ(At(v), GetParam().father);
  EXPECT_EQ(At(m), GetParam().mother);
  EXPECT_EQ(At(k), GetParam().child);
  EXPECT_EQ(v.Cluster->Generation, -1);
  EXPECT_EQ(m.Cluster->IndexInGeneration, 2);
  EXPECT_EQ(k.Cluster->Generation, 0);
}

INSTANTIATE_TEST_SUITE_P(Ancestors, GraphOrientation, ::testing::ValuesIn(kOrientations),
                         [](const auto& info) { return "Orientation" + std::to_string(info.param.orientation); });

TEST_F(GraphLayout, AClusterLeftOfItsParentsPushesThemAndEveryoneAfterThem) {
  // K's father F has no parents, the mother V has GV and GM. Generation -2:
  // GV 0, GM 70; generation -1: F 0, V 70 (centre 95). V wants the middle
  // of its parents, 60: it stays and its parents move 35 to 35 and 105. K
  // is centred on F and V: (0 + 120) / 2 - 25 = 35. Down: -2 at 0, -1 at
  // 71 + 112 = 183, 0 at 366. The margins add (20, 20) and (20, 116).
  Ancestors(goTopDown);
  TGraphicElement& k = AddPerson(doc, 5, "K");
  TGraphicElement& f = AddPerson(doc, 1, "F", 0);
  TGraphicElement& v = AddPerson(doc, 2, "V", 1);
  TGraphicElement& gv = AddPerson(doc, 3, "G", 0);
  TGraphicElement& gm = AddPerson(doc, 4, "H", 1);
  Link(doc, f, k);
  Link(doc, v, k);
  Link(doc, gv, v);
  Link(doc, gm, v);
  Arrange(doc, canvas);
  EXPECT_EQ(At(gv), (TPos{75, 136}));
  EXPECT_EQ(At(gm), (TPos{145, 136}));
  EXPECT_EQ(At(f), (TPos{40, 319}));
  EXPECT_EQ(At(v), (TPos{110, 319}));
  EXPECT_EQ(At(k), (TPos{75, 502}));
}

TEST_F(GraphLayout, DescendantsHangFromThePartnerBoxAndTheClusterIsCentredOverThem) {
  // P with wife W: W's marriage block measures "ww " + "AA" = 50, so W is
  // 70 wide and P widened to match; the cluster is 70 x 142 with W below P.
  // Children A and B (generation 1) at 0 and 70, top 0; the cluster above
  // them at -(112 + 142) = -254, centred: (0 + 120) / 2 - 35 = 25 across.
  // Margins: (20, 20 + 254), then (20, 116) for the title.
  doc.Settings.Orientation = goTopDown;
  TGraphicElement& p = AddPerson(doc, 1, "P", 0);
  TGraphicElement& w = AddPartner(doc, p, 2, "W", 1);
  TGraphicElement& a = AddPerson(doc, 3, "A");
  TGraphicElement& b = AddPerson(doc, 4, "B");
  Link(doc, w, a);
  Link(doc, w, b);
  TRecordedRun run;
  Arrange(doc, canvas, run);
  EXPECT_EQ(w.MarriageBlockWidth, 50);
  EXPECT_EQ(w.Width, 70);
  EXPECT_EQ(p.Width, 70);
  EXPECT_EQ(p.Cluster->Height, 142);
  EXPECT_EQ(At(p), (TPos{65, 136}));
  EXPECT_EQ(At(w), (TPos{65, 207}));
  EXPECT_EQ(At(a), (TPos{40, 390}));
  EXPECT_EQ(At(b), (TPos{110, 390}));
  EXPECT_EQ(TitleTexts()[0], "Nachkommen von");
  EXPECT_EQ(run.steps.size(), 3u);  // one step per cluster numbered
}

TEST_F(GraphLayout, PartnersStandBesideOrBelowTheMainBoxByOrientation) {
  // Two partners 70 wide (their marriage block) and 71 high; P is 50 x 71.
  // Across the bands P and the first partner are made equally wide, along
  // them equally high (already so).
  struct {
    int orientation;
    TPos main, first, second;
    int width, height;
  } const cases[] = {
      {goTopDown, {0, 0}, {0, 71}, {80, 71}, 150, 142},
      {goBottomUp, {0, 71}, {0, 0}, {80, 0}, 150, 142},
      {goLeftRight, {0, 0}, {50, 0}, {50, 85}, 120, 156},  // 14 apart
      {goRightLeft, {70, 0}, {0, 0}, {0, 85}, 120, 156},
  };
  for (const auto& c : cases) {
    TGraphicDoc d;
    d.TakeOptions(doc.Options, doc.Settings);
    d.Settings.Orientation = c.orientation;
    TGraphicElement& p = AddPerson(d, 1, "P");
    TGraphicElement& w1 = AddPartner(d, p, 2, "W");
    TGraphicElement& w2 = AddPartner(d, p, 3, "X");
    Arrange(d, canvas);
    const int dx = p.Cluster->Left, dy = p.Cluster->Top;
    EXPECT_EQ((TPos{p.Left - dx, p.Top - dy}), c.main) << c.orientation;
    EXPECT_EQ((TPos{w1.Left - dx, w1.Top - dy}), c.first) << c.orientation;
    EXPECT_EQ((TPos{w2.Left - dx, w2.Top - dy}), c.second) << c.orientation;
    EXPECT_EQ(p.Cluster->Width, c.width) << c.orientation;
    EXPECT_EQ(p.Cluster->Height, c.height) << c.orientation;
  }
}

TEST_F(GraphLayout, APhotoAddsItsHeightAndAWidthOfTheSameProportion) {
  // 80 high, picture 40 x 30: 80 / (30 / 40) = 106.67 -> 106 wide.
  doc.Options.Foto = true;
  canvas.pictures = {{"/m/k.jpg", 40, 30}};
  TGraphicElement& k = AddPerson(doc, 1, "K");
  k.PhotoFile = "/m/k.jpg";
  Arrange(doc, canvas);
  EXPECT_EQ(k.PhotoHeight, 80);
  EXPECT_EQ(k.PhotoWidth, 106);
  EXPECT_EQ(k.Height, 29 + 80 + 42);
  EXPECT_EQ(k.Width, 106 + 20);
}

}  // namespace
