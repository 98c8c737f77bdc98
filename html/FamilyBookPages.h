// The HTML local family book: the persons of the database (or the selected
// ones) as one numbered page "ofb.EXT", a family entry per marriage or
// partnership with the partner and the couple's children, each person
// linked to the family it comes from and to its own families; index pages
// by name, place, occupation and date list the family numbers; a start page
// links them. Numbers are worked out afresh by every run.
#pragma once

#include <string>
#include <vector>

#include "html/FamilyBookOptions.h"
#include "html/HtmlSettings.h"

class IPrompter;
class IRunProgress;
class TAhnenDB;

struct TFamilyBookResult {
  enum TStatus { Written, Declined, Cancelled } status = Written;
  int persons = 0;
  int families = 0;
  int pages = 0;
  int livingHidden = 0;   // living persons shown with the name only
  std::string startPage;  // full path of index.ext
};

class TFamilyBookPages {
 public:
  // The picture height of the entries is option 16 with 200 as its default.
  TFamilyBookPages(TAhnenDB& db, THtmlSettings settings, TFamilyBookOptions options);

  // Writes the pages into dir (made when missing; EInOutError when it cannot
  // be). Declined when the user does not want to write into a directory
  // holding other files. A cancelled run writes the book of the persons
  // collected so far.
  TFamilyBookResult Run(const std::string& dir, IPrompter& prompter, IRunProgress& progress);

  std::string BookPage() const { return "ofb." + o_.extension; }

 private:
  TAhnenDB& db_;
  THtmlSettings settings_;
  TFamilyBookOptions o_;
};

// The place filter's names: the text split at ";", trimmed, in capitals.
std::vector<std::string> PlaceFilterNames(const std::string& text);
