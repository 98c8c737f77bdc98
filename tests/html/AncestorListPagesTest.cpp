// The HTML ancestor pages over the small family: every page and link, the
// escaping of every kind of text, the entries of a page, pedigree collapse
// in the references of the lists, and the options of the window.
#include <gtest/gtest.h>


#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include "core/Configuration.h"
#include "core/Errors.h"
#include "core/FileFaults.h"
#include "core/ReplacingFile.h"
#include "core/RunProgress.h"
#include "db/PersonSelection.h"
#include "html/AncestorIndex.h"
#include "html/AncestorListPages.h"
#include "html/EbdRule.h"
#include "html/HtmlPage.h"
#include "html/HtmlSettings.h"
#include "html/SheetFiles.h"
#include "tests/core/TestSupport.h"
#include "tests/html/HtmlFamilyFixture.h"
#include "tests/html/PageCheck.h"

namespace fs = std::filesystem;

namespace {

class AncestorListPagesTest : public HtmlFamilyTest {
 protected:
  TAncestorListResult Run(TAncestorListOptions o = Options()) {
    TAncestorListPages pages(db(), ReadHtmlSettings(*Config), TreeListAttributes(), o);
    return pages.Run(Out(), prompter, UnwatchedRun());
  }
  static TAncestorListOptions Options() {
    TAncestorListOptions o;
    o.selectedOnly = false;
    o.order = "Datenbank-Id";  // proband n is person n
    return o;
  }
  std::string Page(const std::string& name) { return PageText(Out(), name); }
  // Every file of the output folder and its folders by its path from the
  // output folder, as it lies on the disk.
  std::map<std::string, std::string> Files() const {
    std::map<std::string, std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(Out())) {
      if (!e.is_regular_file()) continue;
      std::ifstream in(e.path(), std::ios::binary);
      std::ostringstream bytes;
      bytes << in.rdbuf();
      files[fs::relative(e.path(), Out()).generic_string()] = bytes.str();
    }
    return files;
  }
  static int Count(const std::string& text, const std::string& part) {
    int n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
  }
};

TEST_F(AncestorListPagesTest, EveryLinkOfEveryPageLeadsToAFileAndAnchor) {
  TAncestorListOptions o = Options();
  o.parentLink = true;
  const TAncestorListResult r = Run(o);
  EXPECT_EQ(r.status, TAncestorListResult::Written);
  EXPECT_EQ(r.probands, paul);
  const std::vector<std::string> pages = PageNames(Out());
  // Start page, proband index, a page per proband, seven lists.
  EXPECT_EQ(pages.size(), 2u + static_cast<std::size_t>(paul) + 7u);
  EXPECT_EQ(BrokenLinks(Out()), std::vector<std::string>{});
  EXPECT_EQ(MarkupFaults(Out()), std::vector<std::string>{});
  EXPECT_TRUE(fs::exists(Out() + "orvelin.css"));
}

TEST_F(AncestorListPagesTest, NoTextFromTheDatabaseReachesAPageAsMarkup) {
  Run();
  for (const std::string& name : PageNames(Out())) {
    const std::string text = Page(name);
    EXPECT_EQ(text.find("<script"), std::string::npos) << name;
    EXPECT_EQ(text.find("<b>"), std::string::npos) << name;
    EXPECT_EQ(text.find("<Meier>"), std::string::npos) << name;
    EXPECT_EQ(ForeignElements(text), std::vector<std::string>{}) << name;
    EXPECT_EQ(text.find("& Co"), std::string::npos) << name;
  }
  // Maria is proband 4; her full entry carries every hostile field escaped.
  const std::string page = Page("vorfahren" + std::to_string(maria) + ".html");
  EXPECT_GE(Count(page, "&lt;script&gt;alert('x')&lt;/script&gt;"), 1) << page;
  EXPECT_NE(page.find("Schmidt &amp; Söhne"), std::string::npos);
  EXPECT_NE(Page("index.html").find("Familie &lt;Meier&gt; &amp; Co"), std::string::npos);
}

