// Reading the usage texts: which lines are a synopsis, which describe, and
// the options a usage names.
#include <gtest/gtest.h>

#include "cli/CommandTable.h"
#include "cli/UsageText.h"

namespace {

using Lines = std::vector<std::string>;

TEST(UsageText, SynopsesAndDescriptionApart) {
  // Each case is a usage text laid out as "--help" prints it: synopsis lines indented by two
  // blanks, with description and continuation lines at a deeper column.
  struct TCase {
    const char* name;
    const char* usage;
    std::vector<Lines> synopses;
    Lines description;
  } const cases[] = {
      {"one line each", "  ovtool relation PROJEKTDATEI ID1 ID2\n                             Verwandtschaft berechnen\n",
       {{"ovtool relation PROJEKTDATEI ID1 ID2"}},
       {"Verwandtschaft berechnen"}},
      // Options in brackets go on at the description's column: still the synopsis.
      {"continued at the description's column",
       "  ovtool html P Z [--selected]\n                             [--ort ORT;ORT...]\n"
       "                             HTML-Seiten erstellen;\n                             --ort: Orte\n",
       {{"ovtool html P Z [--selected]", "[--ort ORT;ORT...]"}},
       {"HTML-Seiten erstellen;", "--ort: Orte"}},
      {"two synopses, then option lines",
       "  ovtool select P (--ancestors ID | --descendants ID)\n  ovtool select P --all | --clear\n"
       "                             Personenauswahl\n       --ergaenzen           auch [so]\n",
       {{"ovtool select P (--ancestors ID | --descendants ID)"}, {"ovtool select P --all | --clear"}},
       {"Personenauswahl", "--ergaenzen           auch [so]"}},
  };
  for (const TCase& c : cases) {
    // Leading blanks are trimmed from each line; synopses is a list of synopses, each made of its
    // own lines.
    const TUsageParts parts = SplitUsage(c.usage);
    EXPECT_EQ(parts.synopses, c.synopses) << c.name;
    EXPECT_EQ(parts.description, c.description) << c.name;
  }
}

TEST(UsageText, SynopsesComparedWithoutLineBreaksAndBlanks) {
  // Continuation lines join the first line with one blank and lose their leading blanks.
  EXPECT_EQ(NormalizedSynopsis({"ovtool foko P D [--vorfahren ID|--nachkommen ID]", "   [--ohne-orte]"}),
            "ovtool foko P D [--vorfahren ID|--nachkommen ID] [--ohne-orte]");
  // Blanks around "|" and doubled blanks make no difference to the comparison.
  EXPECT_EQ(NormalizedSynopsis({"ovtool foko P D [--vorfahren ID | --nachkommen ID] [--ohne-orte]"}),
            NormalizedSynopsis({"ovtool foko P D  [--vorfahren ID|--nachkommen ID]", "[--ohne-orte]"}));
  // A single letter of an option name still makes the synopses differ.
  EXPECT_NE(NormalizedSynopsis({"ovtool foko P D [--ohne-orte]"}), NormalizedSynopsis({"ovtool foko P D [--ohne-ort]"}));
}

TEST(UsageText, OptionsNamedOnceWithoutPlaceholders) {
  // Options named in the description, such as "--person" in "--person/--selected", count as well.
  // "--selected" is listed once, where it first appears, and "--KRITERIUM", written in capitals,
  // is left out.
  EXPECT_EQ(UsageOptions("  ovtool duplicates P [--standard|--leer] [--KRITERIUM R]... [--selected]\n"
                         "                             mit --person/--selected: die Personen; --ohne-orte: je Name\n"),
            (Lines{"--standard", "--leer", "--selected", "--person", "--ohne-orte"}));
}

// Every command answers its own "--help" with a synopsis that names it.
TEST(CommandTable, EveryCommandHasItsSynopsis) {
  for (const TOvtoolCommand& command : OvtoolCommands()) {
    const TUsageParts parts = SplitUsage(command.usage);
    ASSERT_FALSE(parts.synopses.empty()) << command.name;
    for (const Lines& synopsis : parts.synopses)
      EXPECT_EQ(synopsis.front().rfind("ovtool " + std::string(command.name), 0), 0u) << command.name;
    EXPECT_FALSE(parts.description.empty()) << command.name;
    // The lookup must return the table's own entry, compared by address.
    EXPECT_EQ(FindOvtoolCommand(command.name), &command);
  }
  // "--help" is no command, and "impor", though it begins "import", finds nothing, so a name must
  // match in full.
  EXPECT_EQ(FindOvtoolCommand("--help"), nullptr);
  EXPECT_EQ(FindOvtoolCommand("impor"), nullptr);
}

}  // namespace
