/*
 * Follows only the Vater links from the proband upward. Each step prints one entry and passes on
 * the father's number from ParentNumber.
 */
#include "print/FatherLinePrinter.h"

#include "db/AhnenDB.h"
#include "db/Person.h"

std::string TFatherLinePrinter::ListTitle(const TPerson* person) const {
  return "Stammlinie " + (person ? person->listText() : std::string());
}

int TFatherLinePrinter::PrintAncestors(TPersonDetail& person, const TCanvasRect& rect, int level,
                                       std::uint64_t number) {
  const int y = PrintTreeEntry(person, Heading(number), level, rect);
  TCanvasRect next = StartChildLevel(rect, level, y);
  // The line ends when there is no father, at a person already printed, or at the generation
  // limit.
  if (SeenBefore() || level + 1 > maxGen_ || person.Vater <= 0) return next.top;
  SetContinues(level + 1, false);
  std::unique_ptr<TPersonDetail> father = db_.getPersonDetail(person.Vater);
  if (father->Id > 0) next.top = PrintAncestors(*father, next, level + 1, ParentNumber(number, 0));
  return next.top;
}
