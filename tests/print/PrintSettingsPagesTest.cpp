// The field pages of the print settings: what each page offers in which
// order, the loading of a stored list, the four transfers with their copy
// and move rules and marks, and the taking over into the configuration.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "core/Configuration.h"
#include "print/AttributeSet.h"
#include "print/PrintFieldLists.h"
#include "print/PrintSettingsPages.h"
#include "tests/db/DbTestSupport.h"

namespace {

// Maps attribute numbers to their names through AttributeName, keeping their order, so the
// expectations below can be written as readable names.
std::vector<std::string> Names(const std::vector<int>& numbers) {
  std::vector<std::string> names;
  for (int n : numbers) names.push_back(AttributeName(n));
  return names;
}

// A list page uses TFieldAddRule::Copy, so an added field stays available (checked at 142). The
// index card page uses TFieldAddRule::Move, so an added field leaves the available list (checked
// at 155). Each call builds a fresh, empty page.
TPrintFieldLists ListPage() { return TPrintFieldLists(ListPageAttributes(), TFieldAddRule::Copy); }
TPrintFieldLists CardPage() { return TPrintFieldLists(KarteiblattAttributes(), TFieldAddRule::Move); }

}  // namespace

// Both pages are expected to offer their attributes sorted by name, and nothing is chosen before a
// list is loaded.
TEST(PrintFieldLists, PagesOfferTheirAttributesSortedByName) {
  const std::vector<std::string> list = {"Adresse",
                                         "Beruf & Ausbildung",
                                         "Bürgerort",
                                         "Datenbank-Id",
                                         "Diverse Einträge",
                                         "Ehen, Partnerschaften",
                                         "Kartei-Nr.",
                                         "Kinder",
                                         "Kommentar",
                                         "Lebensort",
                                         "Mutter",
                                         "Name durch Heirat",
                                         "Ortsangaben zu Daten",
                                         "Quellenangaben",
                                         "Religion",
                                         "Taufe & Bestattung",
                                         "Todesursache",
                                         "Vater",
                                         "Weitere Beziehungen"};
  EXPECT_EQ(Names(ListPage().Available()), list);
  EXPECT_TRUE(ListPage().Chosen().empty());
  const std::vector<std::string> card = {"Ehen, Partnerschaften",
                                         "Fotos",
                                         "Fotos mit Dateiangabe",
                                         "Kinder",
                                         "Kommentar",
                                         "Multimediaangaben nicht druckbarer Dateien",
                                         "Mutter",
                                         "Vater",
                                         "Weitere Beziehungen"};
  EXPECT_EQ(Names(CardPage().Available()), card);
}

TEST(PrintFieldLists, LoadingTakesOfferedNumbersAndDropsTheRest) {
  // The loaded numbers are expected to appear in the order 101, 5, 0, 21, not in the order they
  // were given. Stored reports the same numbers as strings, ready to be written back.
  TPrintFieldLists page = ListPage();
  // 23 "Fotos" is no field of this page; "x" and the second 21 have no entry left.
  page.Load({"5", "23", "0", "101", "x", "21", "21", ""});
  EXPECT_EQ(page.Chosen(), (std::vector<int>{101, 5, 0, 21}));
  EXPECT_EQ(page.Stored(), (std::vector<std::string>{"101", "5", "0", "21"}));
  // Every loaded number leaves the available list: four entries taken means exactly four fewer
  // offered.
  EXPECT_EQ(page.Available().size(), ListPageAttributes().size() - 4);
  for (int n : {101, 5, 0, 21}) EXPECT_EQ(std::count(page.Available().begin(), page.Available().end(), n), 0) << n;

  TPrintFieldLists card = CardPage();
  // "5" is on the list page but not on the card page, so only 23 and 21 survive here.
  card.Load({"23", "5", "21"});
  EXPECT_EQ(card.Chosen(), (std::vector<int>{23, 21}));
}

