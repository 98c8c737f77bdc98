// The document's own rules: the order of edges, moving a box with its
// cluster or its subtree, removing boxes (copies then find nothing instead
// of a freed box), the extent and the metrics on a fixed-metric canvas.
#include <gtest/gtest.h>

#include "print/FixedCanvas.h"
#include "tests/core/TestSupport.h"
#include "tests/graphic/GraphDocSupport.h"

namespace {

class GraphicDoc : public CoreTest {};

TEST_F(GraphicDoc, ChildEdgesFollowTheChildrensSortDatesAndFathersComeFirst) {
  TGraphicDoc doc;
  TGraphicElement& father = AddPerson(doc, 1, "Vater", 0);
  TGraphicElement& mother = AddPerson(doc, 2, "Mutter", 1);
  struct {
    int id;
    const char* date;
  } const children[] = {{3, "1990.01.01"}, {4, ""}, {5, "1985.06.01"}, {6, "1990.01.01"}};
  for (const auto& c : children) {
    TGraphicElement& child = AddPerson(doc, c.id, "Kind");
    child.SortDate = c.date;
    doc.AddEdge(mother, child, true);
    doc.AddEdge(father, child, false);
  }
  std::vector<int> order;
  for (const TEdge* e : father.ChildEdges) order.push_back(e->Child->Id);
  // An empty date first; equal dates in the order they came.
  EXPECT_EQ(order, (std::vector<int>{4, 5, 3, 6}));
  // The father's edge, made second with the flag clear, stands in front.
  EXPECT_EQ(doc.FindBox(3)->ParentEdges.front()->Parent, &father);
  EXPECT_EQ(doc.FindBox(3)->ParentEdges.back()->Parent, &mother);
}

TEST_F(GraphicDoc, ACopyFindsItsBoxByIdentifierAndNothingOnceThatBoxIsRemoved) {
  TGraphicDoc doc;
  TGraphicElement& child = AddPerson(doc, 9, "Kind");
  TGraphicElement& original = AddPerson(doc, 123, "Ahn");
  TGraphicElement& copy = AddPerson(doc, 123 + kCopyOffset, "Ahn");
  copy.IsCopy = true;
  copy.CopiedId = 123;
  Link(doc, original, child);
  Link(doc, copy, child);
  EXPECT_EQ(copy.PersonId(), 123);
  EXPECT_EQ(doc.FindBox(123), &original);
  EXPECT_EQ(copy.CopiedBox(), &original);
  EXPECT_EQ(original.CopiedBox(), nullptr);

  doc.RemoveFromDocument(&original);
  ASSERT_EQ(doc.BoxCount(), 2);
  EXPECT_EQ(copy.CopiedBox(), nullptr);
  EXPECT_EQ(doc.EdgeCount(), 1);
  EXPECT_EQ(child.ParentEdges.size(), 1u);
  EXPECT_EQ(child.ParentEdges[0]->Parent, &copy);
  EXPECT_EQ(doc.ClusterCount(), 2);
}

TEST_F(GraphicDoc, RemovingAMainBoxTakesItsPartnersARemovedPartnerLeavesTheOthers) {
  TGraphicDoc doc;
  TGraphicElement& man = AddPerson(doc, 1, "Mann");
  TGraphicElement& first = AddPartner(doc, man, 2, "Erste");
  TGraphicElement& second = AddPartner(doc, man, 3, "Zweite");
  TGraphicElement& child = AddPerson(doc, 4, "Kind");
  TGraphicElement& grandchild = AddPerson(doc, 5, "Enkel");
  Link(doc, second, child);
  Link(doc, child, grandchild);
  doc.GenerationList(0).push_back(man.Cluster);

  doc.RemoveFromDocument(&first);
  EXPECT_EQ(doc.BoxCount(), 4);
  EXPECT_EQ(man.Cluster->Partners, std::vector<TGraphicElement*>{&second});
  EXPECT_EQ(doc.EdgeCount(), 2);

  doc.RemoveFromDocument(&man);
  EXPECT_EQ(doc.BoxCount(), 2);
  EXPECT_EQ(doc.ClusterCount(), 2);
  EXPECT_TRUE(doc.GenerationList(0).empty());
  EXPECT_EQ(doc.EdgeCount(), 1);
  EXPECT_TRUE(child.ParentEdges.empty());
  EXPECT_EQ(grandchild.ParentEdges.size(), 1u);
}

TEST_F(GraphicDoc, BoxesMoveOnlyAcrossTheGenerationAxisWithTheirCluster) {
  struct {
    int orientation, dx, dy;
  } const cases[] = {{goTopDown, 7, 0}, {goBottomUp, 7, 0}, {goLeftRight, 0, 5}, {goRightLeft, 0, 5}};
  for (const auto& c : cases) {
    TGraphicDoc doc;
    doc.Settings.Orientation = c.orientation;
    TGraphicElement& man = AddPerson(doc, 1, "Mann");
    TGraphicElement& wife = AddPartner(doc, man, 2, "Frau");
    wife.Left = 100;
    wife.MoveBy(7, 5);
    EXPECT_EQ(man.Left, c.dx) << c.orientation;
    EXPECT_EQ(man.Top, c.dy) << c.orientation;
    EXPECT_EQ(wife.Left, 100 + c.dx) << c.orientation;
    EXPECT_EQ(man.Cluster->Left, c.dx) << c.orientation;
  }
}

TEST_F(GraphicDoc, MovingASubtreeMovesEachClusterOnceEvenWhenReachedTwice) {
  // An ancestors chart: the child, its parents, and one grandfather who is
  // the father of both parents (merged, Schwund 0).
  TGraphicDoc doc;
  doc.NotAncestorTree = false;
  TGraphicElement& child = AddPerson(doc, 1, "Kind");
  TGraphicElement& father = AddPerson(doc, 2, "Vater");
  TGraphicElement& mother = AddPerson(doc, 3, "Mutter", 1);
  TGraphicElement& grand = AddPerson(doc, 4, "Ahn");
  TGraphicElement& stranger = AddPerson(doc, 5, "Fremd");
  Link(doc, father, child);
  Link(doc, mother, child);
  Link(doc, grand, father);
  Link(doc, grand, mother);
  father.MoveTree(10, 99);
  EXPECT_EQ(child.Left, 0);
  EXPECT_EQ(father.Left, 10);
  EXPECT_EQ(mother.Left, 0);
  EXPECT_EQ(grand.Left, 10);
  child.MoveTree(5, 0);
  EXPECT_EQ(child.Left, 5);
  EXPECT_EQ(father.Left, 15);
  EXPECT_EQ(mother.Left, 5);
  EXPECT_EQ(grand.Left, 15);
  EXPECT_EQ(stranger.Left, 0);
  EXPECT_EQ(grand.Top, 0);
}

TEST_F(GraphicDoc, MetricsComeFromTheFontsOnTheCanvas) {
  // 9 pt is 32 units high on the fixed canvas, 12 pt 42; "A" is 10 wide.
  TFixedCanvas canvas;
  canvas.charWidth = 10;
  TGraphicDoc doc;
  doc.Font2.Size = 12;
  doc.Settings.GenerationPercent = 150;
  doc.AttachCanvas(&canvas);
  EXPECT_EQ(doc.Metrics.LineHeight2, 42);
  EXPECT_EQ(doc.Metrics.LineHeight1, 29);  // 0.9 x 32 = 28.8
  EXPECT_EQ(doc.Metrics.PadY, 14);
  EXPECT_EQ(doc.Metrics.PadY2, 28);
  EXPECT_EQ(doc.Metrics.PadX, 10);
  EXPECT_EQ(doc.Metrics.PadX2, 20);
  EXPECT_EQ(doc.Metrics.GenerationDistance, 168);  // 28 x 4 x 150 / 100
  EXPECT_EQ(doc.Metrics.ArrowSize, 28);
  // 5 pt: 17.6 units -> 18; 0.9 x 18 = 16.2 -> 16.
  doc.Font1.Size = 5;
  doc.AttachCanvas(&canvas);
  EXPECT_EQ(doc.Metrics.LineHeight1, 16);
  EXPECT_EQ(doc.Metrics.PadY, 8);
  // 7 pt: 24.7 -> 25 units; 0.9 x 25 = 22.5 goes to the even 22.
  doc.Font1.Size = 7;
  doc.AttachCanvas(&canvas);
  EXPECT_EQ(doc.Metrics.LineHeight1, 22);
  EXPECT_EQ(doc.Metrics.PadY, 11);
}

TEST_F(GraphicDoc, TheExtentCoversBoxesAndUserObjects) {
  TGraphicDoc doc;
  TGraphicElement& a = AddPerson(doc, 1, "A");
  a.Left = -10, a.Top = 5, a.Width = 30, a.Height = 40;
  TGraphicElement& b = AddPerson(doc, 2, "B");
  b.Left = 100, b.Top = -20, b.Width = 10, b.Height = 10;
  doc.ComputeExtent();
  EXPECT_EQ(doc.Extent, (TGraphExtent{-20, -10, 65, 120}));
  doc.ShiftAll(10, 20);
  EXPECT_EQ(a.Left, 0);
  EXPECT_EQ(b.Top, 0);
  EXPECT_EQ(a.Cluster->Left, 10);
  EXPECT_EQ(doc.Extent.Top, 0);
}

}  // namespace
