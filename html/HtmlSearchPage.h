// The search page of a published site: "suche.html" finds a person by its
// names and the years of birth and death, in the browser, without a server.
// The names stand in small script files, one per initial ("suche-m.js",
// "suche-_.js" for other letters), each loaded only when a typed word begins
// with it; a person stands in the file of each of its names' initials. Every
// database text goes into the files as an escaped script string and onto
// the page as text only. A link may carry a search in its fragment
// ("suche.html#name=meier&geboren=1880").
#pragma once

#include <string>
#include <vector>

#include "html/HtmlFrame.h"

struct THtmlSearchEntry {
  std::string shown;     // the text of the hit, e.g. "Meier, Hans"
  std::string names;     // every name of the person, blank between
  int born = 0, died = 0;  // years, 0 when unknown or withheld
  std::string file;      // the sheet the hit links to
};

// "suche." + extension.
std::string SearchPageFile(const std::string& extension);
// True for the page, its script and each initial's script file.
bool IsSearchFile(const std::string& name, const std::string& extension);
// A name folded as the page compares it: the letters of ASCII and Latin-1
// in lower case, Latin-1's accented ones without their accent, any other
// character as it is; the initial of a folded word is its first byte when
// a-z, else "_".
std::string FoldSearchName(const std::string& name);

// Writes the page, its script "suche.js" and the initials' scripts into dir
// (ending in '/'); returns the number of pages written (1).
int WriteSearchFiles(const std::string& dir, const std::vector<THtmlSearchEntry>& entries, const std::string& title,
                     const THtmlFooter& footer, const std::string& extension, const std::string& startPage);
