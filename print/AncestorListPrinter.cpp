/*
 * Prints the proband and then its ancestors depth first with their Kekulé numbers, the father's
 * whole branch before the mother's.
 */
#include "print/AncestorListPrinter.h"

#include <charconv>

#include "core/Configuration.h"
#include "db/AhnenDB.h"
#include "db/Person.h"

std::string TAncestorListPrinter::ListTitle(const TPerson* person) const {
  return "Vorfahrenliste " + (person ? person->listText() : std::string());
}

std::uint64_t TAncestorListPrinter::StartNumber(const TConfiguration& config) {
  // Text that is no whole number, an empty or all-blank one included, gives 1. A number too large
  // for 64 bits or above 2^62 gives 0, so no entry is numbered.
  std::string text = config.GetOption(10, "1");
  // blanks around the number as typed into the settings are no part of it
  text.erase(0, text.find_first_not_of(' '));
  text.erase(text.find_last_not_of(' ') + 1);
  std::uint64_t n = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
  if (error == std::errc::result_out_of_range) return 0;
  if (error != std::errc{} || end != text.data() + text.size()) return 1;
  return n > kMaxNumber ? 0 : n;
}

std::uint64_t TAncestorListPrinter::ParentNumber(std::uint64_t n, int add) {
  // The check keeps 2n + add within 2^62: n = 2^61 gives 2^62 for the father but 0 for the mother.
  // A 0 stays 0, so every ancestor above an unnumbered one is unnumbered too.
  if (n == 0 || n > (kMaxNumber - add) / 2) return 0;
  return 2 * n + add;
}

std::string TAncestorListPrinter::Heading(std::uint64_t number) const {
  return numbering_ && number != 0 ? std::to_string(number) : std::string();
}

int TAncestorListPrinter::PrintProband(TPersonDetail& proband, const TCanvasRect& rect) {
  return PrintAncestors(proband, rect, 1, StartNumber(config_));
}

int TAncestorListPrinter::PrintAncestors(TPersonDetail& person, const TCanvasRect& rect, int level,
                                         std::uint64_t number) {
  const int y = PrintTreeEntry(person, Heading(number), level, rect);
  TCanvasRect next = StartChildLevel(rect, level, y);
  // When SeenBefore reports true, or the next level passes maxGen_, the branch ends after this
  // entry.
  if (SeenBefore() || level + 1 > maxGen_) return next.top;
  if (person.Vater > 0) {
    // The father's branch is told whether a mother follows at its level, and the mother's branch
    // is told that none does.
    SetContinues(level + 1, person.Mutter > 0);
    std::unique_ptr<TPersonDetail> father = db_.getPersonDetail(person.Vater);
    if (father->Id > 0) next.top = PrintAncestors(*father, next, level + 1, ParentNumber(number, 0));
  }
  if (person.Mutter > 0) {
    SetContinues(level + 1, false);
    std::unique_ptr<TPersonDetail> mother = db_.getPersonDetail(person.Mutter);
    if (mother->Id > 0) next.top = PrintAncestors(*mother, next, level + 1, ParentNumber(number, 1));
  }
  return next.top;
}
