// What a run of the HTML ancestor pages writes: the options of its window
// (numbered options 18 to 22 of the project, the document boxes) and the
// page frame's texts. Plain values; the window and ovtool fill them.
#pragma once

#include <string>

#include "html/HtmlFrame.h"

// The places an entry is filed under in the place lists ("Datenfelder für
// Ortsnamenverzeichnis").
struct THtmlPlaceFields {
  bool lebensort = true;
  bool buergerort = false;
  bool geburtsort = true;
  bool taufort = true;
  bool sterbeort = true;
  bool bestattungsort = true;
};

// Which of the person lists are written.
struct THtmlListChoice {
  bool byFirstName = true;
  bool byFamilyName = true;
  bool byPlace = true;
  bool byCitizenship = true;
  bool byOccupation = true;
  bool byBirth = true;
  bool byDeath = true;
};

struct TAncestorListOptions {
  bool selectedOnly = true;     // "&Nur ausgewählte Personen"
  int maximumGenerations = 99;  // option 19
  int compactGenerations = 0;   // option 20
  bool ebd = false;             // option 18
  bool parentLink = false;      // option 21
  // option 22: 0 "Datenbank-Id", 1 "Nachname", 2 "Vorname", 3 "Karteinummer",
  // 4 "Ort", 5 "Bürgerort".
  int probandOrder = 1;
  THtmlListChoice lists;
  THtmlPlaceFields places;
  std::string ext = "html";
  int style = 4;  // "Ahnenliste"
  THtmlFooter footer;
};
