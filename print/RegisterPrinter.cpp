/*
 * Supplies what the registers share: their options record, matching of sources against the search
 * text in capitals, date keys, and a body that prints every entry below the previous one with a
 * gap of twice the vertical margin. An entry whose person no longer loads is skipped and takes no
 * space.
 */
#include "print/RegisterPrinter.h"

#include "core/Configuration.h"
#include "core/DateFormat.h"
#include "core/Dates.h"
#include "core/TextCase.h"
#include "db/AhnenDB.h"
#include "print/PagePrinter.h"

const TDruckListOptions& TRegisterPrinter::ListOptions() const { return config_.DruckRegister; }

bool TRegisterPrinter::SourceMatches(const std::string& source) const {
  // Only the search text is turned into capitals here; the source goes to MatchText as it is.
  return MatchText(AnsiUpperCase(searchText_), source, mode_);
}

std::string TRegisterPrinter::KeyOf(const std::string& date) {
  if (!FullDateGiven(date)) return "";
  // Takes characters 0–3, 5–6 and 8–9, so a full stored date with separators at positions 4 and 7
  // becomes "YYYY-MM-DD".
  return date.substr(0, 4) + "-" + date.substr(5, 2) + "-" + date.substr(8, 2);
}

void TRegisterPrinter::PrintBody() {
  CopyOptions();
  SetupPage();
  SetDataFont(dataFont_);
  hangingIndent_ = Canvas().MmToX(ListOptions().Einruecken);
  const int gap = 2 * marginY_;
  TCanvasRect rect = page_;
  for (const TListEntry& e : entries_) {
    CheckStop();
    // An entry without a full date gets the bare heading ": ".
    const std::string date = KeyOf(e.date).empty() ? "" : FormatDate(e.date);
    rect.top = PrintRegisterEntry(e, date + ": ", rect) + gap;
    // The bottom is reset for each entry to the page's bottom.
    rect.bottom = page_.bottom;
  }
}

int TRegisterPrinter::PrintRegisterEntry(const TListEntry& entry, const std::string& heading, const TCanvasRect& rect) {
  std::unique_ptr<TPersonDetail> person = db_.getPersonDetail(entry.id);
  // Returning rect.top means the caller adds only the gap for a skipped entry.
  if (!person || person->Id <= 0) return rect.top;  // deleted since it was listed
  return PrintEntry(*person, heading, rect);
}
