// Undo and redo of the chart window's changes: each kind of change undone
// gives the ".ovg" bytes of before back exactly, redone those of after;
// what the file does not hold (options, title marks) comes back too; a
// hundred steps are kept; a change that changed nothing leaves no step.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "graphic/GraphFile.h"
#include "graphic/GraphUndo.h"
#include "graphic/UserObjectImage.h"
#include "graphic/UserObjectText.h"
#include "tests/core/CaseName.h"
#include "tests/core/TestSupport.h"
#include "tests/graphic/GraphDocSupport.h"

namespace {

struct TChangeCase {
  const char* name;
  std::function<void(TGraphicDoc&)> change;
};

TGraphicElement& BoxOf(TGraphicDoc& doc, int id) {
  TGraphicElement* box = doc.FindBox(id);
  if (!box) throw std::runtime_error("no box " + std::to_string(id));
  return *box;
}

TUserObject& ObjectOf(TGraphicDoc& doc, bool picture) {
  for (int i = 0; i < doc.UserObjectCount(); ++i)
    if ((dynamic_cast<TUserObjectImage*>(&doc.UserObject(i)) != nullptr) == picture) return doc.UserObject(i);
  throw std::runtime_error("no such object");
}

const TChangeCase kChanges[] = {
    // The sample stands left to right: boxes move up and down.
    {"move a box", [](TGraphicDoc& d) { BoxOf(d, 3).MoveBy(0, 40); }},
    {"move a subtree", [](TGraphicDoc& d) { BoxOf(d, 3).MoveTree(0, -25); }},
    {"add a text object",
     [](TGraphicDoc& d) {
       auto t = std::make_unique<TUserObjectText>();
       t->Text = "Familientreffen";
       t->Left = 300;
       d.AddUserObject(std::move(t));
     }},
    {"edit a text object", [](TGraphicDoc& d) { static_cast<TUserObjectText&>(ObjectOf(d, false)).Text = "Neu"; }},
    {"move a text object", [](TGraphicDoc& d) { ObjectOf(d, false).MoveBy(17, 9); }},
    {"edit a picture object",
     [](TGraphicDoc& d) {
       auto& p = static_cast<TUserObjectImage&>(ObjectOf(d, true));
       p.Scale = 2;
       p.FileName = "/home/anna/Medien/Stall.png";
     }},
    {"delete a picture object", [](TGraphicDoc& d) { d.DeleteUserObject(&ObjectOf(d, true)); }},
    {"box text", [](TGraphicDoc& d) { BoxOf(d, 4).Lines[2] = "Oda Strasse-Meier"; }},
    {"delete a partner box", [](TGraphicDoc& d) { d.RemoveFromDocument(&BoxOf(d, 4)); }},
    {"delete a main box", [](TGraphicDoc& d) { d.RemoveFromDocument(&BoxOf(d, 3)); }},
    {"background",
     [](TGraphicDoc& d) {
       d.BackgroundFile = "/home/anna/Medien/Himmel.jpg";
       d.BackgroundTile = false;
       d.BackgroundKeepProportions = true;
     }},
    {"options",
     [](TGraphicDoc& d) {
       d.Options.LineAussehen = 2;
       d.Options.FotoHoehe = 120;
       d.Settings.BorderStyle = gbShadow;
       d.Settings.Orientation = goTopDown;
     }},
    {"drawing area", [](TGraphicDoc& d) { d.Extent.Width = 704; }},
};

class GraphUndoChange : public CoreTest, public ::testing::WithParamInterface<TChangeCase> {};

TEST_P(GraphUndoChange, UndoGivesTheFileOfBeforeAndRedoTheFileOfAfter) {
  TGraphicDoc doc;
  FillSampleDocument(doc);
  TGraphUndo undo;
  const std::string before = WriteOvg(doc);
  undo.Record(doc);
  GetParam().change(doc);
  ASSERT_TRUE(undo.KeepIfChanged(doc));
  const std::string after = WriteOvg(doc);
  ASSERT_NE(before, after);

  ASSERT_TRUE(undo.Undo(doc));
  EXPECT_EQ(WriteOvg(doc), before);
  EXPECT_FALSE(undo.CanUndo());
  ASSERT_TRUE(undo.Redo(doc));
  EXPECT_EQ(WriteOvg(doc), after);
  EXPECT_FALSE(undo.CanRedo());
  ASSERT_TRUE(undo.Undo(doc));
  EXPECT_EQ(WriteOvg(doc), before);
}

INSTANTIATE_TEST_SUITE_P(EachKind, GraphUndoChange, ::testing::ValuesIn(kChanges), NameCases(&TChangeCase::name));

class GraphUndo : public CoreTest {};

TEST_F(GraphUndo, AChangeThatChangedNothingLeavesNoStep) {
  TGraphicDoc doc;
  FillSampleDocument(doc);
  TGraphUndo undo;
  undo.Record(doc);
  BoxOf(doc, 3).MoveBy(0, 0);
  EXPECT_FALSE(undo.KeepIfChanged(doc));
  EXPECT_FALSE(undo.CanUndo());
  EXPECT_FALSE(undo.Undo(doc));
}

TEST_F(GraphUndo, OptionsTheFileDoesNotHoldComeBack) {
  TGraphicDoc doc;
  FillSampleDocument(doc);
  doc.Options.MaxPersonen = 77;
  doc.Options.Titel = "Stammbaum";
  doc.Settings.PersonFilter = 2;
  TGraphUndo undo;
  undo.Record(doc);
  doc.Options.MaxPersonen = 5000;
  doc.Options.Titel = "Anderer";
  doc.Settings.PersonFilter = 0;
  ASSERT_TRUE(undo.KeepIfChanged(doc));
  ASSERT_TRUE(undo.Undo(doc));
  EXPECT_EQ(doc.Options.MaxPersonen, 77);
  EXPECT_EQ(doc.Options.Titel, "Stammbaum");
  EXPECT_EQ(doc.Settings.PersonFilter, 2);
}

TEST_F(GraphUndo, TheArrangementsTitleStaysMarkedAsMade) {
  TGraphicDoc doc;
  FillSampleDocument(doc);
  auto title = std::make_unique<TUserObjectText>();
  title->Text = "Ahnentafel";
  title->Generated = true;
  doc.AddUserObject(std::move(title));
  TGraphUndo undo;
  undo.Record(doc);
  BoxOf(doc, 3).MoveBy(0, 10);
  undo.KeepIfChanged(doc);
  ASSERT_TRUE(undo.Undo(doc));
  int marked = 0;
  for (int i = 0; i < doc.UserObjectCount(); ++i) {
    const auto* t = dynamic_cast<const TUserObjectText*>(&doc.UserObject(i));
    if (doc.UserObject(i).Generated) {
      ++marked;
      ASSERT_TRUE(t);
      EXPECT_EQ(t->Text, "Ahnentafel");
    }
  }
  EXPECT_EQ(marked, 1);
}

TEST_F(GraphUndo, AHundredStepsAreKeptAndOlderOnesForgotten) {
  TGraphicDoc doc;
  FillSampleDocument(doc);
  TGraphUndo undo;
  std::vector<std::string> states{WriteOvg(doc)};
  for (int i = 0; i < 130; ++i) {
    undo.Record(doc);
    BoxOf(doc, 3).MoveBy(0, 1);
    undo.KeepIfChanged(doc);
    states.push_back(WriteOvg(doc));
  }
  EXPECT_EQ(undo.UndoSteps(), kGraphUndoSteps);
  for (std::size_t i = 0; i < kGraphUndoSteps; ++i) ASSERT_TRUE(undo.Undo(doc)) << i;
  EXPECT_FALSE(undo.Undo(doc));
  EXPECT_EQ(WriteOvg(doc), states[130 - kGraphUndoSteps]);
  for (std::size_t i = 0; i < kGraphUndoSteps; ++i) ASSERT_TRUE(undo.Redo(doc)) << i;
  EXPECT_EQ(WriteOvg(doc), states.back());
}

TEST_F(GraphUndo, ANewChangeAfterUndoDropsWhatCouldBeRedone) {
  TGraphicDoc doc;
  FillSampleDocument(doc);
  TGraphUndo undo;
  undo.Record(doc);
  BoxOf(doc, 3).MoveBy(0, 10);
  undo.KeepIfChanged(doc);
  undo.Undo(doc);
  ASSERT_TRUE(undo.CanRedo());
  undo.Record(doc);
  BoxOf(doc, 3).MoveBy(0, -10);
  undo.KeepIfChanged(doc);
  EXPECT_FALSE(undo.CanRedo());
  EXPECT_FALSE(undo.Redo(doc));
}

// The drawing area may reach far beyond the boxes left after a deletion;
// a file of it would be refused as damaged, a step of undo must not be.
TEST_F(GraphUndo, AWideAreaLeftByDeletingIsUndoneAndRedone) {
  TGraphicDoc doc;
  FillSampleDocument(doc);
  doc.ClearUserObjects();
  doc.Extent.Width = 3000000;
  TGraphUndo undo;
  undo.Record(doc);
  while (doc.BoxCount() > 0) doc.RemoveFromDocument(&doc.Box(doc.BoxCount() - 1));
  ASSERT_TRUE(undo.KeepIfChanged(doc));
  const std::string empty = WriteOvg(doc);
  ASSERT_TRUE(undo.Undo(doc));
  EXPECT_EQ(doc.BoxCount(), 4);
  ASSERT_TRUE(undo.Redo(doc));
  EXPECT_EQ(WriteOvg(doc), empty);
  EXPECT_EQ(doc.Extent.Width, 3000000);
}

}  // namespace
