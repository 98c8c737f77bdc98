#include "print/PersonListPrinter.h"

#include "db/AhnenDB.h"
#include "db/Person.h"
#include "print/PagePrinter.h"

void TPersonListPrinter::PrintBody() {
  CopyOptions();
  SetupPage();
  SetDataFont(dataFont_);
  const int gap = 2 * marginY_;
  TCanvasRect rect = page_;
  int number = 0;
  for (int id : Persons()) {
    CheckStop();
    std::unique_ptr<TPersonDetail> person = db_.getPersonDetail(id);
    if (!person || person->Id <= 0) continue;  // deleted since it was listed
    ++number;
    rect.top = PrintEntry(*person, numbering_ ? std::to_string(number) : "", rect) + gap;
    // after a page break the rectangle runs on from the new page
    rect.bottom = page_.bottom;
  }
}
