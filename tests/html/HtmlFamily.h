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

// A real picture of 2 x 1 pixels (PNG, one red and one blue), for runs
// that read pictures; the family's own picture files hold plain text.
inline const std::string kTinyPng(
    "\x89PNG\r\n\x1a\n\x00\x00\x00\x0dIHDR\x00\x00\x00\x02\x00\x00\x00\x01\x08\x02\x00\x00\x00\x7b\x40\xe8\xdd"
    "\x00\x00\x00\x0dIDAT\x78\x9c\x63\xf8\xcf\x00\x04\xff\x01\x07\x00\x01\xff\xe2\x23\x9e\x59"
    "\x00\x00\x00\x00IEND\xae\x42\x60\x82",
    70);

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
  // Every .html file in out and its folders, by its path from out.
  std::vector<std::string> Pages() const;
};
