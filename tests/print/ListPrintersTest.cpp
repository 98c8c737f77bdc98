// The lists by name: each name gives the list with its window caption,
// help topic, title, text-file name and options section.
#include <gtest/gtest.h>

#include "core/Configuration.h"
#include "db/Person.h"
#include "print/ListPrinter.h"
#include "print/ListPrinters.h"
#include "tests/db/DbTestSupport.h"

namespace {

struct TListName {
  const char* name;
  const char* caption;
  int help;
  const char* title;  // of a proband "Hans Muster (-) [1]"
  const char* textFile;
  bool treeOptions;  // [DruckBaumList], else [DruckPersonList]
};

class ListPrinters : public DbTest, public ::testing::WithParamInterface<TListName> {};

TEST_P(ListPrinters, KnowTheirCaptionTitleFileAndSection) {
  const TListName& l = GetParam();
  const std::unique_ptr<TListPrinter> list = MakeListPrinter(l.name);
  ASSERT_TRUE(list);
  EXPECT_EQ(list->Caption(), l.caption);
  EXPECT_EQ(list->HelpTopic(), l.help);
  TPerson p;
  p.Id = 1;
  p.Vorname = "Hans";
  p.Nachname = "Muster";
  EXPECT_EQ(list->ListTitle(&p), l.title);
  EXPECT_EQ(list->TextFileName(), l.textFile);
  EXPECT_EQ(&list->ListOptions(), l.treeOptions ? &Config->DruckBaumList : &Config->DruckPersonList);
}

INSTANTIATE_TEST_SUITE_P(
    Names, ListPrinters,
    ::testing::Values(
        TListName{"personenliste", "Personenliste drucken", 80, "Personenliste", "ov-pers.txt", false},
        TListName{"vorfahrenliste", "Vorfahrenliste drucken", 82, "Vorfahrenliste Hans Muster (-) [1]", "ov-vorf.txt",
                  true},
        TListName{"vaterlinie", "Stammlinie / Vaterlinie drucken", 83, "Stammlinie Hans Muster (-) [1]", "ov-vorf.txt",
                  true},
        TListName{"nachkommenliste", "Nachkommenliste drucken", 84, "Nachkommenliste Hans Muster (-) [1]",
                  "ov-nachk.txt", true},
        TListName{"spitzenahnen", "Spitzenahnenliste drucken", 81, "Spitzenahnen", "ov-spitz.txt", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ListPrinterNames, AreThoseOfThePrintMenuAndNoOthers) {
  EXPECT_EQ(ListPrinterNames(), (std::vector<std::string>{"personenliste", "vorfahrenliste", "vaterlinie",
                                                          "nachkommenliste", "spitzenahnen"}));
  EXPECT_FALSE(MakeListPrinter("Vorfahrenliste"));
  EXPECT_FALSE(MakeListPrinter(""));
}

}  // namespace