TEST_F(AncestorListPagesTest, EntriesStandInKekuleOrderWithParentLinksOnlyToWrittenEntries) {
  TAncestorListOptions o = Options();
  o.parentLink = true;
  o.maximumGenerations = 1;
  Run(o);
  const std::string page = Page("vorfahren" + std::to_string(emil) + ".html");
  const std::size_t one = page.find("<tr id=\"1\">"), two = page.find("<tr id=\"2\">"),
                    three = page.find("<tr id=\"3\">");
  ASSERT_NE(one, std::string::npos);
  ASSERT_NE(two, std::string::npos);
  ASSERT_NE(three, std::string::npos);
  EXPECT_LT(one, two);
  EXPECT_LT(two, three);
  // Generation 2 is beyond the limit: Karl's parents Hans and Maria are not there.
  EXPECT_EQ(page.find("<tr id=\"4\">"), std::string::npos);
  EXPECT_NE(page.find("href=\"#2\">&gt;Vater 2</a>"), std::string::npos);
  EXPECT_EQ(page.find("href=\"#4\""), std::string::npos);
}

TEST_F(AncestorListPagesTest, PartnersAndMarriagesOfAnAncestor) {
  Run();
  const std::string page = Page("vorfahren" + std::to_string(emil) + ".html");
  // Karl (2) is reached through Clara (3): his other two marriages are
  // partner lines numbered among three, his marriage with Clara a line of its own.
  EXPECT_NE(page.find("oo I&nbsp;01.01.1930 Berta <span class=\"nachname\">Lang</span>"), std::string::npos) << page;
  EXPECT_NE(page.find("oo III&nbsp;01.01.1940 Dora <span class=\"nachname\">von Stein</span>"), std::string::npos)
      << page;
  EXPECT_NE(page.find("oo&nbsp;II&nbsp;01.01.1935<br>"), std::string::npos) << page;
  // A partner who is no ancestor is listed with the reference of the entry.
  const std::string names = Page("personenlisteNachName.html");
  EXPECT_NE(names.find(">" + std::to_string(emil) + "-2</a>"), std::string::npos);
  // A surname beginning in lower case opens a letter under its capital.
  EXPECT_NE(names.find("<span class=\"inverseNumber\">V</span>"), std::string::npos);
}

TEST_F(AncestorListPagesTest, APersonOnSeveralPagesIsListedOnceWithEveryReference) {
  Run();
  const std::string list = Page("personenlisteNachVorname.html");
  // Georg: proband himself (1), grandfather of Karl (4 on Karl's page).
  const std::string g = std::to_string(georg);
  EXPECT_NE(list.find(">" + g + "-1</a> "), std::string::npos);
  EXPECT_NE(list.find(">" + std::to_string(karl) + "-4</a>"), std::string::npos);
  EXPECT_EQ(Count(list, "<td>Georg Meier</td>"), 1);
}

// The lists share one text of a person's references: each row gives it
// whole between the row's opening and its own cells, the same in every list.
TEST_F(AncestorListPagesTest, EveryListGivesAPersonsRowTheSameReferences) {
  Run();
  // The references of Georg's row in a list: from the row's opening to the
  // cell that names him (his dates in the date lists).
  auto refsOf = [&](const std::string& list, const std::string& cell) {
    const std::string text = Page(list);
    const std::size_t at = text.find(cell);
    if (at == std::string::npos) return "no row in " + list;
    const std::string open = "<tr><td class=\"refs\">";
    const std::size_t row = text.rfind(open, at);
    return text.substr(row + open.size(), at - row - open.size());
  };
  const std::string refs = refsOf("personenlisteNachVorname.html", "<td>Georg Meier</td>");
  // Father of Hans, grandfather of Karl, great-grandfather of Emil.
  for (const auto& [proband, kekule] : {std::pair{hans, 2}, {karl, 4}, {emil, 8}}) {
    const std::string ref = std::to_string(proband) + "-" + std::to_string(kekule);
    EXPECT_NE(refs.find("<a href=\"vorfahren" + std::to_string(proband) + ".html#" + std::to_string(kekule) + "\">" +
                        ref + "</a> "),
              std::string::npos)
        << ref << " in " << refs;
  }
  EXPECT_EQ(refs.substr(refs.size() - 10), "</a> </td>");
  const std::pair<const char*, const char*> others[] = {{"personenlisteNachName.html", "<td>Meier, Georg</td>"},
                                                        {"personenlisteNachOrt.html", "<td>Meier, Georg</td>"},
                                                        {"personenlisteNachGeburt.html", "<td>Meier, Georg</td>"}};
  for (const auto& [list, cell] : others) {
    const std::string theirs = refsOf(list, cell);
    // The date list puts the date between the references and the name.
    EXPECT_EQ(theirs.substr(0, refs.size()), refs) << list;
  }
}

