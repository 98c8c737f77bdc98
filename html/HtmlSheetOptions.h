// The choices of the person sheet generator's window: which persons, which
// pages, how entries look, which places fill the places directory, and the
// web details. The page kinds are listed in the order their bodies are
// written; each has a fixed file name before the extension.
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "html/LivingPersons.h"
#include "html/PagedPage.h"
#include "html/SheetFiles.h"

enum THtmlSheetPage : int {
  hpFirstNames,
  hpLastNames,
  hpPlaces,
  hpBuergerorte,
  hpSources,
  hpAlbum,
  hpOccupations,
  hpListBirth,
  hpListFirstName,
  hpListLastName,
  hpListDeath,
  hpListBuergerort,
  hpListSource,
  hpListOccupation,
  hpListPlace,
  hpSheets,
  kSheetPageCount
};

struct THtmlSheetOptions {
  bool selectedOnly = false;                  // "&Nur ausgewählte Personen"
  bool showStartPerson = true;                // "Startperson anzeigen"
  int startPerson = 0;                        // 0: none
  std::array<bool, kSheetPageCount> pages{};  // all true by the constructor
  bool compactForm = true;                    // "Personeneinträge in kompakter Form"
  // "Datenfelder für Ortsnamenverzeichnis"
  bool placeOrt = true, placeBuergerort = false, placeGeburt = true, placeTaufe = true, placeTod = true,
       placeBestattung = true;
  std::string homePageUrl;
  std::string homePageText = "Homepage";
  std::string extension = "html";
  int style = 0;
  // "Datenbank-Id", "Nachname", "Vorname", "Karteinummer", "Ort", "Bürgerort"
  std::string order = "Nachname";
  TLivingOptions living;
  // The person lists are split into parts of at most this many bytes.
  std::size_t pageBytes = kPagePartBytes;

  THtmlSheetOptions() { pages.fill(true); }
};

// The file of a page kind, e.g. "vornamen.html", "karteiblatt" for sheets
// (the id and extension follow).
std::string SheetPageFile(THtmlSheetPage page, const std::string& extension);
std::string StartPageFile(const std::string& extension);
// True for every page the person sheet generator writes, every part of a
// page split into parts and the source pages too; name is the path from the
// output folder. A sheet of the older layout, in the output folder itself,
// counts too, so the next run removes it.
bool IsSheetGeneratorFile(const std::string& name, const std::string& extension);
// The menu of every page: the start page, then the first written page of
// each of family names, places and dates (a directory before its list),
// the photo album, the family book or the proband index (bookFile, with
// its text; empty for none).
std::vector<std::pair<std::string, std::string>> HtmlMenu(const std::array<bool, kSheetPageCount>& pages,
                                                           const std::string& extension,
                                                           const std::string& bookText = {},
                                                           const std::string& bookFile = {});
