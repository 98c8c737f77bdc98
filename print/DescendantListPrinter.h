// The descendant list: the proband and its descendants, children in the
// order of their birth, each branch printed whole before the next sibling.
// Entries are numbered by their path as text: the start text of option 10
// (empty by default), then "1", "1.2", ... (with a start "1": "1.1", ...).
#pragma once

#include "print/TreeListPrinter.h"

class TDescendantListPrinter : public TTreeListPrinter {
 public:
  using TTreeListPrinter::TTreeListPrinter;
  std::string Caption() const override { return "Nachkommenliste drucken"; }
  int HelpTopic() const override { return 84; }
  std::string ListTitle(const TPerson* person) const override;
  static constexpr const char* kTextFileName = "ov-nachk.txt";
  std::string TextFileName() const override { return kTextFileName; }

 protected:
  int PrintProband(TPersonDetail& proband, const TCanvasRect& rect) override;
  int PrintDescendants(TPersonDetail& person, std::string number, int level, const TCanvasRect& rect);
};
