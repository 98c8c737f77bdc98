/*
 * Prints a single blank card form with the person-card options and no person data.
 */
#include "print/EmptyCardPrinter.h"

#include "core/Configuration.h"
#include "print/AttrPrinterKarteiLeer.h"
#include "print/PagePrinter.h"

TEmptyCardPrinter::TEmptyCardPrinter(TAhnenDB& db, const TConfiguration& config) : TListPrinter(db, config) {
  auto renderer = std::make_unique<TAttrPrinterKarteiLeer>();
  form_ = renderer.get();
  renderer_ = std::move(renderer);
}

const TDruckListOptions& TEmptyCardPrinter::ListOptions() const { return config_.DruckPerson; }

void TEmptyCardPrinter::AdjustJobSettings(TPrintJobSettings& settings) const { settings.pageNumber = false; }

void TEmptyCardPrinter::PrintBody() {
  CopyOptions();
  // This is set before SetupPage. The form is then drawn inside one entry whose end is the y that
  // PrintForm returns.
  drawBox_ = false;  // the form has its own rules
  SetupPage();
  SetDataFont(dataFont_);
  BeginEntry(page_, 0);
  const int y = form_->PrintForm(*this, area_, AttributeList(), config_.DiversesListe);
  CloseEntry(y);
}