TEST_F(AncestorListPagesTest, OnlySelectedPersonsBecomeProbands) {
  ClearSelection();
  SelectPerson(emil);
  TAncestorListOptions o = Options();
  o.selectedOnly = true;
  const TAncestorListResult r = Run(o);
  EXPECT_EQ(r.probands, 1);
  EXPECT_TRUE(fs::exists(Out() + "vorfahren1.html"));
  EXPECT_FALSE(fs::exists(Out() + "vorfahren2.html"));
  EXPECT_NE(Page("vorfahren1.html").find("Vorfahren Emil Meier"), std::string::npos);
  EXPECT_EQ(BrokenLinks(Out()), std::vector<std::string>{});
}

TEST_F(AncestorListPagesTest, CompactGenerationsLeaveOutTheFullData) {
  TAncestorListOptions o = Options();
  o.compactGenerations = 1;
  Run(o);
  // Maria is Karl's mother (3 on his page): compact, without her comment.
  const std::string karls = Page("vorfahren" + std::to_string(karl) + ".html");
  EXPECT_EQ(karls.find("zweite Zeile"), std::string::npos);
  // On Emil's page she is number 5, beyond the compact generations.
  const std::string emils = Page("vorfahren" + std::to_string(emil) + ".html");
  EXPECT_NE(emils.find("zweite Zeile"), std::string::npos);
}

TEST_F(AncestorListPagesTest, EntriesGiveTheFourEventsInOrderWithTheirSources) {
  GiveEmilFourEvents();
  Config->SpecialFont = false;
  Config->JuedischeZeichen = false;
  Run();
  const std::string page = Page("vorfahren" + std::to_string(emil) + ".html");
  const std::string events =
      ", *&nbsp;<span class=\"geburt\">04.04.1936</span>&nbsp;<span class=\"geburt\">Lindau</span> <span "
      "class=\"feldname\">(Q:&nbsp;KB Lindau)</span>"
      ", ~&nbsp;<span class=\"taufe\">12.04.1936</span>&nbsp;<span class=\"taufe\">St.&nbsp;Stephan</span>"
      ", +&nbsp;<span class=\"tod\">vor&nbsp;1990</span>&nbsp;<span class=\"tod\">Ulm</span>"
      ", =&nbsp;<span class=\"bestattung\">03.03.1990</span>&nbsp;<span class=\"bestattung\">Friedhof&nbsp;Ulm</span> "
      "<span class=\"feldname\">(Q:&nbsp;Grabbuch)</span>";
  EXPECT_NE(page.find(events), std::string::npos) << page;
}

// Without 102 a baptism stands in for a birth that shows nothing, and a
// burial for such a death, when AlternativDatum says so.
TEST_F(AncestorListPagesTest, BaptismAndBurialStandInForMissingBirthAndDeath) {
  GiveEmilFourEvents();
  TPersonDetail p = *db().getPersonDetail(emil);
  p.Geburt = kNoDate;
  p.GeburtOrt = p.GeburtQuelle = "";
  db().update(p);
  std::vector<std::string> without102;
  for (const std::string& a : Config->DruckBaumList.Attribut)
    if (a != "102") without102.push_back(a);
  Config->DruckBaumList.Attribut = without102;
  const std::string page = "vorfahren" + std::to_string(emil) + ".html";
  for (bool alternative : {true, false}) {
    Config->AlternativDatum = alternative;
    Run();
    const std::string all = Page(page);
    const std::size_t from = all.find("<tr id=\"1\">");
    ASSERT_NE(from, std::string::npos) << all;
    const std::string text = all.substr(from, all.find("</tr>", from) - from);  // Emil's entry
    EXPECT_EQ(text.find("class=\"geburt\""), std::string::npos) << text;
    EXPECT_EQ(text.find("<span class=\"taufe\">12.04.1936</span>") != std::string::npos, alternative) << text;
    EXPECT_NE(text.find("<span class=\"tod\">vor&nbsp;1990</span>"), std::string::npos) << text;
    // The death is shown: the burial never stands in for it.
    EXPECT_EQ(text.find("class=\"bestattung\""), std::string::npos) << text;
  }
}

