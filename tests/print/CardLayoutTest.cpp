// The index card's sections (marriages with their children, the children
// of other parents, partnerships without a wedding, the photo grid) and the
// empty card's form, on fixed-metric pages.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>

#include "core/Configuration.h"
#include "core/RunProgress.h"
#include "db/AhnenDB.h"
#include "db/Person.h"
#include "print/ListPrinters.h"
#include "print/PagePrinter.h"
#include "tests/print/ListFixture.h"

namespace {

// Extends the list fixture with marriages and a card printer that also hands the canvas a set of
// known pictures. Tests fill pictures and the configuration first, then call PrintCard, then read
// the pages.
class CardLayout : public ListTest {
 protected:
  void SetUp() override {
    ListTest::SetUp();
    // Sets the person-print attribute selection that every card test starts from. The empty-card
    // test replaces it before it prints.
    Config->DruckPerson.Attribut = {"26", "27", "25", "28", "23"};
  }
  // With married false the record is a partnership without a wedding. The all-zero default date is
  // what the card treats as no known date: a marriage with it still gets its wedding line.
  int Marry(int mann, int frau, bool married, const char* date = "0000.00.00") {
    TEheRec m;
    m.Mann = mann;
    m.Frau = frau;
    m.Verheiratet = married;
    m.Heirat = date;
    db().insertMarriage(m);
    return m.Id;
  }
  // Works like ListTest::Print on default-sized limited pages, except that the canvas learns the
  // listed pictures before the run. The job date becomes the footer text.
  void PrintCard(const std::string& list, std::vector<int> ids) {
    printer = MakeListPrinter(list, *AhnenDB, *Config);
    pages = std::make_unique<TLimitedPages>();
    // The canvas can measure and draw only the files listed here. Any medium left out of the list
    // counts as not loadable, which the unloadable-picture test relies on.
    pages->canvas.pictures = pictures;
    printer->SetPersons(std::move(ids));
    TPagePrinter pagePrinter(*pages);
    pagePrinter.SetSettings(printer->JobSettings(false, "13. Dezember 2026"));
    ASSERT_TRUE(printer->Run(pagePrinter, UnwatchedRun()));
  }
  // Joins the texts of all pages in page order, so positions found with std::find also order texts
  // across page breaks.
  std::vector<std::string> AllTexts() const {
    std::vector<std::string> all;
    for (int p = 1; p <= pages->pages; ++p)
      for (const std::string& t : Texts(p)) all.push_back(t);
    return all;
  }
  std::vector<TFixedCanvas::TPictureEntry> pictures;
};

TEST_F(CardLayout, APersonWithoutMarriagesOrChildrenHasNeitherSection) {
  const int single = Insert({"Allein"});
  PrintCard("karteikarte", {single});
  const std::vector<std::string> texts = AllTexts();
  EXPECT_TRUE(Has(texts, "Name:"));
  EXPECT_TRUE(Has(texts, "Allein Muster"));
  EXPECT_FALSE(Has(texts, "Ehen/Partnerschaften: "));
  EXPECT_FALSE(Has(texts, "Kinder: "));
  // the footer shows the date without a page number
  EXPECT_TRUE(Has(texts, "13. Dezember 2026"));
  EXPECT_FALSE(Has(texts, "Seite 1"));
}

// In a fresh database the ids run 1 to 6 in insertion order: father, wife, other, Erstes, Zweites,
// Drittes. Numbered by birth among all of the father's children, Erstes is 1, Zweites 2 and
// Drittes 3. So the marriage shows 1) and 3), and the other-parent section shows 2).
TEST_F(CardLayout, ChildrenOfTheMarriageAndOfAnotherParentAreNumberedByTheirPlace) {
  const int father = Insert({"Vater"});
  const int wife = Insert({"Frau", "Muster", 1});
  const int other = Insert({"Andere", "Muster", 1});
  Marry(father, wife, true);
  Insert({"Erstes", "Muster", 0, father, wife, "1900.01.01"});
  Insert({"Zweites", "Muster", 0, father, other, "1901.01.01"});
  Insert({"Drittes", "Muster", 0, father, wife, "1902.01.01"});
  PrintCard("karteikarte", {father});
  const std::vector<std::string> texts = AllTexts();
  // marriage, its two children, then the final section with the other one
  auto index = [&](const std::string& t) { return std::find(texts.begin(), texts.end(), t) - texts.begin(); };
  ASSERT_TRUE(Has(texts, "Ehen/Partnerschaften: "));
  ASSERT_TRUE(Has(texts, "Heirat:"));  // married, even without a date
  // One children label belongs to the marriage and one to the section for the child of another
  // parent.
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "Kinder: "), 2);
  EXPECT_TRUE(Has(texts, "1) "));
  EXPECT_TRUE(Has(texts, "3) "));
  EXPECT_TRUE(Has(texts, "2)"));
  EXPECT_LT(index("Erstes (01.01.1900-) [4]"), index("Drittes (01.01.1902-) [6]"));
  EXPECT_LT(index("Drittes (01.01.1902-) [6]"), index("Zweites (01.01.1901-) [5]"));
  // The number stands as its own text, drawn directly before the child's line.
  EXPECT_EQ(index("2)") + 1, index("Zweites (01.01.1901-) [5]"));
}

