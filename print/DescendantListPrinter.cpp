/*
 * Prints descendants depth first, following each branch to its end before the next sibling. Each
 * call prints one entry and then recurses into that person's children with a longer path number.
 */
#include "print/DescendantListPrinter.h"

#include "core/Configuration.h"
#include "db/AhnenDB.h"
#include "db/Person.h"

std::string TDescendantListPrinter::ListTitle(const TPerson* person) const {
  return "Nachkommenliste " + (person ? person->listText() : std::string());
}

int TDescendantListPrinter::PrintProband(TPersonDetail& proband, const TCanvasRect& rect) {
  return PrintDescendants(proband, config_.GetOption(10, ""), 1, rect);
}

int TDescendantListPrinter::PrintDescendants(TPersonDetail& person, std::string number, int level,
                                             const TCanvasRect& rect) {
  const std::string heading = numbering_ ? number : std::string();
  // The dot is added only after a non-empty number. With an empty start text, the children get "1"
  // and "2" and a grandchild gets "1.1". With start text "1", the first child gets "1.1".
  if (!number.empty()) number += ".";
  const int y = PrintTreeEntry(person, heading, level, rect);
  TCanvasRect next = StartChildLevel(rect, level, y);
  // A person already printed, or the generation limit, ends this branch after its own entry.
  if (SeenBefore() || level + 1 > maxGen_) return next.top;
  std::unique_ptr<TChildren> children = db_.getChildren(person);
  for (std::size_t i = 0; i < children->Count(); ++i) {
    SetContinues(level + 1, i + 1 < children->Count());
    std::unique_ptr<TPersonDetail> child = db_.getPersonDetail((*children)[i].Id);
    if (child->Id > 0) next.top = PrintDescendants(*child, number + std::to_string(i + 1), level + 1, next);
  }
  return next.top;
}