TEST_F(AncestorListPagesTest, SheetsOfEveryPersonOnThePagesAndOnlyLinksToThem) {
  TAncestorListOptions o = Options();
  o.selectedOnly = true;
  ClearSelection();
  SelectPerson(emil);
  o.personDoc = true;
  Run(o);
  // Emil's ancestors and the partners of their lines get sheets; Peter and
  // Paul are on no page.
  for (int id : {emil, karl, clara, hans, maria, georg, anna, berta, dora})
    EXPECT_TRUE(fs::exists(Out() + SheetFile(id, "html"))) << id;
  for (int id : {peter, paul}) EXPECT_FALSE(fs::exists(Out() + SheetFile(id, "html"))) << id;
  const std::string page = Page("vorfahren1.html");
  EXPECT_NE(page.find("<a href=\"" + SheetFile(karl, "html") + "\">&gt;Karteiblatt</a>"),
            std::string::npos);
  EXPECT_NE(page.find("<a href=\"" + SheetFile(dora, "html") + "\">oo III"), std::string::npos) << page;
  EXPECT_EQ(BrokenLinks(Out()), std::vector<std::string>{});
  EXPECT_EQ(MarkupFaults(Out()), std::vector<std::string>{});
}

// Asks to stop once the run has told of `after` probands.
class TStopAfter : public IRunProgress {
 public:
  explicit TStopAfter(int after) : after_(after) {}
  void Status(const std::string& text) override {
    if (!text.empty() && text.rfind("Personenlisten", 0) != 0) ++probands_;
  }
  bool CancelRequested() override { return probands_ >= after_; }

 private:
  int after_;
  int probands_ = 0;
};

TEST_F(AncestorListPagesTest, ACancelledRunCompletesThePagesOfItsProbands) {
  TStopAfter stop(2);
  TAncestorListPages pages(db(), ReadHtmlSettings(*Config), TreeListAttributes(), Options());
  const TAncestorListResult r = pages.Run(Out(), prompter, stop);
  EXPECT_EQ(r.status, TAncestorListResult::Cancelled);
  EXPECT_EQ(r.probands, 2);
  EXPECT_TRUE(fs::exists(Out() + "vorfahren2.html"));
  EXPECT_FALSE(fs::exists(Out() + "vorfahren3.html"));
  EXPECT_TRUE(fs::exists(Out() + "index.html"));
  EXPECT_EQ(BrokenLinks(Out()), std::vector<std::string>{});
  EXPECT_EQ(MarkupFaults(Out()), std::vector<std::string>{});
}

TEST_F(AncestorListPagesTest, TidyFindsNoErrorsOrWarningsInEitherCharsetWholeOrSplit) {
  if (!TidyAvailable()) GTEST_SKIP() << "tidy is not installed";
  for (THtmlCharset charset : {THtmlCharset::Utf8, THtmlCharset::Windows1252}) {
    for (std::size_t bytes : {kPagePartBytes, std::size_t{300}}) {
      TAncestorListOptions o = Options();
      o.parentLink = true;
      o.personDoc = true;
      o.pageBytes = bytes;
      THtmlSettings s = ReadHtmlSettings(*Config);
      s.charset = charset;
      TAncestorListPages pages(db(), s, TreeListAttributes(), o);
      ASSERT_EQ(pages.Run(Out(), prompter, UnwatchedRun()).status, TAncestorListResult::Written);
      for (const std::string& name : PageNames(Out())) {
        int status = -1;
        const std::string messages = TidyMessages(Out() + name, status);
        EXPECT_EQ(status, 0) << CharsetName(charset) << " " << bytes << " " << name << "\n" << messages;
      }
    }
  }
}

