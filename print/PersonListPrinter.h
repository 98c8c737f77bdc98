// The simple person list: one boxed entry per person of the window's list,
// numbered 1, 2, ... when numbering is on.
#pragma once

#include "print/ListPrinter.h"

class TPersonListPrinter : public TListPrinter {
 public:
  std::string Caption() const override { return "Personenliste drucken"; }
  std::string ListTitle(const TPerson* person) const override { return "Personenliste"; }
  std::string TextFileName() const override { return "ov-pers.txt"; }

 protected:
  void PrintBody() override;
};
