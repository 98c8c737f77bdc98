// The tree of sources: splitting into sources and levels with the default
// and the project's separators, sources equal but for case gathered, a
// person's repeated source counted once, shared leading levels, the filter
// and the selection.
#include <gtest/gtest.h>

#include "core/Configuration.h"
#include "db/PersonSelection.h"
#include "db/SourceTree.h"
#include "tests/db/DbTestSupport.h"

namespace {

// Fixture that inserts persons named Muster and compares the tree built from db() as indented
// lines; its TearDown clears the person selection.
class SourceTree : public DbTest {
 protected:
  // A person named after vorname ("Anna Muster") with these sources.
  int Insert(const std::string& vorname, const std::string& quelle, const std::string& geburt = {},
             const std::string& tod = {}) {
    TPersonDetail p;
    p.Vorname = vorname;
    p.Nachname = "Muster";
    p.Quelle = quelle;
    p.GeburtQuelle = geburt;
    p.TodQuelle = tod;
    // insert fills p.Id, which the tests need for the captions and "=id" marks they expect.
    db().insert(p);
    return p.Id;
  }
  // The text a person node is expected to show for these test persons, who carry nothing but a
  // first name, surname and sources.
  std::string Caption(const std::string& vorname, int id) {
    return vorname + " Muster (-) [" + std::to_string(id) + "]";
  }
  // The tree as lines, two blanks deeper per level; person nodes show "=id".
  static void Outline(const std::vector<TSourceNode>& nodes, const std::string& indent, std::vector<std::string>& out) {
    for (const TSourceNode& n : nodes) {
      // A personId above 0 marks a person node; a level node shows only its text.
      out.push_back(indent + n.text + (n.personId > 0 ? " =" + std::to_string(n.personId) : ""));
      Outline(n.children, indent + "  ", out);
    }
  }
  std::vector<std::string> Tree(const TSourceQuery& query = {}) {
    std::vector<std::string> out;
    // An empty query means no filter and all persons.
    Outline(BuildSourceTree(db(), query), "", out);
    return out;
  }
  void TearDown() override {
    // The selection made by OnlySelectedPersonsWhenAsked is dropped here, so it cannot change the
    // trees of later tests.
    ClearSelection();
    DbTest::TearDown();
  }
};

TEST_F(SourceTree, LevelsSharedBySourcesFormOneNodeWithTheirPersonsBelow) {
  const int anna = Insert("Anna", "Kirchenbuch Bern: Taufen 1750");
  const int beat = Insert("Beat", "Kirchenbuch Bern: Ehen; Zivilstandsamt");
  const int cleo = Insert("Cleo", "A: x; A: y");
  // ": " splits levels and ";" splits sources, with blanks trimmed. Anna's and Beat's sources
  // share "Kirchenbuch Bern", so one root holds "Ehen" and "Taufen 1750". Cleo cites "A" twice and
  // shows up under both x and y.
  EXPECT_EQ(Tree(), (std::vector<std::string>{
                        "A",
                        "  x",
                        "    " + Caption("Cleo", cleo) + " =" + std::to_string(cleo),
                        "  y",
                        "    " + Caption("Cleo", cleo) + " =" + std::to_string(cleo),
                        "Kirchenbuch Bern",
                        "  Ehen",
                        "    " + Caption("Beat", beat) + " =" + std::to_string(beat),
                        "  Taufen 1750",
                        "    " + Caption("Anna", anna) + " =" + std::to_string(anna),
                        "Zivilstandsamt",
                        "  " + Caption("Beat", beat) + " =" + std::to_string(beat),
                    }));
}

TEST_F(SourceTree, SourcesEqualButForCaseAreOneAndAPersonCitesEachOnce) {
  // The birth source repeats the main source, the death source names it in
  // other letters: both are the same source for this person.
  const int anna = Insert("Anna", "Kirchenbuch", "Kirchenbuch", "kirchenbuch");
  const int beat = Insert("Beat", "kirchenbuch");
  // Anna names Kirchenbuch in three fields in two spellings and Beat writes it in small letters,
  // yet the tree has one "Kirchenbuch" node and Anna appears in it once.
  EXPECT_EQ(Tree(), (std::vector<std::string>{
                        "Kirchenbuch",
                        "  " + Caption("Anna", anna) + " =" + std::to_string(anna),
                        "  " + Caption("Beat", beat) + " =" + std::to_string(beat),
                    }));
  TPersonDetail p;
  p.Quelle = "Q";
  p.GeburtQuelle = "Q";
  p.TodQuelle = "R";
  p.TaufeQuelle = "q";
  p.BestattungQuelle = "R";
  // The person's list drops only exact repeats in field order: the second "Q" and "R" go, but "q"
  // stays beside "Q".
  EXPECT_EQ(PersonSourceTexts(p), (std::vector<std::string>{"Q", "R", "q"}));
}

TEST_F(SourceTree, PersonsOfASourceComeInIdOrderBesideDeeperLevelsSortedByText) {
  const int zora = Insert("Zora", "Archiv");
  const int anna = Insert("Anna", "Archiv: Mappe 2");
  const int beat = Insert("Beat", "Archiv");
  // The children of "Archiv" are sorted by their text whether they are persons or levels: "Beat…"
  // comes before "Mappe 2", which comes before "Zora…", though Zora was inserted first.
  EXPECT_EQ(Tree(), (std::vector<std::string>{
                        "Archiv",
                        "  " + Caption("Beat", beat) + " =" + std::to_string(beat),
                        "  Mappe 2",
                        "    " + Caption("Anna", anna) + " =" + std::to_string(anna),
                        "  " + Caption("Zora", zora) + " =" + std::to_string(zora),
                    }));
}

TEST_F(SourceTree, FilterKeepsOnlySourcesContainingItWithCaseCounting) {
  Insert("Anna", "Kirchenbuch Bern; Zivilstand Bern; bern privat");
  TSourceQuery query;
  query.filter = "Bern";
  std::vector<std::string> roots;
  for (const TSourceNode& n : BuildSourceTree(db(), query)) roots.push_back(n.text);
  // "bern privat" is left out because the filter matches only with the same case.
  EXPECT_EQ(roots, (std::vector<std::string>{"Kirchenbuch Bern", "Zivilstand Bern"}));
}

TEST_F(SourceTree, OnlySelectedPersonsWhenAsked) {
  const int anna = Insert("Anna", "Archiv");
  Insert("Beat", "Archiv; Chronik");
  SelectPerson(anna);
  TSourceQuery query;
  query.onlySelected = true;
  EXPECT_EQ(Tree(query),
            (std::vector<std::string>{"Archiv", "  " + Caption("Anna", anna) + " =" + std::to_string(anna)}));
  // Without the query there are five lines: Archiv, Anna, Beat, Chronik and Beat again.
  EXPECT_EQ(Tree().size(), 5u);  // Archiv with two persons, Chronik with one
}

TEST_F(SourceTree, TheProjectsSeparatorsSplitSourcesAndLevels) {
  Config->SetOption(28, "|");
  Config->SetOption(27, "/");
  // With "|" as the source separator, ";" is plain text and stays in "Band 2; nicht getrennt"; "/"
  // splits the levels, and the blanks around each part are trimmed.
  const int anna = Insert("Anna", "Archiv/Band 1 | Archiv/Band 2; nicht getrennt");
  EXPECT_EQ(Tree(), (std::vector<std::string>{
                        "Archiv",
                        "  Band 1",
                        "    " + Caption("Anna", anna) + " =" + std::to_string(anna),
                        "  Band 2; nicht getrennt",
                        "    " + Caption("Anna", anna) + " =" + std::to_string(anna),
                    }));
}

TEST_F(SourceTree, NoSourcesGiveAnEmptyTree) {
  Insert("Anna", "");
  Insert("Beat", " ; ");
  // An empty source and a source of only blanks add no node.
  EXPECT_TRUE(Tree().empty());
}

}  // namespace