TEST_F(AncestorListPagesTest, ListsSplitIntoPartsKeepEveryLinkAndLeaveNoOldPart) {
  TAncestorListOptions o = Options();
  o.pageBytes = 300;
  Run(o);
  const std::vector<std::string> names = PageNames(Out());
  for (const char* part : {"personenlisteNachOrt-2.html", "personenlisteNachGeburt-2.html", "probanden-2.html"})
    EXPECT_NE(std::find(names.begin(), names.end(), part), names.end()) << part << ::testing::PrintToString(names);
  // The decade index on the first part leads into the later parts.
  const std::string births = Page("personenlisteNachGeburt.html");
  EXPECT_NE(births.find("\"verzeichnisindex\"><a href=\"personenlisteNachGeburt.html#"), std::string::npos) << births;
  EXPECT_TRUE(std::regex_search(births, std::regex("<a href=\"personenlisteNachGeburt-\\d+\\.html#(\\d{4})\">\\1</a>")))
      << births;
  EXPECT_NE(Page("personenlisteNachGeburt-2.html").find("rel=\"prev\""), std::string::npos);
  // A proband's page goes on in parts too, a generation under its heading;
  // the lists' references and the parents' links lead into the parts.
  const std::string emilsPage = "vorfahren" + std::to_string(emil);
  EXPECT_NE(std::find(names.begin(), names.end(), emilsPage + "-2.html"), names.end());
  bool goesOn = false;
  for (const std::string& name : names)
    if (name.rfind(emilsPage + "-", 0) == 0) goesOn |= Page(name).find(". Generation (Fortsetzung)</td>") != std::string::npos;
  EXPECT_TRUE(goesOn);
  const std::regex intoPart("<a href=\"" + emilsPage + "-\\d+\\.html#\\d+\">");
  bool referred = false;
  for (const std::string& name : names)
    if (name.rfind("personenlisteNachName", 0) == 0) referred |= std::regex_search(Page(name), intoPart);
  EXPECT_TRUE(referred);
  EXPECT_EQ(BrokenLinks(Out()), std::vector<std::string>{});
  EXPECT_EQ(MarkupFaults(Out()), std::vector<std::string>{});
  // Whole again, the parts of the split run are gone.
  Run(Options());
  EXPECT_FALSE(fs::exists(Out() + "personenlisteNachOrt-2.html"));
  EXPECT_FALSE(fs::exists(Out() + "probanden-2.html"));
  EXPECT_EQ(BrokenLinks(Out()), std::vector<std::string>{});
}

// A person's references are kept as numbers and written for every list:
// the links lead to the proband's page or to the part holding the entry,
// and the bytes given for the list's parts are the bytes written.
TEST(AncestorIndex, WritesEachReferenceAsALinkIntoThePagesPartInTheBytesItGives) {
  TAncestorIndex index(THtmlPlaceFields{}, "html");
  index.StartProband(1);
  index.AddPersonRef(5, 1);
  index.StartProband(12345);
  index.SetPart(2);
  index.AddPersonRef(5, 1099511627776);
  index.AddPersonRef(-1, 3);
  index.StartProband(7);
  index.SetPart(12);
  index.AddPersonRef(5, 9);
  index.StartProband(8);
  index.AddPersonRef(5, 2);
  THtmlPage page;
  index.WriteRefLinks(5, page);
  EXPECT_EQ(page.Text(),
            "<a href=\"vorfahren1.html#1\">1-1</a> "
            "<a href=\"vorfahren12345-2.html#1099511627776\">12345-1099511627776</a> "
            "<a href=\"vorfahren7-12.html#9\">7-9</a> "
            "<a href=\"vorfahren8.html#2\">8-2</a> ");
  EXPECT_EQ(index.RefLinksBytes(5), page.Text().size());
  EXPECT_TRUE(index.HasRefs(5));
  EXPECT_FALSE(index.HasRefs(6));
  EXPECT_EQ(index.RefLinksBytes(6), 0u);
}

struct TEbdCase {
  bool on;
  std::vector<std::string> places;
  std::vector<std::string> shown;
};

