// The registers, lists, index card and local family book of the register
// family into their text files, compared with the expected texts
// (tests/data/print/), in the program and through "ovtool print" with the
// window's controls as named options; the address list's comma-separated
// file read back by a CSV reader.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "core/Clock.h"
#include "core/Configuration.h"
#include "core/RunProgress.h"
#include "core/TextFile.h"
#include "db/AhnenDB.h"
#include "print/AddressListPrinter.h"
#include "print/FrequencyListPrinter.h"
#include "print/ListPrinters.h"
#include "print/OfbPrinter.h"
#include "print/PagePrinter.h"
#include "print/PrintTextBuffer.h"
#include "print/RegisterPrinter.h"
#include "tests/print/ListFixture.h"
#include "tests/print/RegisterFamily.h"

namespace {

std::string Expected(const std::string& list) {
  return ReadFileBytes(std::string(ORVELIN_TEST_DATA) + "/print/" + list + ".txt");
}

// A text as SplitLines sees it, joined by LF (how ovtool's file is compared).
std::string Lines(const std::string& text) {
  std::string out;
  for (const std::string& line : SplitLines(text)) out += line + "\n";
  return out;
}

struct TGolden {
  const char* list;
  const char* options;  // of ovtool
  std::function<void(TListPrinter&)> setup;
  int TSmallFamily::*person;  // a card's person; none for the searching lists
  const char* status;         // the search's status line
};

class RegisterGolden : public ListTest, public ::testing::WithParamInterface<TGolden> {
 protected:
  void SetUp() override {
    ListTest::SetUp();
    family = BuildRegisterFamily(db());
    SetClock([] { return TClock::time_point(std::chrono::seconds(1797163200)); });  // 13.12.2026
  }
  void TearDown() override {
    SetClock(nullptr);
    ListTest::TearDown();
  }
  TSmallFamily family{};
};

TEST_P(RegisterGolden, TextFileIsTheExpectedOne) {
  const TGolden& g = GetParam();
  printer = MakeListPrinter(g.list, *AhnenDB, *Config);
  ASSERT_TRUE(printer);
  if (g.setup) g.setup(*printer);
  if (g.person) {
    printer->SetPersons({family.*g.person});
  } else {
    auto& searching = dynamic_cast<TSearchListPrinter&>(*printer);
    EXPECT_EQ(searching.Search(UnwatchedRun()), g.status);
  }
  TPrintTextBuffer text;
  TPagePrinter pagePrinter(text);
  pagePrinter.SetSettings(printer->JobSettings(true, ""));
  printer->Run(pagePrinter, UnwatchedRun());
  EXPECT_EQ(text.Text(), Expected(g.list));
}

TEST_P(RegisterGolden, OvtoolWritesTheSameTextFile) {
  const TGolden& g = GetParam();
  std::string args = "print '" + project + "' " + g.list + " " + g.options;
  if (g.person) args += " --person " + std::to_string(family.*g.person);
  Config->CloseDatabase();
  Config.reset();
  const TOvtoolResult r = RunOvtool(dir, args + " --text '" + dir.File("liste.txt") + "'");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, g.person ? "" : std::string(g.status) + "\n");
  std::vector<std::string> written = SplitLines(ReadTextFile(dir.File("liste.txt")));
  std::vector<std::string> expected = SplitLines(Lines(Expected(g.list)));
  // the address list's title holds the day it is printed on
  if (std::string(g.list) == "adressliste") written[0] = expected[0];
  EXPECT_EQ(written, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, RegisterGolden,
    ::testing::Values(TGolden{"geburtsregister", "--suchtext kb --vergleichen anfang",
                              [](TListPrinter& p) { static_cast<TRegisterPrinter&>(p).SetSearchText("kb"); }, nullptr,
                              "1 Personen gefunden."},
                      TGolden{"sterberegister", "", nullptr, nullptr, "7 Personen gefunden."},
                      TGolden{"heiratsregister", "", nullptr, nullptr, "2 Ehen gefunden."},
                      TGolden{"adressliste", "", nullptr, nullptr, "2 Personen gefunden."},
                      TGolden{"ortsliste", "", nullptr, nullptr, "3 Ortsnamen gefunden."},
                      TGolden{"namensliste", "--haeufigkeit",
                              [](TListPrinter& p) { static_cast<TFrequencyListPrinter&>(p).SetSortByFrequency(true); },
                              nullptr, "4 Namen gefunden."},
                      TGolden{"fotoalbum", "", nullptr, nullptr, "2 Fotos gefunden."},
                      TGolden{"ofb", "--name Müller",
                              [](TListPrinter& p) { static_cast<TOfbPrinter&>(p).criteria.name = "Müller"; }, nullptr,
                              "5 Personen gefunden."},
                      TGolden{"karteikarte", "", nullptr, &TSmallFamily::karl, ""}),
    [](const auto& info) { return std::string(info.param.list); });

// --- the comma-separated file --------------------------------------------------------

// Reads comma-separated text as RFC 4180 says: quoted fields may hold
// commas, doubled quotes and line breaks.
std::vector<std::vector<std::string>> ReadCsv(const std::string& text) {
  std::vector<std::vector<std::string>> rows(1, std::vector<std::string>(1));
  bool quoted = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    std::string& field = rows.back().back();
    if (quoted) {
      if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') field += text[++i];
      else if (c == '"') quoted = false;
      else field += c;
    } else if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      rows.back().emplace_back();
    } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      ++i;
      rows.emplace_back(1);
    } else {
      field += c;
    }
  }
  if (rows.back().size() == 1 && rows.back()[0].empty()) rows.pop_back();
  return rows;
}

