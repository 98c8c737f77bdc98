// One entry of a print window that fills its list with a search: the text
// the list shows (and sorts by) and what the body prints from it. Which of
// the fields are set depends on the list (see each list printer).
#pragma once

#include <string>

#include "db/Person.h"

struct TListEntry {
  std::string text;  // as the window's list shows it
  int id = 0;        // the person; the marriage in the marriage register
  std::string date;  // the stored key date of registers and the calendar
  std::string name;  // place or name of the place and name lists
  int count = 0;     // their frequency
  TMedia media;      // the picture of the photo album
};
