// What a run of the HTML local family book writes: the window's choices and
// the page frame's texts. Plain values; the window and ovtool fill them.
#pragma once

#include <string>

#include "html/AncestorListOptions.h"

struct TFamilyBookOptions {
  bool selectedOnly = false;         // "&Nur ausgewählte Personen"
  bool compactEntries = false;       // personEntryCompactForm
  int personOrder = 1;               // the walk's order, as the proband order
  THtmlListChoice lists;             // the index pages
  THtmlPlaceFields places;
  std::string placeFilter;           // ortsfilter: places kept out, ";" between
  std::string ext = "html";
  int style = 3;  // "Ortsfamilienbuch"
  THtmlFooter footer;
};