using TRows = std::vector<std::vector<std::string>>;

class AddressCsv : public ListTest {
 protected:
  void SetUp() override {
    ListTest::SetUp();
    BuildRegisterFamily(db());
  }
};

TEST_F(AddressCsv, FieldsWithCommasAndQuotesAreReadBackWhole) {
  TAddressListPrinter list(*AhnenDB, *Config);
  ASSERT_EQ(list.Search(UnwatchedRun()), "2 Personen gefunden.");
  list.WriteCsv(dir.File("Adressen.csv"));
  EXPECT_EQ(ReadCsv(ReadTextFile(dir.File("Adressen.csv"))),
            (TRows{{"Herr", "Karl", "Müller", "Hauptstr. 5, Hinterhaus", "50667", "Köln", "Deutschland", "0221 123"},
                   {"Herr", "Paul", "Müller", "Ring \"Alt\" 2", "", "Bonn", "", ""}}));
  // without salutation and telephone the columns shrink to six
  Config->DruckAllgemeineList.SetSalutation(false);
  Config->DruckAllgemeineList.SetPhone(false);
  list.WriteCsv(dir.File("Adressen.csv"));
  EXPECT_EQ(ReadCsv(ReadTextFile(dir.File("Adressen.csv")))[1],
            (std::vector<std::string>{"Paul", "Müller", "Ring \"Alt\" 2", "", "Bonn", ""}));
}

TEST_F(AddressCsv, OvtoolWritesTheFileAlone) {
  Config->CloseDatabase();
  Config.reset();
  const TOvtoolResult r = RunOvtool(dir, "print '" + project + "' adressliste --csv '" + dir.File("a.csv") + "'");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "2 Personen gefunden.\n");
  const std::string bytes = ReadFileBytes(dir.File("a.csv"));
  EXPECT_EQ(bytes.substr(0, bytes.find("\r\n")),
            "Herr,Karl,M\xFCller,\"Hauptstr. 5, Hinterhaus\",50667,K\xF6ln,Deutschland,0221 123");
  EXPECT_EQ(ReadCsv(ReadTextFile(dir.File("a.csv"))).size(), 2u);
}

}  // namespace

// --- the relatives in the printed local family book ---------------------------------

// With the marriages in the attribute list: each marriage is one line of
// date and partner (no place, source or comment lines, unlike the other
// lists), a relative that is an entry gets its cross-reference, and a
// partner that is not known is named "Partner unbekannt".
class OfbRelatives : public ListTest {
 protected:
  void SetUp() override {
    ListTest::SetUp();
    family = BuildRegisterFamily(db());
    TEheRec unknown;
    unknown.Mann = family.paul;
    unknown.Heirat = "1935.06.01";
    unknown.HeiratOrt = "Bonn";
    unknown.Verheiratet = true;
    db().insertMarriage(unknown, TPartnerRule::OneMayBeUnknown);
    std::vector<std::string>& attributes = Config->DruckOFB.Attribut;
    if (std::find(attributes.begin(), attributes.end(), "25") == attributes.end()) attributes.push_back("25");
  }
  std::vector<std::string> Book() {
    printer = MakeListPrinter("ofb", *AhnenDB, *Config);
    auto& book = static_cast<TOfbPrinter&>(*printer);
    book.criteria.name = "Müller";
    EXPECT_EQ(book.Search(UnwatchedRun()), "5 Personen gefunden.");
    TPrintTextBuffer text;
    TPagePrinter pagePrinter(text);
    pagePrinter.SetSettings(printer->JobSettings(true, ""));
    printer->Run(pagePrinter, UnwatchedRun());
    return SplitLines(text.Text());
  }
  // The lines after the one that starts with first, up to the next empty one.
  static std::vector<std::string> Entry(const std::vector<std::string>& lines, const std::string& first) {
    auto at = std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(first, 0) == 0; });
    std::vector<std::string> entry;
    for (; at != lines.end() && !at->empty(); ++at) entry.push_back(*at);
    return entry;
  }
  TSmallFamily family{};
};

TEST_F(OfbRelatives, MarriagesAreOneLineWithTheirPartnerKnownOrNot) {
  const std::vector<std::string> lines = Book();
  EXPECT_EQ(Entry(lines, "5) Paul Müller"),
            (std::vector<std::string>{"5) Paul Müller [7]  (03.02.1910-)", "Vater: Karl Müller (01.05.1880-) [4] »3)",
                                      "Mutter: Eva Weiß (20.01.1882-) [6]",
                                      "Ehen/Partnerschaften: ", "1: 01.06.1935 Partner unbekannt"}));
  EXPECT_EQ(
      Entry(lines, "2) Johann Müller"),
      (std::vector<std::string>{
          "2) Johann Müller, von Zürich [2], Bäcker  (12.03.1850-02.11.1920)", "Vater: Jakob Müller (1820-) [1] »1)",
          "Ehen/Partnerschaften: ", "1: 15.05.1878 Anna Schäfer (1855-01.04.1930) [3]",
          "Kinder: ", "1: Karl Müller (01.05.1880-) [4] »3)", "2: Maria Müller (15.07.1883-) [5] »4)"}));
  for (const std::string& line : lines) EXPECT_EQ(line.find("Heirat-Ort"), std::string::npos) << line;
}
