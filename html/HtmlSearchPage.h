// The search page of a published site: "suche.html" finds a person by its
// names and the years of birth and death, in the browser, without a server.
// The names stand in small script files, one per initial ("suche-m.js",
// "suche-_.js" for other letters), each loaded only when a typed word begins
// with it; an initial of many names goes on in further files ("suche-m-2.js",
// ...), each below the size of a page's part, and the page's script knows
// how many each initial has. A person stands in the files of each of its
// names' initials. Every database text goes into the files as an escaped
// script string and onto the page as text only. A link may carry a search in
// its fragment ("suche.html#name=meier&geboren=1880").
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "html/HtmlFrame.h"
#include "html/PagedPage.h"

struct THtmlSearchEntry {
  std::string shown;     // the text of the hit, e.g. "Meier, Hans"
  std::string names;     // every name of the person, blank between
  int born = 0, died = 0;  // years, 0 when unknown or withheld
  std::string file;      // the sheet the hit links to
};

// "suche." + extension.
std::string SearchPageFile(const std::string& extension);
// True for the page, its script and each initial's script files.
bool IsSearchFile(const std::string& name, const std::string& extension);
// A name folded as the page compares it: the letters of ASCII and Latin-1
// in lower case, ä, ö, ü and ß as ae, oe, ue and ss as the program's
// searches spell them, Latin-1's other accented letters without their
// accent, any other character as it is; the initial of a folded word is its first byte when
// a-z, else "_".
std::string FoldSearchName(const std::string& name);

// The files are written as the persons come, so that a run over a million
// persons holds one part of each initial, not every name.
class THtmlSearchFiles {
 public:
  // dir ends in '/'; partBytes: the bytes a file of names holds at most (a
  // single larger person excepted).
  explicit THtmlSearchFiles(std::string dir, std::size_t partBytes = kPagePartBytes);

  void Add(const THtmlSearchEntry& entry);
  // Writes the last parts of every initial, the page and its script
  // "suche.js"; returns the number of pages written (1).
  int Finish(const std::string& title, const THtmlFooter& footer, const std::string& extension,
             const std::string& startPage);

 private:
  struct TInitial {
    std::string rows;  // the part in hand
    int parts = 0;     // written before it
  };
  void Flush(const std::string& initial, TInitial& part);

  std::string dir_;
  std::size_t partBytes_;
  std::map<std::string, TInitial> initials_;
};
