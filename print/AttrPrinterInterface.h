// The person text renderer as print windows, cards and the local family
// book see it: one person or marriage as running text on a print area, and
// single attributes of the current person as text.
#pragma once

#include <string>

#include "print/AttributeSet.h"

class IPrintHost;
class TAhnenDB;
class TPersonDetail;
struct TEheRec;
struct TPrintArea;

class TAttrPrinterInterface {
 public:
  virtual ~TAttrPrinterInterface();

  virtual std::string AttributeText(int number) = 0;
  virtual int LineHeight() = 0;
  virtual std::string AttributeLabel(int number) = 0;
  // Both return the y below the printed text; a marriage's spouses are read from db.
  virtual int PrintPerson(TPersonDetail& person, const std::string& heading, IPrintHost& host, TPrintArea& area,
                          const TAttributeList& list) = 0;
  virtual int PrintMarriage(TAhnenDB& db, const TEheRec& marriage, const std::string& heading, IPrintHost& host,
                            TPrintArea& area, const TAttributeList& list) = 0;
  virtual void PrintAttribute(int number, TPrintArea& area, IPrintHost& host) = 0;
};
