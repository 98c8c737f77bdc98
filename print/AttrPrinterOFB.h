// The person text renderer of the printed local family book: the entry
// number + ")" before the name (first name first, or the sort name), the
// phrases of the person text renderer, then parents, marriages, children and
// further relationships, each relative that is itself an entry of the book
// followed by " »" + its entry number + ")".
#pragma once

#include <unordered_map>

#include "print/AttrPrinter.h"

class TAttrPrinterOFB : public TAttrPrinter {
 public:
  // The entry numbers of the book's persons (not owned; may be null).
  void SetEntryNumbers(const std::unordered_map<int, int>* numbers) { numbers_ = numbers; }
  // "Zuerst anzeigen": the first name (fullName) or the surname (sortName).
  void SetSurnameFirst(bool surnameFirst) { surnameFirst_ = surnameFirst; }

  int PrintPerson(TPersonDetail& person, const std::string& heading, IPrintHost& host, TPrintArea& area,
                  const TAttributeList& list) override;

  // The cross-reference of a person: " »n)" when it is entry n, else empty.
  std::string CrossReference(int id) const;

 private:
  const std::unordered_map<int, int>* numbers_ = nullptr;
  bool surnameFirst_ = false;
};
