// The father line: the proband, its father, his father and so on up to the
// generation limit, with the ancestor list's numbers; mothers never appear.
#pragma once

#include "print/AncestorListPrinter.h"

class TFatherLinePrinter : public TAncestorListPrinter {
 public:
  using TAncestorListPrinter::TAncestorListPrinter;
  std::string Caption() const override { return "Stammlinie / Vaterlinie drucken"; }
  int HelpTopic() const override { return 83; }
  std::string ListTitle(const TPerson* person) const override;

 protected:
  int PrintAncestors(TPersonDetail& person, const TCanvasRect& rect, int level, std::uint64_t number) override;
};
