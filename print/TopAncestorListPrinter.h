// The top-ancestor list: the persons the top-ancestor search found
// (FindTopAncestors), printed as the simple person list is, from the
// section [DruckPersonList].
#pragma once

#include "print/PersonListPrinter.h"

class TTopAncestorListPrinter : public TPersonListPrinter {
 public:
  using TPersonListPrinter::TPersonListPrinter;
  std::string Caption() const override { return "Spitzenahnenliste drucken"; }
  int HelpTopic() const override { return 81; }
  std::string ListTitle(const TPerson* person) const override { return "Spitzenahnen"; }
  static constexpr const char* kTextFileName = "ov-spitz.txt";
  std::string TextFileName() const override { return kTextFileName; }
};
