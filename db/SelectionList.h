// The entries of the selection window's list: every selected person that
// is in the table, with its list caption, in one of the window's orders.
// Selected ids without a person stay in the set but are not listed.
#pragma once

#include <array>
#include <string>
#include <vector>

class TAhnenDB;

// The orders of "probandenSortierung", in the order of the window's list.
enum class TSelectionOrder { DatenbankId, Nachname, Vorname, Karteinummer, Ort, Buergerort };
extern const std::array<const char*, 6> kSelectionOrderNames;

struct TSelectionEntry {
  int id = 0;
  std::string caption;  // the person's listText
};

std::vector<TSelectionEntry> SelectionEntries(TAhnenDB& db, TSelectionOrder order);
