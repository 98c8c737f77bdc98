// The ancestor list: the proband and its ancestors, father's branch before
// mother's, numbered after Kekulé (father 2n, mother 2n + 1) from the start
// number of option 10 ("1" when it is empty or no number). Numbers are
// 64-bit; one past 2^62 is not printed, nor those above it.
#pragma once

#include <cstdint>

#include "print/TreeListPrinter.h"

class TAncestorListPrinter : public TTreeListPrinter {
 public:
  using TTreeListPrinter::TTreeListPrinter;
  std::string Caption() const override { return "Vorfahrenliste drucken"; }
  int HelpTopic() const override { return 82; }
  std::string ListTitle(const TPerson* person) const override;
  static constexpr const char* kTextFileName = "ov-vorf.txt";
  std::string TextFileName() const override { return kTextFileName; }

  // The start number of option 10; 0 when it is past the largest printed one.
  static std::uint64_t StartNumber(const TConfiguration& config);
  // 2n + add, or 0 (not printed) when n is 0 or the result passes 2^62.
  static std::uint64_t ParentNumber(std::uint64_t n, int add);
  static constexpr std::uint64_t kMaxNumber = std::uint64_t{1} << 62;

 protected:
  int PrintProband(TPersonDetail& proband, const TCanvasRect& rect) override;
  // The person's entry and, within the generation limit, its ancestors;
  // returns the y below them.
  virtual int PrintAncestors(TPersonDetail& person, const TCanvasRect& rect, int level, std::uint64_t number);
  // The number as the entry's heading: empty without numbering or for 0.
  std::string Heading(std::uint64_t number) const;
};