TEST(PrintFieldLists, AddCopiesOnListPagesOnceByName) {
  TPrintFieldLists page = ListPage();
  // Rows 1 and 3: "Beruf & Ausbildung" and "Datenbank-Id".
  TFieldTransfer t = page.Add({3, 1});
  // The order of the rows given does not matter. Row 1 (101) comes before row 3 (0) in Chosen.
  EXPECT_EQ(page.Chosen(), (std::vector<int>{101, 0}));
  // Under the Copy rule nothing leaves the available list.
  EXPECT_EQ(page.Available().size(), ListPageAttributes().size());
  EXPECT_FALSE(t.fromChosen);
  // The focus is the first marked row, and the marks are sorted ascending: {3, 1} gives focus 1
  // and marks {1, 3}.
  EXPECT_EQ(t.focus, 1);
  EXPECT_EQ(t.marked, (std::vector<int>{1, 3}));
  page.Add({1, 3, 0});
  // Rows 1 and 3 are already chosen and are not added twice. Only row 0 ("Adresse", 103) is new,
  // and it is expected ahead of the entries already chosen.
  EXPECT_EQ(page.Chosen(), (std::vector<int>{103, 101, 0}));
}

TEST(PrintFieldLists, AddMovesOnTheIndexCardPage) {
  TPrintFieldLists card = CardPage();
  // Rows 1 and 2: "Fotos" and "Fotos mit Dateiangabe".
  TFieldTransfer t = card.Add({2, 1});
  // Fotos is 23 and "Fotos mit Dateiangabe" is 106. Under the Move rule both leave the available
  // list.
  EXPECT_EQ(card.Chosen(), (std::vector<int>{23, 106}));
  EXPECT_EQ(Names(card.Available()), (std::vector<std::string>{"Ehen, Partnerschaften", "Kinder", "Kommentar",
                                                               "Multimediaangaben nicht druckbarer Dateien", "Mutter",
                                                               "Vater", "Weitere Beziehungen"}));
  // The entry now at the first marked position is marked.
  EXPECT_EQ(t.focus, 1);
  // After rows 1 and 2 go, "Kinder" moves up to row 1 and keeps the mark there.
  EXPECT_EQ(t.marked, std::vector<int>{1});
  // The last entry moved: the list got shorter, its new last entry is marked.
  t = card.Add({6});
  // Row 6 of the seven remaining rows is "Weitere Beziehungen" (24). Six entries are left, so the
  // mark falls back to the new last row, 5.
  EXPECT_EQ(card.Chosen(), (std::vector<int>{23, 106, 24}));
  EXPECT_EQ(t.focus, 5);
  EXPECT_EQ(t.marked, std::vector<int>{5});
}

// Each case starts from a fresh card page with 21 and 26 loaded. It checks which list the marks
// land on and which single row is marked. A focus of -1 means that list is empty and nothing is
// marked.
TEST(PrintFieldLists, MarksAfterEachTransfer) {
  struct Case {
    const char* what;
    std::function<TFieldTransfer(TPrintFieldLists&)> run;
    bool fromChosen;
    int focus;
  };
  const Case cases[] = {
      {"nothing marked: the first entry", [](TPrintFieldLists& p) { return p.Add({}); }, false, 0},
      {"all moved: nothing to mark", [](TPrintFieldLists& p) { return p.AddAll({4}); }, false, -1},
      {"back from the chosen list", [](TPrintFieldLists& p) { return p.Remove({1}); }, true, 0},
      {"all back", [](TPrintFieldLists& p) { return p.RemoveAll({0}); }, true, -1},
  };
  for (const Case& c : cases) {
    TPrintFieldLists card = CardPage();
    card.Load({"21", "26"});
    const std::size_t available = card.Available().size();
    const TFieldTransfer t = c.run(card);
    EXPECT_EQ(t.fromChosen, c.fromChosen) << c.what;
    EXPECT_EQ(t.focus, c.focus) << c.what;
    // A transfer marks at most one row here: either none, or just the focus row.
    EXPECT_EQ(t.marked, c.focus < 0 ? std::vector<int>{} : std::vector<int>{c.focus}) << c.what;
    // Only the first case, an Add with nothing marked, passes this test. It must only mark the
    // first entry, not move it.
    if (c.focus == 0 && !c.fromChosen) {
      EXPECT_EQ(card.Available().size(), available) << c.what;
    }
  }
}

TEST(PrintFieldLists, RemoveAddsBackOnlyWhatIsNotAvailable) {
  TPrintFieldLists page = ListPage();
  page.Load({"21"});
  // Under the Copy rule "Adresse" is both chosen and still available, so removing it must not
  // offer it twice.
  page.Add({0});  // "Adresse" copied, still available
  ASSERT_EQ(page.Chosen(), (std::vector<int>{103, 21}));
  const TFieldTransfer t = page.Remove({0, 1});
  EXPECT_TRUE(page.Chosen().empty());
  // After removing both entries the available list again equals a fresh page's list, name for
  // name: 21 returns once and 103 is not doubled.
  EXPECT_EQ(Names(page.Available()), Names(ListPage().Available()));
  EXPECT_TRUE(t.fromChosen);
  // The chosen list is empty, so there is no row to mark.
  EXPECT_EQ(t.focus, -1);
  EXPECT_FALSE(page.CanRemove());
  EXPECT_TRUE(page.CanAdd());
}

