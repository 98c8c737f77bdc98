/*
 * Prints index cards, one page per person of the list. Each card is rendered by the card renderer
 * that the constructor installs. The page title gives the person's name and life years only.
 */
#include "print/CardPrinter.h"

#include "core/Configuration.h"
#include "core/DisplaySettings.h"
#include "db/AhnenDB.h"
#include "print/AttrPrinterKartei.h"
#include "print/PagePrinter.h"

TCardPrinter::TCardPrinter(TAhnenDB& db, const TConfiguration& config) : TListPrinter(db, config) {
  auto renderer = std::make_unique<TAttrPrinterKartei>();
  // A raw pointer to the renderer is kept before ownership moves into renderer_, so PrintBody can
  // reach its card-specific calls.
  card_ = renderer.get();
  renderer_ = std::move(renderer);
}

const TDruckListOptions& TCardPrinter::ListOptions() const { return config_.DruckPerson; }

std::string TCardPrinter::ListTitle(const TPerson* person) const {
  if (!person) return "Karteiblatt ";
  // the life dates as years only, whatever the lists show
  TDisplaySettings& display = DisplaySettings();
  const bool years = display.datumJahr;
  // The shared display setting is switched to years-only just long enough to build the title, then
  // restored to its old value.
  display.datumJahr = true;
  const std::string text = person->nameDates();
  display.datumJahr = years;
  return "Karteiblatt " + text;
}

void TCardPrinter::AdjustJobSettings(TPrintJobSettings& settings) const { settings.pageNumber = false; }

void TCardPrinter::PrintBody() {
  CopyOptions();
  SetupPage();
  SetDataFont(dataFont_);
  card_->SetPhotoGrid(ListOptions().PhotoColumns(), ListOptions().PhotoRatio());
  bool first = true;
  for (int id : Persons()) {
    CheckStop();
    std::unique_ptr<TPersonDetail> person = db_.getPersonDetail(id);
    if (!person || person->Id <= 0) continue;
    // The first person uses the page from SetupPage. Each later person starts a new page titled
    // after them.
    if (!first) {
      titleText_ = ListTitle(person.get());
      StartPage(titleText_);
    }
    first = false;
    PrintEntry(*person, "", page_);
  }
}
