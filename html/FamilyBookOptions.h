// The choices of the HTML local family book's window: which persons, the
// form of person entries, the index pages, the places of the place index
// and the places kept out of it, and the page details. Plain values; the
// window and ovtool fill them.
#pragma once

#include <array>
#include <string>

#include "html/HtmlSheetOptions.h"
#include "html/LivingPersons.h"
#include "html/PagedPage.h"
#include "html/StyleSheet.h"

struct TFamilyBookOptions {
  bool selectedOnly = false;    // "&Nur ausgewählte Personen"
  bool compactEntries = false;  // personEntryCompactForm
  std::string order = "Nachname";
  // The index pages written: the hpList... entries (the others are unused).
  std::array<bool, kSheetPageCount> pages{};
  bool placeOrt = true, placeBuergerort = false, placeGeburt = true, placeTaufe = true, placeTod = true,
       placeBestattung = true;
  std::string placeFilter;  // ortsfilter: places kept out, ";" between
  std::string extension = "html";
  int style = hsOrtsfamilienbuch;
  TLivingOptions living;
  // A book of more families is split into pages of this many ("ofb1.ext",
  // "ofb2.ext", ...) under the overview "ofb.ext".
  int familiesPerPage = 500;
  // The index pages are split into parts of at most this many bytes.
  std::size_t pageBytes = kPagePartBytes;

  TFamilyBookOptions() { pages.fill(true); }
};