TEST(EbdRule, RepeatedPlacesBecomeEbdAndShortOnesNeverDo) {
  const std::vector<TEbdCase> cases = {
      {true, {"Köln", "Köln", "Bonn", "Bonn"}, {"Köln", "ebd.", "Bonn", "ebd."}},
      {true, {"Ulm", "Ulm"}, {"Ulm", "Ulm"}},
      // A short place makes the rule forget the one before.
      {true, {"Köln", "Ulm", "Köln"}, {"Köln", "Ulm", "Köln"}},
      {true, {"Köln", "", "Köln"}, {"Köln", "", "ebd."}},
      {false, {"Köln", "Köln"}, {"Köln", "Köln"}},
  };
  for (const TEbdCase& c : cases) {
    TEbdRule rule(c.on);
    std::vector<std::string> shown;
    for (const std::string& p : c.places) shown.push_back(rule.Place(p));
    EXPECT_EQ(shown, c.shown);
  }
  EXPECT_EQ(EventPhrase("*", "1.1.1900", "Köln", false), "*&nbsp;1.1.1900&nbsp;Köln");
  EXPECT_EQ(EventPhrase("*", "1.1.1900", "Köln", true), "*&nbsp;Köln&nbsp;1.1.1900");
  EXPECT_EQ(EventPhrase("*", "", "Köln", false), "*&nbsp;Köln");
}

}  // namespace

namespace {

// The proband pages are saved on a thread of their own: what goes wrong
// there must still end the run with its message and leave the pages of the
// earlier run as they were.
TEST_F(AncestorListPagesTest, AFullDiskEndsTheRunWithItsMessageAndKeepsEveryEarlierPageWhole) {
  Run();
  const std::map<std::string, std::string> earlier = Files();
  long long probandBytes = 0;
  for (const auto& [name, bytes] : earlier)
    if (name.starts_with("vorfahren")) probandBytes += static_cast<long long>(bytes.size());
  // The disk is full at the first proband page, among the proband pages, or
  // in the lists after them; the message names the page that did not fit.
  const struct {
    long long space;
    const char* file;
  } cases[] = {{0, "web/vorfahren1.html "}, {probandBytes / 2, "web/vorfahren"}, {probandBytes + 2000, "web/p"}};
  // Before any page the run marks its list as in progress (one line more).
  const long long markedList =
      static_cast<long long>(earlier.at("orvelin-seiten.txt").size() + std::string("<Seiten werden geschrieben>\r\n").size());
  const auto pagesOf = [](std::map<std::string, std::string> files) {
    files.erase("orvelin-seiten.txt");
    return files;
  };
  for (const auto& c : cases) {
    {
      const TFileFaultScope full({0, markedList + c.space, 0});
      try {
        Run();
        ADD_FAILURE() << c.space << ": no failure";
      } catch (const EInOutError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find(c.file), std::string::npos) << c.space << ": " << message;
        EXPECT_NE(message.find(" konnte nicht geschrieben werden! Der Datenträger ist voll."), std::string::npos)
            << c.space << ": " << message;
      }
    }
    // Pages saved again before the disk was full are the same pages; none is cut short.
    EXPECT_EQ(pagesOf(Files()), pagesOf(earlier)) << c.space;
    // The list still tells the failed run, so the next one redoes every page.
    EXPECT_NE(Files().at("orvelin-seiten.txt").find("<Seiten werden geschrieben>"), std::string::npos) << c.space;
  }
  Run();
  EXPECT_EQ(Files(), earlier);
}

TEST_F(AncestorListPagesTest, ARunKilledWhileSavingAPageLeavesEveryEarlierPageWhole) {
  Run();
  const std::map<std::string, std::string> earlier = Files();
  ASSERT_TRUE(KilledInChild([&] {
    FileFaults().killBeforeRename = true;
    Run();
  })) << "the run was not killed before a rename";
  std::map<std::string, std::string> after = Files();
  // The page complete at the kill lies beside its file under its temporary name only.
  int temporary = 0;
  for (auto it = after.begin(); it != after.end();)
    if (IsTemporaryFileName(it->first)) {
      ++temporary;
      EXPECT_FALSE(it->second.empty()) << it->first;
      it = after.erase(it);
    } else {
      ++it;
    }
  EXPECT_EQ(temporary, 1);
  EXPECT_EQ(after, earlier);
}

}  // namespace
