// ovtool's progress line: drawn in place on a terminal, once per new
// percent, cut to fit a line, cleared at the end, and never written when
// the output is no terminal.
#include "core/TerminalProgress.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

const std::string kClear = "\r\x1b[K";

TEST(TerminalProgressTest, DrawsEachNewPercentInPlaceAndClearsAtTheEnd) {
  std::ostringstream out;
  {
    TTerminalProgress p(out, true);
    p.Status("Schlüsselworte werden erstellt...");
    p.Progress(1, 3);
    p.Progress(1, 3);  // the same percent again: nothing new
    p.Progress(3, 3);
  }
  EXPECT_EQ(out.str(), kClear + "Schlüsselworte werden erstellt..." + kClear +
                           "Schlüsselworte werden erstellt... 33 %" + kClear +
                           "Schlüsselworte werden erstellt... 100 %" + kClear);
}

TEST(TerminalProgressTest, StepsBeyondTheTotalAndUnknownTotals) {
  struct Case {
    int done, total;
    const char* line;
  };
  const Case cases[] = {{5, 4, "100 %"}, {-2, 4, "0 %"}, {1, 200, "0 %"}, {199, 200, "99 %"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.done) + " of " + std::to_string(c.total));
    std::ostringstream out;
    TTerminalProgress p(out, true);
    p.Progress(c.done, c.total);
    EXPECT_EQ(out.str(), kClear + c.line);
  }
  // Without a total there is no percent to show, and no status either: nothing new.
  std::ostringstream out;
  {
    TTerminalProgress p(out, true);
    p.Progress(3, 0);
  }
  EXPECT_EQ(out.str(), "");
}

TEST(TerminalProgressTest, LongStatusIsCutToOneLineAtACharacterBoundary) {
  std::ostringstream out;
  TTerminalProgress p(out, true);
  std::string status;
  for (int i = 0; i < 100; ++i) status += "ü";
  p.Status(status);
  // 64 characters of two bytes each.
  EXPECT_EQ(out.str(), kClear + status.substr(0, 128));
}

TEST(TerminalProgressTest, ClearLineOnlyWhenSomethingIsShown) {
  std::ostringstream out;
  TTerminalProgress p(out, true);
  p.ClearLine();
  EXPECT_EQ(out.str(), "");
  p.Progress(1, 2);
  p.ClearLine();
  p.ClearLine();
  EXPECT_EQ(out.str(), kClear + "50 %" + kClear);
}

TEST(TerminalProgressTest, WritesNothingWithoutATerminal) {
  std::ostringstream out;
  {
    TTerminalProgress p(out, false);
    p.Status("Person: Hans /Meier/");
    for (int i = 0; i <= 10; ++i) p.Progress(i, 10);
    p.ClearLine();
    EXPECT_FALSE(p.CancelRequested());
  }
  EXPECT_EQ(out.str(), "");
}

}  // namespace
