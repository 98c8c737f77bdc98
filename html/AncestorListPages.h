// The HTML ancestor lists: for every proband (every person, or every
// selected one, in the chosen order) a page of its ancestors numbered by
// Kekulé and written generation by generation, the proband index, the start
// page and the person lists, in which every person of any page links each
// of its entries as "p-k". Trees stop at 62 generations and at a person
// already on the line, and the generation loop ends at the tree's depth.
#pragma once

#include <string>

#include "html/AncestorListOptions.h"

class IPrompter;
class IRunProgress;
class TAhnenDB;

struct TAncestorListResult {
  bool written = false;  // false when the user refused the directory
  int probands = 0;
  bool cancelled = false;
};

class TAncestorListPages {
 public:
  TAncestorListPages(TAhnenDB& db, TAncestorListOptions options) : db_(db), o_(std::move(options)) {}

  // Writes the pages into dir (created when missing). Asks through prompter
  // before writing into a directory holding other files and before
  // replacing a changed "orvelin.css". A cancelled run completes the pages
  // of what was collected.
  TAncestorListResult Run(const std::string& dir, IPrompter& prompter, IRunProgress& progress);

  // File names.
  std::string StartPage() const { return "index." + o_.ext; }
  std::string ProbandIndex() const { return "probanden." + o_.ext; }
  std::string ProbandPage(int n) const { return "vorfahren" + std::to_string(n) + "." + o_.ext; }

 private:
  TAhnenDB& db_;
  TAncestorListOptions o_;
};

// The index of Person.DB a proband order walks ("id", "Nachname1", ...).
std::string ProbandOrderIndex(int order);
