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

class IPrompter;
class IRunProgress;
class TAhnenDB;

struct TFamilyBookResult {
  bool written = false;  // false when the user refused the directory
  int persons = 0;
  int families = 0;
  bool cancelled = false;
};

class TFamilyBookPages {
 public:
  TFamilyBookPages(TAhnenDB& db, TFamilyBookOptions options) : db_(db), o_(std::move(options)) {}

  // Writes the pages into dir (created when missing), asking through
  // prompter as the ancestor lists do. A cancelled run writes the book of
  // the persons collected so far.
  TFamilyBookResult Run(const std::string& dir, IPrompter& prompter, IRunProgress& progress);

  std::string StartPage() const { return "index." + o_.ext; }
  std::string BookPage() const { return "ofb." + o_.ext; }

 private:
  TAhnenDB& db_;
  TFamilyBookOptions o_;
};

// The place filter's names: the text split at ";", trimmed, in capitals.
std::vector<std::string> PlaceFilterNames(const std::string& text);
