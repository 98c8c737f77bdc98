// A small family for the page tests: grandparents, parents, two children,
// texts that hold markup characters in every kind of field, pictures with
// the same file name in two folders, a source of twelve levels. HtmlTest
// opens it as a database, runs generators and checks the written pages.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "html/HtmlSettings.h"
#include "html/HtmlSheetOptions.h"
#include "tests/db/DbTestSupport.h"

// The hostile texts, one per kind of field.
inline constexpr const char* kEvilName = "<script>alert('n')</script>";
inline constexpr const char* kEvilPlace = "Au & \"Ried\" <b>";
inline constexpr const char* kEvilNote = "Notiz <img src=x onerror=alert(1)> & 'mehr'";
inline constexpr const char* kEvilSource = "Kirchenbuch <i>A</i> & B";
inline constexpr const char* kEvilTitle = "Bild \"1\" <u>";
inline constexpr const char* kEvilEntry = "<em>frei</em> & \"x\"";
inline constexpr const char* kEvilLink = "Pate <s>";

class HtmlTest : public DbTest {
 protected:
  void SetUp() override;

  // Ids of the family.
  int grandfather = 0, grandmother = 0, father = 0, mother = 0, son = 0, daughter = 0;
  std::string out;  // the output directory, ending in '/'

  // Settings with every attribute of the HTML page chosen.
  THtmlSettings Settings() const;
  // Runs the person sheet generator into out.
  void RunSheets(const THtmlSheetOptions& options, const THtmlSettings& settings);
  void RunSheets() { RunSheets(THtmlSheetOptions(), Settings()); }
  // The written page as UTF-8 (decoded from its code page).
  std::string Page(const std::string& name) const;
  // Every .html file in out.
  std::vector<std::string> Pages() const;
};
