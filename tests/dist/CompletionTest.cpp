// The bash completion as bash runs it: commands at the first word, each
// command's own options after it, file names for the rest.
#include <gtest/gtest.h>

#include <cstdio>

#include "dist/Completion.h"
#include "tests/core/TestSupport.h"

namespace {

std::string Complete(const TTempDir& dir, const std::string& words, int current) {
  const std::string script = "source '" + dir.File("ovtool.bash") + "'; COMP_WORDS=(" + words +
                             "); COMP_CWORD=" + std::to_string(current) + "; _ovtool; echo \"${COMPREPLY[*]}\"";
  dir.Write("run.sh", script);
  std::string out;
  if (FILE* p = ::popen(("bash '" + dir.File("run.sh") + "'").c_str(), "r")) {
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, p)) out.append(buffer, n);
    ::pclose(p);
  }
  if (!out.empty() && out.back() == '\n') out.pop_back();
  return out;
}

TEST(Completion, CommandsThenTheirOwnOptions) {
  TTempDir dir;
  dir.Write("ovtool.bash", OvtoolCompletion());
  struct TCase {
    const char* words;
    int current;
    const char* expected;
  } const cases[] = {
      {"ovtool im", 1, "import"},
      {"ovtool t", 1, "tinytafel textexport"},
      {"ovtool --v", 1, "--version"},
      {"ovtool import x.ov y.ged --a", 4, "--ahnenwin --ausfuehrlich"},
      {"ovtool export x.ov y.ged --", 4, "--help --charset --gedcom --selected"},
      {"ovtool html x.ov ziel --lebende", 4, "--lebende-zeigen --lebende-anonym"},
      // Another command's option is not offered.
      {"ovtool check x.ov --s", 3, ""},
      // A word that is no option is left to the file names.
      {"ovtool import x.ov Bei", 3, ""},
  };
  for (const TCase& c : cases) EXPECT_EQ(Complete(dir, c.words, c.current), c.expected) << c.words;
}

}  // namespace
