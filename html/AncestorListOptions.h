// The choices of the HTML ancestor pages' window: which persons are
// probands and in what order, the numbered options 18 to 21, which person
// lists and whether person sheets are written, the places of the place
// list, and the page details. Plain values; the window and ovtool fill them.
#pragma once

#include <array>
#include <string>

#include "html/HtmlSheetOptions.h"
#include "html/LivingPersons.h"
#include "html/PagedPage.h"
#include "html/StyleSheet.h"

struct TAncestorListOptions {
  bool selectedOnly = true;     // "&Nur ausgewählte Personen"
  int maximumGenerations = 99;  // option 19
  int compactGenerations = 0;   // option 20
  bool ebd = false;             // option 18
  bool parentLink = false;      // option 21
  // probandenSortierung (option 22 holds its index): "Datenbank-Id",
  // "Nachname", "Vorname", "Karteinummer", "Ort", "Bürgerort".
  std::string order = "Nachname";
  bool personDoc = false;  // "Karteiblätter"
  // The person lists written: the hpList... entries (the others are unused).
  std::array<bool, kSheetPageCount> pages{};
  // "Datenfelder für Ortsnamenverzeichnis"
  bool placeOrt = true, placeBuergerort = false, placeGeburt = true, placeTaufe = true, placeTod = true,
       placeBestattung = true;
  std::string extension = "html";
  int style = hsAhnenliste;
  TLivingOptions living;
  // The person lists are split into parts of at most this many bytes.
  std::size_t pageBytes = kPagePartBytes;

  TAncestorListOptions() { pages.fill(true); }
};

// The seven person lists of the ancestor pages and the family book, in the
// order their bodies are written.
inline constexpr THtmlSheetPage kPersonLists[] = {hpListBirth,      hpListFirstName,  hpListLastName, hpListDeath,
                                                  hpListBuergerort, hpListOccupation, hpListPlace};
class TConfiguration;

// The index of option 22 for a proband order, and back.
int ProbandOrderIndex(const std::string& order);
std::string ProbandOrderText(int index);
// The options 18 to 22 of the project over the defaults; and stored back
// (the project file is written by SaveOptions).
TAncestorListOptions AncestorListOptionsOf(const TConfiguration& config);
void StoreAncestorListOptions(const TAncestorListOptions& options, TConfiguration& config);
