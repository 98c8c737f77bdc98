// The manual pages as man shows them: every ovtool command with its
// synopsis and options, the general options, and no warning of the
// formatter. Skipped where groff is missing.
#include <gtest/gtest.h>

#include <cstdio>

#include "cli/CommandTable.h"
#include "cli/UsageText.h"
#include "dist/ManPage.h"
#include "tests/core/TestSupport.h"

namespace {

struct TRendered {
  std::string text, warnings;
};

std::string Run(const std::string& command) {
  std::string out;
  if (FILE* p = ::popen(command.c_str(), "r")) {
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, p)) out.append(buffer, n);
    ::pclose(p);
  }
  return out;
}

// The page laid out as text, wide enough that no synopsis line breaks.
TRendered Render(const TTempDir& dir, const std::string& page) {
  dir.Write("page.1", page);
  const std::string file = dir.File("page.1");
  return {Run("LC_ALL=C.UTF-8 groff -k -man -Tutf8 -rLL=200n -P-cbou " + file + " 2>/dev/null"),
          Run("LC_ALL=C.UTF-8 groff -k -man -Tutf8 -ww -z " + file + " 2>&1")};
}

bool HaveGroff() { return std::system("command -v groff >/dev/null 2>&1") == 0; }

// groff shows "\-" as the minus sign; the reader types a hyphen.
std::string Hyphens(std::string text) {
  for (std::size_t at; (at = text.find("\u2212")) != std::string::npos;) text.replace(at, 3, "-");
  return text;
}

TEST(ManPage, OvtoolShowsEveryCommandWithItsOptions) {
  if (!HaveGroff()) GTEST_SKIP() << "groff fehlt";
  TTempDir dir;
  const TRendered page = Render(dir, OvtoolManPage("6.0.15", "2026-12-14"));
  EXPECT_EQ(page.warnings, "");
  const std::string text = Hyphens(page.text);
  for (const char* heading : {"NAME", "ÜBERSICHT", "BESCHREIBUNG", "BEFEHLE", "EXIT-STATUS", "SIEHE AUCH"})
    EXPECT_NE(text.find(heading), std::string::npos) << heading;
  EXPECT_NE(text.find("Orvelin 6.0.15"), std::string::npos);
  EXPECT_NE(text.find("2026-12-14"), std::string::npos);
  for (const TOvtoolCommand& command : OvtoolCommands()) {
    const TUsageParts parts = SplitUsage(command.usage);
    for (const auto& synopsis : parts.synopses)
      for (const std::string& line : synopsis) EXPECT_NE(text.find(line), std::string::npos) << command.name << ": " << line;
    for (const std::string& line : parts.description)
      EXPECT_NE(text.find(line), std::string::npos) << command.name << ": " << line;
  }
  EXPECT_NE(text.find("ovtool BEFEHL --help"), std::string::npos);
}

TEST(ManPage, OrvelinShowsItsCallsAndFiles) {
  if (!HaveGroff()) GTEST_SKIP() << "groff fehlt";
  TTempDir dir;
  const TRendered page = Render(dir, OrvelinManPage("6.0.15", "2026-12-14"));
  EXPECT_EQ(page.warnings, "");
  const std::string text = Hyphens(page.text);
  for (const char* part : {"orvelin [PROJEKTDATEI.ov]", "orvelin DATEI.ged|DATEI.gdz", "orvelin --version",
                           "Beispieldatenbank", "~/.config/Orvelin/Orvelin.ini", "ovtool(1)"})
    EXPECT_NE(text.find(part), std::string::npos) << part;
}

// What troff would take as a request or an escape is written to be read as text.
TEST(ManPage, TextEscapedForTroff) {
  struct TCase {
    const char* text;
    const char* expected;
  } const cases[] = {
      {"--selected", "\\-\\-selected"},
      {".ov am Anfang", "\\&.ov am Anfang"},
      {"'Ahnen f. Windows'", "\\&'Ahnen f. Windows'"},
      {"a\\b", "a\\eb"},
      {"Zeile\n.zweite", "Zeile\n\\&.zweite"},
      {"mitten.drin", "mitten.drin"},
  };
  for (const TCase& c : cases) EXPECT_EQ(TroffText(c.text), c.expected) << c.text;
}

}  // namespace
