// Construction from the database: numbers (Kekulé, descendant paths, the
// start number, numbers too large to show), pedigree collapse by Schwund,
// placeholders for unknown partners, the limits of generations and boxes,
// the person filter and the text lines of a box.
#include <gtest/gtest.h>

#include "core/Configuration.h"
#include "db/PersonSelection.h"
#include "graphic/BoxText.h"
#include "graphic/GraphBuilder.h"
#include "graphic/GraphLayout.h"
#include "graphic/GraphicDoc.h"
#include "graphic/UserObjectText.h"
#include "print/FixedCanvas.h"
#include "tests/core/CaseName.h"
#include "tests/core/RecordedRun.h"
#include "tests/db/OpsTestSupport.h"

namespace {

// Every test builds into the one document and records into the one run held here. A test may
// change options and call Build again on the same document, as several tests below do.
class GraphBuilder : public OpsTest {
 protected:
  void SetUp() override {
    DbTest::SetUp();
    // Foto is cleared only after the configuration has been taken, so the first build of each test
    // runs without photos.
    doc.TakeConfiguration(*Config);
    doc.Options.Foto = false;
  }
  void Build(int id) { BuildFromPerson(doc, db(), *db().getPerson(id), run); }
  // Sets up an ancestor chart: tree kind 1, no partners, the given Schwund level and a generation
  // floor of -10, since ancestors lie at negative generations. The collapse tests show what
  // Schwund does: 0 merges a common ancestor into one box, 1 adds a copy without its ancestors,
  // and 2 reads those ancestors again as copies.
  void Ancestors(int schwund = 1) {
    doc.Options.BaumArt = 1;
    doc.Options.Ehepartner = false;
    doc.Options.Schwund = schwund;
    doc.Options.MinGenerationen = -10;
  }
  // Throws rather than returning null, so a missing box fails the test with its id instead of
  // dereferencing a null pointer.
  TGraphicElement& BoxOf(int id) {
    TGraphicElement* b = doc.FindBox(id);
    if (!b) throw std::runtime_error("no box of " + std::to_string(id));
    return *b;
  }
  // The number lines of all boxes, in box order.
  std::vector<std::string> NumberLines() {
    std::vector<std::string> lines;
    for (int i = 0; i < doc.BoxCount(); ++i) {
      std::string last;
      for (const std::string& l : doc.Box(i).Lines)
        if (!l.empty()) last = l;
      lines.push_back(last);
    }
    return lines;
  }

