/*
 * Turns lists of attribute numbers into bit sets and gives attributes their display names, from
 * one table built on first use.
 */
#include "print/AttributeSet.h"

#include <array>

TAttributeSet AttributeSetOf(const TAttributeList& list) {
  TAttributeSet set;
  // Numbers outside 0 to kAttributeCount - 1 are dropped, and a duplicate sets the same bit again.
  for (int n : list)
    if (n >= 0 && n < kAttributeCount) set.set(static_cast<std::size_t>(n));
  return set;
}

namespace {
// 29 to 81 are the relatives' columns of the text-file export and have no
// names of their own here.
const std::array<const char*, kNamedAttributes>& Names() {
  // Built once, on the first call, as a function-local static; every slot starts empty, so any
  // number without a name gives an empty string.
  static const std::array<const char*, kNamedAttributes> names = [] {
    std::array<const char*, kNamedAttributes> a{};
    a.fill("");
    const char* first[] = {"Datenbank-Id",
                           "Nachname",
                           "Vorname",
                           "Name durch Heirat",
                           "Geschlecht",
                           "Bürgerort",
                           "Kartei-Nr.",
                           "Ausbildung",
                           "Beruf",
                           "Geburt",
                           "Taufe",
                           "Tod",
                           "Bestattung",
                           "Strasse",
                           "Plz",
                           "Lebensort",
                           "Land",
                           "Telefon",
                           "Religion",
                           "Quellenangaben",
                           "Todesursache",
                           "Kommentar",
                           "Diverse Einträge",
                           "Fotos",
                           "Weitere Beziehungen",
                           "Ehen, Partnerschaften",
                           "Vater",
                           "Mutter",
                           "Kinder"};
    // The first list fills numbers 0 to 28 in order.
    for (std::size_t i = 0; i < std::size(first); ++i) a[i] = first[i];
    const char* last[] = {"Geburtsdatum",
                          "Geburtsort",
                          "Geburt-Quellenangabe",
                          "Taufdatum",
                          "Taufort",
                          "Taufe-Quellenangabe",
                          "Todesdatum",
                          "Todesort",
                          "Tod-Quellenangabe",
                          "Bestattungsdatum",
                          "Bestattungsort",
                          "Bestattung-Quellenangabe",
                          ":",
                          ";",
                          ".",
                          ",",
                          "Zeilenumbruch",
                          "Kurzinfo",
                          "Ortsangaben zu Daten",
                          "Beruf & Ausbildung",
                          "Taufe & Bestattung",
                          "Adresse",
                          "unbekannt",
                          "Multimediaangaben nicht druckbarer Dateien",
                          "Fotos mit Dateiangabe"};
    // The second list starts at 82, so its 25 names take numbers 82 to 106; kNamedAttributes must
    // be at least 107 for these writes.
    for (std::size_t i = 0; i < std::size(last); ++i) a[82 + i] = last[i];
    return a;
  }();
  return names;
}
}  // namespace

std::string AttributeName(int number) {
  // Any number outside the table, negative ones included, gives an empty string instead of
  // indexing it.
  if (number < 0 || number >= kNamedAttributes) return "";
  return Names()[static_cast<std::size_t>(number)];
}
