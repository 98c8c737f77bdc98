// The marriage register: the marriages whose source matches the search
// text (all when it is empty), in id order, at most 500, listed as marriage
// date + ": " + husband & wife and printed with the renderer's
// PrintMarriage. It takes no drops.
#pragma once

#include "print/RegisterPrinter.h"

class TMarriageRegisterPrinter : public TRegisterPrinter {
 public:
  using TRegisterPrinter::TRegisterPrinter;
  static constexpr std::size_t kLimit = 500;

  std::string Caption() const override { return "Eheregister"; }
  int HelpTopic() const override { return 92; }
  static constexpr bool kTakesDrops = false;
  bool TakesDrops() const override { return kTakesDrops; }
  std::string Search(IRunProgress& progress) override;

 protected:
  std::string RegisterName() const override { return "Eheregister"; }
  int PrintRegisterEntry(const TListEntry& entry, const std::string& heading, const TCanvasRect& rect) override;
};