  TGraphicDoc doc;
  TRecordedRun run;
};

// Kekulé numbering gives the root 1, and the parents of n get 2n and 2n + 1. So the mother is 3,
// the father's father is 2 × 2 = 4, and the mother's mother is 2 × 3 + 1 = 7.
TEST_F(GraphBuilder, AncestorsCarryKekuleNumbersFromTheStartNumber) {
  const int vv = Person("Georg", "Huber", 0), vm = Person("Grete", "Huber", 1), mv = Person("Max", "Huber", 0),
            mm = Person("Mia", "Huber", 1);
  const int v = Person("Vater", "Huber", 0, vv, vm), m = Person("Mutter", "Huber", 1, mv, mm);
  const int k = Person("Kind", "Huber", 0, v, m);
  Ancestors();
  Build(k);
  // With partners off, the chart holds only the root, two parents and four grandparents.
  ASSERT_EQ(doc.BoxCount(), 7);
  EXPECT_EQ(doc.RootElement()->Id, k);
  EXPECT_EQ(BoxOf(k).PersonNumber, "1");
  EXPECT_EQ(BoxOf(v).PersonNumber, "2");
  EXPECT_EQ(BoxOf(m).PersonNumber, "3");
  EXPECT_EQ(BoxOf(vv).PersonNumber, "4");
  EXPECT_EQ(BoxOf(mm).PersonNumber, "7");
  EXPECT_EQ(BoxOf(mm).Lines[6], "Nr. 7");  // names, dates and place (empty), number
  EXPECT_EQ(BoxOf(k).ParentEdges.front()->Parent, &BoxOf(v));
  EXPECT_EQ(BoxOf(k).ParentEdges.back()->Parent, &BoxOf(m));
  EXPECT_EQ(host.status, "7 Personen für Ahnengrafik eingelesen.");
  EXPECT_EQ(run.statuses.front(), "Personen einlesen und anordnen...");
  EXPECT_EQ(run.steps.size(), 6u);  // each parent considered

  // With start number 5, the mother becomes 2 × 5 + 1 = 11 and her mother 2 × 11 + 1 = 23.
  Config->SetOption(10, "5");
  doc.TakeConfiguration(*Config);
  // The chart options are set again after the configuration is taken anew.
  Ancestors();
  Build(k);
  EXPECT_EQ(BoxOf(m).PersonNumber, "11");
  EXPECT_EQ(BoxOf(mm).PersonNumber, "23");
}

// The father's number 2 × (2^62 - 1) = 2^63 - 2 still fits a signed 64-bit value. The
// grandfather's would be 2^64 - 4, so his number and his number line stay empty instead of showing
// a wrapped value.
TEST_F(GraphBuilder, KekuleNumbersThatWouldOverflowAreNotShown) {
  const int vv = Person("Georg", "Huber", 0);
  const int v = Person("Vater", "Huber", 0, vv), k = Person("Kind", "Huber", 0, v);
  Config->SetOption(10, "4611686018427387903");  // 2^62 - 1: its father is 2^63 - 2
  doc.TakeConfiguration(*Config);
  Ancestors();
  // Leaving out the surname moves the number line up from index 6 to index 5.
  doc.Options.Nachname = false;
  Build(k);
  EXPECT_EQ(BoxOf(v).PersonNumber, "9223372036854775806");
  EXPECT_EQ(BoxOf(v).Lines[5], "Nr. 9223372036854775806");
  EXPECT_EQ(BoxOf(vv).PersonNumber, "");
  EXPECT_EQ(BoxOf(vv).Lines[5], "");
}

// Children are numbered by birth date, not by the order they were created. The first-born son
// (1951) is 1 though he was created second, and the granddaughter of 1980 is 1.1 ahead of her
// younger brother.
TEST_F(GraphBuilder, DescendantsAreNumberedByTheirPlaceAmongTheChildren) {
  const int r = Person("Rolf", "Huber", 0), w = Person("Wilma", "Huber", 1);
  Marriage(r, w, "1950.05.12");
  const int c2 = Person("Berta", "Huber", 1, r, w, "1953.01.01");
  const int c1 = Person("Anton", "Huber", 0, r, w, "1951.01.01");
  const int c3 = Person("Carl", "Huber", 0, r, w, "1955.01.01");
  const int g2 = Person("Hugo", "Huber", 0, c1, 0, "1982.01.01");
  const int g1 = Person("Gina", "Huber", 1, c1, 0, "1980.01.01");
  // With no start number the root's number stays empty and its children count from 1. With "5",
  // every descendant number gets the prefix "5.".
  struct {
    const char* start;
    const char *n1, *n2, *n3, *n11, *n12;
  } const cases[] = {{"", "1", "2", "3", "1.1", "1.2"}, {"5", "5.1", "5.2", "5.3", "5.1.1", "5.1.2"}};
  for (const auto& c : cases) {
    Config->SetOption(10, c.start);
    doc.TakeConfiguration(*Config);
    doc.Options.Foto = false;
    Build(r);
    EXPECT_EQ(BoxOf(r).PersonNumber, c.start);
    EXPECT_EQ(BoxOf(c1).PersonNumber, c.n1);
    EXPECT_EQ(BoxOf(c2).PersonNumber, c.n2);
    EXPECT_EQ(BoxOf(c3).PersonNumber, c.n3);
    EXPECT_EQ(BoxOf(g1).PersonNumber, c.n11);
    EXPECT_EQ(BoxOf(g2).PersonNumber, c.n12);
  }
  // The children hang from Wilma's box in Rolf's cluster; Anton's from a
  // placeholder for the unknown mother.
  TGraphicElement& wilma = BoxOf(w);
  EXPECT_EQ(wilma.Cluster, BoxOf(r).Cluster);
  EXPECT_EQ(wilma.Lines[0], "oo 12.05.1950");
  ASSERT_EQ(wilma.ChildEdges.size(), 3u);
  EXPECT_EQ(wilma.ChildEdges[0]->Child, &BoxOf(c1));
  // Child edges leave from the partner box, so the main box has none.
  EXPECT_TRUE(BoxOf(r).ChildEdges.empty());
  TGraphicCluster& anton = *BoxOf(c1).Cluster;
  ASSERT_EQ(anton.Partners.size(), 1u);
  // The son without a known mother gets a placeholder partner with id 0. It has sex 1 here, the
  // father being 0, and the sort date 0000.00.00.
  const TGraphicElement& unknown = *anton.Partners[0];
  EXPECT_EQ(unknown.Label, "Unbekannte Person");
  EXPECT_EQ(unknown.Id, 0);
  EXPECT_EQ(unknown.Sex, 1);
  EXPECT_EQ(unknown.Lines[2], "Unbekannt");
  EXPECT_EQ(unknown.SortDate, "0000.00.00");
  EXPECT_EQ(unknown.ChildEdges.size(), 2u);  // one placeholder for both
}

// Box lines with the surname left out: first name, the empty line of birth
// and death, the empty place, then the number.
// Kind's parents are half-siblings with the father Adam, whose father is Zeno.
class GraphCollapse : public GraphBuilder {
 protected:
  // The common ancestor is reached twice, through the father as number 4 and through the mother as
  // number 6. His own father is therefore 8 on the first path and 12 on the second.
  void SetUp() override {
    GraphBuilder::SetUp();
    zeno = Person("Zeno", "Huber", 0);
    adam = Person("Adam", "Huber", 0, zeno);
    const int b = Person("Berta", "Huber", 1), c = Person("Clara", "Huber", 1);
    vater = Person("Vater", "Huber", 0, adam, b);
    mutter = Person("Mutter", "Huber", 1, adam, c);
    kind = Person("Kind", "Huber", 0, vater, mutter);
    doc.Options.Nachname = false;
  }
  int zeno = 0, adam = 0, vater = 0, mutter = 0, kind = 0;
};

// Seven boxes are drawn: the child, both parents, the common ancestor once, his two wives and his
// father. The single box keeps the number of the first path, 4, and has an edge to each of his
// children.
TEST_F(GraphCollapse, SchwundZeroMergesTheCommonAncestorIntoOneBox) {
  Ancestors(0);
  Build(kind);
  EXPECT_EQ(doc.BoxCount(), 7);
  ASSERT_EQ(BoxOf(adam).ChildEdges.size(), 2u);
  EXPECT_EQ(BoxOf(mutter).ParentEdges.front()->Parent, &BoxOf(adam));
  EXPECT_EQ(BoxOf(adam).PersonNumber, "4");
}

// The second path adds one box, a copy with its own id offset and number 6 that points back to box
// 4. It has no parent edges, so the ancestor's father is not repeated.
TEST_F(GraphCollapse, SchwundOneDrawsACopyWhoseAncestorsAreNotRepeated) {
  Ancestors(1);
  Build(kind);
  EXPECT_EQ(doc.BoxCount(), 8);
  TGraphicElement* copy = doc.FindBox(adam + kCopyOffset);
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(copy->IsCopy);
  EXPECT_EQ(copy->CopiedBox(), &BoxOf(adam));
  EXPECT_EQ(copy->PersonNumber, "6");
  EXPECT_EQ(copy->Lines[5], "Nr. 6 (Kopie von Nr. 4)");
  EXPECT_TRUE(copy->ParentEdges.empty());
  EXPECT_EQ(doc.FindBox(zeno + kCopyOffset), nullptr);
}

// A ninth box appears: the father copied on the second path. He is numbered 12 = 2 × 6 and copies
// 8 = 2 × 4, and he hangs above the copy.
TEST_F(GraphCollapse, SchwundTwoReadsTheCopysAncestorsAgainAsCopies) {
  Ancestors(2);
  Build(kind);
  EXPECT_EQ(doc.BoxCount(), 9);
  TGraphicElement* zenoCopy = doc.FindBox(zeno + kCopyOffset);
  ASSERT_NE(zenoCopy, nullptr);
  EXPECT_EQ(zenoCopy->Lines[5], "Nr. 12 (Kopie von Nr. 8)");
  EXPECT_EQ(zenoCopy->ChildEdges.front()->Child, doc.FindBox(adam + kCopyOffset));
}

// With numbering off, the original's number line stays empty. The copy shows only the plain mark,
// and only while marking is on.
TEST_F(GraphCollapse, WithoutNumberingACopyIsMarkedOnlyWhenMarkingIsOn) {
  Config->SetOptionBool(1, false);
  for (bool mark : {true, false}) {
    doc.TakeConfiguration(*Config);
    doc.Options.Nachname = false;
    doc.Options.SchwundMarkierung = mark;
    Ancestors(1);
    Build(kind);
    EXPECT_EQ(doc.FindBox(adam + kCopyOffset)->Lines[5], mark ? "(Kopie)" : "") << mark;
    EXPECT_EQ(BoxOf(adam).Lines[5], "") << mark;
  }
}

// A line of five sons, each with no mother. A limit of 3 generations keeps the third son and drops
// the fourth. A limit of 3 persons on the ancestor chart of the last son keeps exactly three
// boxes.
TEST_F(GraphBuilder, LimitsOfGenerationsAndBoxesStopTheChart) {
  // Five generations below Rolf, the mothers unknown.
  int parent = Person("Rolf", "Huber", 0);
  const int root = parent;
  std::vector<int> line;
  for (int i = 0; i < 5; ++i) line.push_back(parent = Person("K" + std::to_string(i), "Huber", 0, parent));
  doc.Options.MaxGenerationen = 3;
  Build(root);
  EXPECT_NE(doc.FindBox(line[2]), nullptr);  // the great-grandchild
  EXPECT_EQ(doc.FindBox(line[3]), nullptr);

  doc.Options.MaxPersonen = 3;
  doc.Options.MaxGenerationen = 10;
  doc.Options.BaumArt = 1;
  doc.Options.MinGenerationen = -10;
  Build(line[4]);
  EXPECT_EQ(doc.BoxCount(), 3);
}

// Ids are made from 63 down, so both parents exist before their child. Even numbers get sex 0 and
// odd numbers sex 1, and numbers 32 to 63 get no parents.
TEST_F(GraphBuilder, ThePersonLimitCutsTheFarthestGenerationOfAFullPedigree) {
  // Six full generations: Kekulé number n has the parents 2n and 2n + 1.
  std::vector<int> id(64, 0);
  for (int n = 63; n >= 1; --n)
    id[n] = Person("N" + std::to_string(n), "Huber", n % 2, n < 32 ? id[2 * n] : 0, n < 32 ? id[2 * n + 1] : 0);
  Ancestors();
  doc.Options.MaxPersonen = 20;
  // The build returns false when the person limit cuts the chart short.
  EXPECT_FALSE(BuildFromPerson(doc, db(), *db().getPerson(id[1]), run));
  EXPECT_EQ(doc.BoxCount(), 20);
  // Generations 0 to 3 whole (numbers 1 to 15, both sides), five of generation 4, none beyond.
  for (int n = 1; n <= 15; ++n) EXPECT_NE(doc.FindBox(id[n]), nullptr) << "Nr. " << n;
  int fourth = 0;
  for (int n = 16; n < 32; ++n) fourth += doc.FindBox(id[n]) != nullptr;
  EXPECT_EQ(fourth, 5);
  for (int n = 32; n < 64; ++n) EXPECT_EQ(doc.FindBox(id[n]), nullptr) << "Nr. " << n;
  EXPECT_EQ(IncompleteChartMessage(doc.BoxCount(), doc.Options.MaxPersonen),
            "Die Ahnengrafik ist unvollständig: 20 Personen (Grenze 20)");

  // Room for all: the chart is complete, and says so by its result.
  doc.Options.MaxPersonen = 63;
  EXPECT_TRUE(BuildFromPerson(doc, db(), *db().getPerson(id[1]), run));
  EXPECT_EQ(doc.BoxCount(), 63);
}

// A line of 56 persons with the generation limit set to 200 still stops at generation 50.
TEST_F(GraphBuilder, GenerationsStayWithinFiftyWhateverTheLimits) {
  int parent = Person("Urahn", "Huber", 0);
  const int root = parent;
  for (int i = 0; i < 55; ++i) parent = Person("K" + std::to_string(i), "Huber", 0, parent);
  doc.Options.MaxGenerationen = 200;
  doc.Options.Ehepartner = false;
  Build(root);
  int persons = 0;
  // Boxes with id 0 are placeholders and are left out of the count.
  for (int i = 0; i < doc.BoxCount(); ++i) persons += doc.Box(i).Id != 0;
  EXPECT_EQ(persons, 51);  // generations 0 to 50
  TFixedCanvas canvas;
  Arrange(doc, canvas);
  int deepest = 0;
  for (int i = 0; i < doc.ClusterCount(); ++i) deepest = std::max(deepest, doc.Cluster(i).Generation);
  EXPECT_EQ(deepest, 50);
  EXPECT_EQ(doc.GenerationList(50).size(), 1u);
}

// Filter 2 drops the selected person and filter 1 drops everyone unselected. The left-out first
// child still takes place 1, so the second child stays number 2.
TEST_F(GraphBuilder, ThePersonFilterLeavesOutSelectedOrUnselectedPersons) {
  const int r = Person("Rolf", "Huber", 0);
  const int a = Person("Anton", "Huber", 0, r), b = Person("Berta", "Huber", 1, r);
  ClearSelection();
  SelectPerson(a);
  doc.Options.Ehepartner = false;
  doc.Settings.PersonFilter = 2;
  Build(r);
  EXPECT_EQ(doc.FindBox(a), nullptr);
  EXPECT_NE(doc.FindBox(b), nullptr);
  EXPECT_EQ(doc.FindBox(b)->PersonNumber, "2");  // places count the left-out child
  doc.Settings.PersonFilter = 1;
  Build(r);
  EXPECT_NE(doc.FindBox(a), nullptr);
  EXPECT_EQ(doc.FindBox(b), nullptr);
  ClearSelection();
}

// The whole tree (kind 2) climbs from the partner as well. With Schwund 2 it must still produce no
// copy of the partner or of the root, though each is reached both as a partner and as a parent.
TEST_F(GraphBuilder, TheWholeTreeClimbsFromPartnersOnceAndEnds) {
  // Rolf and Wilma with their daughter Carla; Wilma's parents are married.
  const int rf = Person("Rudolf", "Huber", 0), wf = Person("Walter", "Huber", 0), wm = Person("Wanda", "Huber", 1);
  Marriage(wf, wm);
  const int r = Person("Rolf", "Huber", 0, rf), w = Person("Wilma", "Huber", 1, wf, wm);
  Marriage(r, w);
  const int c = Person("Carla", "Huber", 1, r, w);
  doc.Options.BaumArt = 2;
  doc.Options.Schwund = 2;
  Build(r);
  for (int id : {rf, wf, wm, c}) EXPECT_NE(doc.FindBox(id), nullptr) << id;
  EXPECT_EQ(doc.FindBox(w + kCopyOffset), nullptr);  // Wilma once, as Rolf's partner
  EXPECT_EQ(doc.FindBox(r + kCopyOffset), nullptr);
  // Children hang from the partner box of their cluster; the main box's
  // second line to the same child is dropped.
  EXPECT_EQ(BoxOf(wm).Cluster, BoxOf(wf).Cluster);
  // The mother's edge is the only one kept, as the father's second line to the same child is
  // dropped.
  ASSERT_EQ(BoxOf(w).ParentEdges.size(), 1u);
  EXPECT_EQ(BoxOf(w).ParentEdges[0]->Parent, &BoxOf(wm));
  ASSERT_EQ(BoxOf(c).ParentEdges.size(), 1u);
  EXPECT_EQ(BoxOf(c).ParentEdges[0]->Parent, &BoxOf(w));
  TFixedCanvas canvas;
  Arrange(doc, canvas);
  // Arranging puts a title text object first among the user objects.
  EXPECT_EQ(dynamic_cast<TUserObjectText&>(doc.UserObject(0)).Text, "Vorfahren und Nachkommen von");
}

struct TNameCase {
  bool vorname, nachname, zuerstVorname, eineZeile;
  std::vector<std::string> lines;
};

class GraphBoxNames : public GraphBuilder, public ::testing::WithParamInterface<TNameCase> {};

TEST_P(GraphBoxNames, NamesFillLinesByTheOptions) {
  const int id = Person("Anna Maria", "Huber", 1, 0, 0, "1900.01.05");
  const TNameCase& c = GetParam();
  doc.Options.Vorname = c.vorname;
  doc.Options.Nachname = c.nachname;
  doc.Options.ZuerstVorname = c.zuerstVorname;
  doc.Options.EineZeile = c.eineZeile;
  doc.Options.Geburt = doc.Options.Tod = doc.Options.Ort = doc.Options.geburtTodEineZeile = false;
  doc.Settings.Numbering = false;
  // A box standing alone, filled with an empty number and a null final argument, not added to the
  // document.
  TGraphicElement box;
  FillBox(doc, db(), box, *db().getPerson(id), "", nullptr);
  std::vector<std::string> lines;
  for (std::size_t i = 2; i < box.Lines.size(); ++i)
    if (!box.Lines[i].empty()) lines.push_back(box.Lines[i]);
  EXPECT_EQ(lines, c.lines);
  EXPECT_EQ(box.SortDate, "1900.01.05");
  EXPECT_EQ(box.Sex, 1);
}

// The cases cover first name or surname first, on one line or two, and each name part alone.
INSTANTIATE_TEST_SUITE_P(Options, GraphBoxNames,
                         ::testing::Values(TNameCase{true, true, true, true, {"Anna Maria Huber"}},
                                           TNameCase{true, true, true, false, {"Anna Maria", "Huber"}},
                                           TNameCase{true, true, false, true, {"Huber Anna Maria"}},
                                           TNameCase{true, true, false, false, {"Huber", "Anna Maria"}},
                                           TNameCase{true, false, true, true, {"Anna Maria"}},
                                           TNameCase{false, true, true, true, {"Huber"}}),
                         NameCases([](const TNameCase& c) {
                           // Test names join the expected lines with _then_, for example Anna
                           // Maria_then_Huber.
                           std::string lines;
                           for (const std::string& l : c.lines) lines += (lines.empty() ? "" : "_then_") + l;
                           return lines;
                         }));

// Birth qualifier 3 shows as "um" before the date. The birth place follows "in", and death shares
// the line after two spaces while the place of death takes the next line.
TEST_F(GraphBuilder, BirthAndDeathShareALineOrTakeOneEach) {
  TPersonDetail p;
  p.Vorname = "Otto";
  p.Geburt = "1900.01.05";
  p.GeburtZusatz = 3;
  p.GeburtOrt = "Bern";
  p.Tod = "1970.12.24";
  p.Ort = "Basel";
  db().insert(p);
  doc.Options.Nachname = false;
  doc.Options.GeburtOrt = true;
  doc.Settings.Numbering = false;
  TGraphicElement box;
  FillBox(doc, db(), box, *db().getPerson(p.Id), "", nullptr);
  EXPECT_EQ(box.Lines[3], "* um 05.01.1900 in Bern  + 24.12.1970");
  EXPECT_EQ(box.Lines[4], "Basel");
  doc.Options.geburtTodEineZeile = false;
  doc.Options.Ort = false;
  FillBox(doc, db(), box, *db().getPerson(p.Id), "", nullptr);
  EXPECT_EQ(box.Lines[3], "* um 05.01.1900 in Bern");
  EXPECT_EQ(box.Lines[4], "+ 24.12.1970");
  EXPECT_EQ(box.Lines[5], "");
}

}  // namespace
