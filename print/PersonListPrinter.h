// The simple person list: one boxed entry per person of the window's list,
// numbered 1, 2, ... when numbering is on.
#pragma once

#include "print/ListPrinter.h"

class TPersonListPrinter : public TListPrinter {
 public:
  using TListPrinter::TListPrinter;
  std::string Caption() const override { return "Personenliste drucken"; }
  std::string ListTitle(const TPerson* person) const override { return "Personenliste"; }
  static constexpr const char* kTextFileName = "ov-pers.txt";
  std::string TextFileName() const override { return kTextFileName; }

 protected:
  void PrintBody() override;
};
