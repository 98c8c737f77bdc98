// The check of docs/ovtool.md against the command table: the reference as
// it is passes; a synopsis that drifts, or a command left out, is named.
#include <gtest/gtest.h>

#include "core/TextFile.h"
#include "dist/DocsCheck.h"

namespace {

// ORVELIN_SOURCE_DIR is a string literal that joins the path by literal concatenation; a missing
// file gives an empty text, which the test stops at.
std::string Reference() { return ReadFileBytes(ORVELIN_SOURCE_DIR "/docs/ovtool.md"); }

// Only the first occurrence of `from` is replaced; if it is not there, the failure names it, so a
// case cannot pass while checking the reference unchanged.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const auto at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

TEST(OvtoolReferenceCheck, FindsEveryDrift) {
  const std::string reference = Reference();
  ASSERT_FALSE(reference.empty());
  // The reference as it stands must give no faults at all.
  EXPECT_EQ(CheckOvtoolReference(reference), std::vector<std::string>{});

  // Each case changes one place in the reference and lists every fault message the check must give
  // for that change, and no others.
  struct TCase {
    const char* name;
    std::string markdown;
    std::vector<std::string> expected;
  } const cases[] = {
      {"an option missing in the reference",
       Replaced(reference, "ovtool check PROJEKTDATEI [--zirkulaer] [--ohne-datum]", "ovtool check PROJEKTDATEI [--zirkulaer]"),
       {"fehlt in der Referenz: ovtool check PROJEKTDATEI [--zirkulaer] [--ohne-datum]",
        "nicht im Aufruf von ovtool: ovtool check PROJEKTDATEI [--zirkulaer]"}},
      {"a continuation line dropped",
       Replaced(reference, "ovtool export PROJEKTDATEI DATEI.ged|DATEI.gdz [--charset ANSI|ANSEL|UTF-8] [--gedcom 5.5|7]\n              [--selected]",
                "ovtool export PROJEKTDATEI DATEI.ged|DATEI.gdz [--charset ANSI|ANSEL|UTF-8] [--gedcom 5.5|7]"),
       {"fehlt in der Referenz: ovtool export PROJEKTDATEI DATEI.ged|DATEI.gdz [--charset ANSI|ANSEL|UTF-8] [--gedcom 5.5|7] [--selected]",
        "nicht im Aufruf von ovtool: ovtool export PROJEKTDATEI DATEI.ged|DATEI.gdz [--charset ANSI|ANSEL|UTF-8] [--gedcom 5.5|7]"}},
      {"a command the reference does not know", Replaced(reference, "ovtool repair PROJEKTDATEI\n", "ovtool repair PROJEKTDATEI\novtool repair --alle\n"),
       {"nicht im Aufruf von ovtool: ovtool repair --alle"}},
      {"a command left out of the table", Replaced(reference, "[`sources`](#sources)", "`sources`"),
       {"Befehl sources fehlt in der Tabelle der Befehle"}},
      // Line breaks and blanks are the reference's own.
      {"wrapped otherwise", Replaced(reference, "ovtool relation PROJEKTDATEI ID1 ID2", "ovtool relation PROJEKTDATEI\n       ID1   ID2"),
       {}},
  };
  for (const TCase& c : cases) {
    std::vector<std::string> faults = CheckOvtoolReference(c.markdown);
    std::vector<std::string> expected = c.expected;
    // Both lists are sorted, so the order in which the check reports its faults does not matter,
    // though the number of repeats still does.
    std::sort(faults.begin(), faults.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(faults, expected) << c.name;
  }
}

}  // namespace
