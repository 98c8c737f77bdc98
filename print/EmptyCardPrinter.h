// The empty index card: one form with dotted boxes to fill in by hand
// (TAttrPrinterKarteiLeer), with the options of [DruckPerson]. It prints no
// persons and has no text file.
#pragma once

#include "print/ListPrinter.h"

class TAttrPrinterKarteiLeer;

class TEmptyCardPrinter : public TListPrinter {
 public:
  TEmptyCardPrinter(TAhnenDB& db, const TConfiguration& config);
  std::string Caption() const override { return "Leeres Karteiblatt drucken"; }
  int HelpTopic() const override { return 79; }
  std::string ListTitle(const TPerson*) const override { return "Karteiblatt:"; }
  static constexpr const char* kTextFileName = "";
  std::string TextFileName() const override { return kTextFileName; }
  const TDruckListOptions& ListOptions() const override;

 protected:
  void PrintBody() override;
  void AdjustJobSettings(TPrintJobSettings& settings) const override;

 private:
  TAttrPrinterKarteiLeer* form_;  // the renderer, owned by the base
};
