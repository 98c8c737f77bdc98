// The HTML ancestor lists: for every proband (every person, or every
// selected one, in the chosen order) a page of its ancestors numbered by
// Kekulé and written generation by generation, the proband index, the start
// page, the person lists, in which every person of any page links each of
// its entries as "p-k", and on request a person sheet for every person of
// the pages. Trees stop at 62 generations and at a person already on the
// line, and the generation loop ends at the tree's depth.
#pragma once

#include <string>

#include "html/AncestorListOptions.h"
#include "html/HtmlSettings.h"

class IPrompter;
class IRunProgress;
class TAhnenDB;

struct TAncestorListResult {
  enum TStatus { Written, Declined, Cancelled } status = Written;
  int probands = 0;
  int pages = 0;          // page files written, sheets included
  int livingHidden = 0;   // living persons shown with the name only
  std::string startPage;  // full path of index.ext
};

class TAncestorListPages {
 public:
  // entrySet: the attribute numbers of the tree lists ([DruckBaumList]).
  TAncestorListPages(TAhnenDB& db, THtmlSettings settings, TAttributeSet entrySet, TAncestorListOptions options);

  // Writes the pages into dir (made when missing; EInOutError when it cannot
  // be). Declined when the user does not want to write into a directory
  // holding other files. A cancelled run completes the pages of the
  // probands done so far.
  TAncestorListResult Run(const std::string& dir, IPrompter& prompter, IRunProgress& progress);

  std::string ProbandIndex() const { return "probanden." + o_.extension; }
  std::string ProbandPage(int n) const { return "vorfahren" + std::to_string(n) + "." + o_.extension; }

 private:
  TAhnenDB& db_;
  THtmlSettings settings_;
  TAttributeSet entrySet_;
  TAncestorListOptions o_;
};

// The attribute set of the tree lists in the open project.
TAttributeSet TreeListAttributes();