TEST(PrintFieldLists, AllTransfersMoveEverythingButNeverListANameTwice) {
  TPrintFieldLists page = ListPage();
  // Row 8 of the list page is "Kommentar" (21). It is chosen and, under Copy, still available.
  page.Add({8});  // "Kommentar" copied; it stays available
  // AddAll empties the available list even under the Copy rule.
  page.AddAll({});
  EXPECT_TRUE(page.Available().empty());
  EXPECT_FALSE(page.CanAdd());
  // ">>" takes every name once, the copied one included.
  EXPECT_EQ(page.Chosen().size(), ListPageAttributes().size());
  // Although 21 was already chosen, AddAll must not list it twice.
  EXPECT_EQ(std::count(page.Chosen().begin(), page.Chosen().end(), 21), 1);
  page.RemoveAll({});
  EXPECT_TRUE(page.Chosen().empty());
  EXPECT_EQ(page.Available().size(), ListPageAttributes().size());
}

class PrintSettingsTest : public DbProjectTest {
 protected:
  // Each call writes the given project text through WriteProject and opens a new configuration on
  // it, so every case starts from its own stored state.
  std::unique_ptr<TConfiguration> Open(const std::string& text) {
    return std::make_unique<TConfiguration>(WriteProject(text));
  }
};

TEST_F(PrintSettingsTest, ReadingShowsTheStoredRatioOneAsHundred) {
  // A stored ratio of 1 is shown as 100. Every other value, including 2, is shown unchanged.
  const std::pair<const char*, int> cases[] = {{"1", 100}, {"60", 60}, {"100", 100}, {"2", 2}};
  for (const auto& [stored, shown] : cases) {
    auto c = Open(std::string("[Allgemein]\nTitel=T\n[DruckPerson]\nint2=") + stored + "\n[Options]\n10=7\n25=5\n");
    const TPrintSettings s = ReadPrintSettings(*c);
    EXPECT_EQ(s.lists[ppKarteiblatt].PhotoRatio(), shown) << stored;
    // ReadPrintSettings only copies: the configuration still holds the stored value, for example 1
    // rather than 100.
    EXPECT_EQ(c->DruckPerson.PhotoRatio(), std::stoi(stored)) << "reading changes nothing";
    // Option 10 becomes the start number and option 25 the number of photo columns.
    EXPECT_EQ(s.startNummer, "7");
    EXPECT_EQ(s.html.fotoSpalten, 5);
    // The project text has no option for these three HTML settings, yet the read settings hold 150
    // and true for both flags.
    EXPECT_EQ(s.html.fotoHoehe, 150);
    EXPECT_TRUE(s.html.fotosZeigen);
    EXPECT_TRUE(s.html.fotosKopieren) << "copied unless the project says otherwise";
  }
}

// The Karteiblatt page's list lives in DruckPerson (see also 235), and the HTML family book page's
// list lives in DruckOFB.
TEST_F(PrintSettingsTest, FieldListIsChosenOnceChangedOnItsPage) {
  auto c = Open("[Allgemein]\nTitel=T\n");
  ASSERT_FALSE(AttributesChosen(c->DruckOFB, "DruckOFB"));
  std::array<bool, kPrintPageCount> changed{};
  changed[ppHtmlOfb] = true;
  changed[ppKarteiblatt] = true;
  // Another control of the page changed: the list is still nobody's choice.
  TPrintSettings s = ReadPrintSettings(*c);
  // maxGen changes, but the list does not, so AttributGiven must stay false even though the page
  // is flagged.
  s.lists[ppHtmlOfb].maxGen = 5;
  TakeOverPrintSettings(s, changed, *c);
  EXPECT_FALSE(c->DruckOFB.AttributGiven);
  // A list changed, even back to its default later, is the user's.
  s.lists[ppHtmlOfb].Attribut = {"0"};
  s.lists[ppKarteiblatt].Attribut = {"21"};
  TakeOverPrintSettings(s, changed, *c);
  EXPECT_TRUE(c->DruckOFB.AttributGiven);
  EXPECT_TRUE(c->DruckPerson.AttributGiven);
  // The settings copy is refreshed from the configuration, with AttributGiven already set, before
  // the defaults are put back. The list must still count as chosen.
  s.lists[ppHtmlOfb] = c->DruckOFB;
  s.lists[ppHtmlOfb].Attribut = DefaultAttributes("DruckOFB");
  TakeOverPrintSettings(s, changed, *c);
  EXPECT_TRUE(AttributesChosen(c->DruckOFB, "DruckOFB"));
}

