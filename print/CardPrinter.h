// Index cards: each person of the list on its own page, as a form of
// labelled fields by TAttrPrinterKartei (options of [DruckPerson]: the data
// font, PhotoColumns(), PhotoRatio(), Attribut); the footer shows
// the date without a page number.
#pragma once

#include "print/ListPrinter.h"

class TAttrPrinterKartei;

class TCardPrinter : public TListPrinter {
 public:
  TCardPrinter(TAhnenDB& db, const TConfiguration& config);
  std::string Caption() const override { return "Karteiblatt drucken"; }
  int HelpTopic() const override { return 79; }
  // "Karteiblatt " + the person's name and life years.
  std::string ListTitle(const TPerson* person) const override;
  static constexpr const char* kTextFileName = "ov-kartei.txt";
  std::string TextFileName() const override { return kTextFileName; }
  const TDruckListOptions& ListOptions() const override;

 protected:
  void PrintBody() override;
  void AdjustJobSettings(TPrintJobSettings& settings) const override;

 private:
  TAttrPrinterKartei* card_;  // the renderer, owned by the base
};
