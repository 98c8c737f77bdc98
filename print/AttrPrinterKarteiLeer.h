// The empty index card: the form of the index card with its labels, fonts
// and line height, a dotted box in place of each value, to be filled in by
// hand; sections by the attributes of [DruckPerson] as on the filled card.
#pragma once

#include <vector>

#include "print/AttrPrinterKartei.h"

class TAttrPrinterKarteiLeer : public TAttrPrinterKartei {
 public:
  // Prints the form from the area's y on; returns the y below it.
  // fieldNames: the names of the user-defined fields.
  int PrintForm(IPrintHost& host, TPrintArea& area, const TAttributeList& list,
                const std::vector<std::string>& fieldNames);

 private:
  // A dotted box of width from the current x on the current line; x moves past it.
  void Box(int width);
  // A box to the right edge.
  void BoxToEnd();
  void RuleAcross();
};