TEST_F(PrintSettingsTest, OnlyFlaggedPagesAreTakenOver) {
  auto c = Open("[Allgemein]\nTitel=T\n");
  const TDruckListOptions untouched = c->DruckRegister;
  TPrintSettings s = ReadPrintSettings(*c);
  // Every list gets the same values, so the checks below show which targets took them and which
  // did not.
  for (TDruckListOptions& o : s.lists) {
    o.maxGen = 33;
    o.Einruecken = 7;
    o.Attribut = {"21"};
  }
  s.startNummer = "12";
  s.allgemein.AnzCopy = 4;
  s.allgemein.RandLinks = 25;
  s.allgemein.fusszeileFont.Name = "Courier";
  s.html.fotoHoehe = 80;
  s.html.alleMedia = false;
  std::array<bool, kPrintPageCount> changed{};
  changed[ppBaumlisten] = true;
  changed[ppPersonenlisten] = true;
  changed[ppKarteiblatt] = true;
  TakeOverPrintSettings(s, changed, *c);

  EXPECT_EQ(c->DruckBaumList.maxGen, 33);
  EXPECT_EQ(c->DruckBaumList.Einruecken, 7);
  EXPECT_EQ(c->DruckBaumList.Attribut, std::vector<std::string>{"21"});
  // The start number is taken over with one of the three flagged pages. Test 309 shows that the
  // Allgemein page alone does not carry it.
  EXPECT_EQ(c->GetOption(10, ""), "12");
  // The person lists keep no indentation of their own.
  EXPECT_EQ(c->DruckPersonList.maxGen, 33);
  // DruckPersonList takes maxGen 33 but keeps its indentation of 4, not the 7 that was set.
  EXPECT_EQ(c->DruckPersonList.Einruecken, 4);
  EXPECT_EQ(c->DruckPerson.maxGen, 33);
  // The register page is unflagged, so DruckRegister equals its state before the takeover, field
  // for field.
  EXPECT_EQ(c->DruckRegister, untouched);
  EXPECT_EQ(c->DruckOFB.Attribut, DefaultAttributes("DruckOFB"));
  // "Allgemein" unflagged: the copies stay, the rest and the HTML options go.
  EXPECT_EQ(c->DruckAllgemein.AnzCopy, 1);
  EXPECT_EQ(c->DruckAllgemein.RandLinks, 25);
  EXPECT_EQ(c->DruckAllgemein.fusszeileFont.Name, "Courier");
  // Options 14 and 25 were never set by the test, yet they are written as "True" and "3" from the
  // settings that were read.
  EXPECT_EQ(c->GetOption(16, ""), "80");
  EXPECT_EQ(c->GetOption(17, ""), "False");
  EXPECT_EQ(c->GetOption(14, ""), "True");
  EXPECT_EQ(c->GetOption(25, ""), "3");
}

TEST_F(PrintSettingsTest, StartNumberAndCopiesGoOnlyWithTheirPages) {
  auto c = Open("[Allgemein]\nTitel=T\n[Options]\n10=1\n");
  TPrintSettings s = ReadPrintSettings(*c);
  s.startNummer = "20";
  s.allgemein.AnzCopy = 3;
  std::array<bool, kPrintPageCount> changed{};
  // With no page flagged, neither the start number nor the copy count reaches the configuration.
  TakeOverPrintSettings(s, changed, *c);
  EXPECT_EQ(c->GetOption(10, ""), "1");
  EXPECT_EQ(c->DruckAllgemein.AnzCopy, 1);
  changed[ppAllgemein] = true;
  // Flagging Allgemein carries the copy count but still leaves option 10 at "1".
  TakeOverPrintSettings(s, changed, *c);
  EXPECT_EQ(c->DruckAllgemein.AnzCopy, 3);
  EXPECT_EQ(c->GetOption(10, ""), "1");
}