TEST_F(CardLayout, APartnershipWithoutDateOrPlaceHasNoWeddingLine) {
  const int man = Insert({"Mann"});
  const int woman = Insert({"Frau", "Muster", 1});
  Marry(man, woman, false);
  PrintCard("karteikarte", {man});
  const std::vector<std::string> texts = AllTexts();
  EXPECT_TRUE(Has(texts, "Ehen/Partnerschaften: "));
  EXPECT_FALSE(Has(texts, "Heirat:"));
}

// Five pictures in two columns need ceil(5 / 2) = 3 rows. Distinct bottoms count the rows and
// distinct left edges count the columns.
TEST_F(CardLayout, FivePhotosInTwoColumnsFillThreeRows) {
  const int p = Insert({"Foto"});
  for (int i = 1; i <= 5; ++i) {
    TMedia m;
    m.Id = p;
    m.File = "foto" + std::to_string(i) + ".jpg";
    m.Title = "Foto " + std::to_string(i);
    db().insertMedia(m);
    pictures.push_back({m.fullPath(), 100, 100});
  }
  Config->DruckPerson.SetPhotoColumns(2);
  Config->DruckPerson.SetPhotoRatio(50);  // half as high as wide
  PrintCard("karteikarte", {p});
  std::vector<TCanvasRect> drawn;
  for (int page = 1; page <= pages->pages; ++page)
    for (const std::string& op : Ops(page, "picture ")) {
      // An op reads "picture L,T-R,B path". Skipping the eight-character prefix and reading the
      // separators into c leaves four ints and stops before the path.
      std::istringstream in(op.substr(8));
      TCanvasRect r;
      char c;
      in >> r.left >> c >> r.top >> c >> r.right >> c >> r.bottom;
      drawn.push_back(r);
    }
  ASSERT_EQ(drawn.size(), 5u);
  std::set<int> rows, columns;
  for (const TCanvasRect& r : drawn) {
    rows.insert(r.bottom);  // pictures stand on the bottom of their cell
    columns.insert(r.left);
  }
  EXPECT_EQ(rows.size(), 3u);
  EXPECT_EQ(columns.size(), 2u);
  EXPECT_TRUE(Has(AllTexts(), "Fotos: "));
  EXPECT_TRUE(Has(AllTexts(), "Foto 5"));
}

// A picture that cannot be loaded keeps its cell and caption and says so;
// the one that loads beside it is drawn as before.
TEST_F(CardLayout, APictureThatCannotBeLoadedKeepsItsCaptionAndSaysSo) {
  const int p = Insert({"Foto"});
  for (const char* name : {"da.jpg", "weg.jpg"}) {
    TMedia m;
    m.Id = p;
    m.File = name;
    m.Title = std::string("Titel ") + name;
    db().insertMedia(m);
    // Only da.jpg is made known to the canvas, so weg.jpg fails to load, while both still get
    // their captions.
    if (std::string(name) == "da.jpg") pictures.push_back({m.fullPath(), 100, 100});
  }
  Config->DruckPerson.SetPhotoColumns(2);
  Config->DruckPerson.SetPhotoRatio(50);
  PrintCard("karteikarte", {p});
  const std::vector<std::string> texts = AllTexts();
  EXPECT_TRUE(Has(texts, "Titel da.jpg"));
  EXPECT_TRUE(Has(texts, "Titel weg.jpg"));
  EXPECT_EQ(std::count(texts.begin(), texts.end(), std::string("Bild nicht gefunden")), 1);
  int drawn = 0;
  for (int page = 1; page <= pages->pages; ++page) drawn += static_cast<int>(Ops(page, "picture ").size());
  EXPECT_EQ(drawn, 1);
}

TEST_F(CardLayout, TheEmptyCardIsOnePageOfDottedBoxes) {
  // The single entry of this list must appear as a box label of its own on the empty card.
  Config->DiversesListe = {"Hobby"};
  Config->DruckPerson.Attribut = {"26", "27", "25", "28", "24", "105"};
  PrintCard("karteikarte-leer", {});
  EXPECT_EQ(pages->pages, 1);
  const std::vector<std::string> texts = Texts(1);
  for (const char* label : {"Karteiblatt:", "Name:", "Hobby: ", "Vater: ", "Mutter: ", "Ehen/Partnerschaften: ", "10)",
                            "Weitere Beziehungen: ", "Angaben zu Multimediadateien:"})
    EXPECT_TRUE(Has(texts, label)) << label;
  EXPECT_FALSE(Has(texts, "Seite 1"));
  // The count of more than 30 rectangles shows that the form is drawn as boxes, not as labels
  // alone.
  EXPECT_GT(Ops(1, "rect ").size(), 30u);
}

}  // namespace
