// The arts of "ovtool html": the person sheets, the ancestor pages and the
// local family book of the open project as their windows write them with
// the project's options and the window choices given on the command line,
// for all persons or those of selpers.lst; each prints the window's
// messages and gives the command's status.
#pragma once

#include <iosfwd>
#include <string>

#include "html/HtmlOutputRun.h"
#include "html/LivingPersons.h"

// The window choices ovtool takes as options.
struct THtmlCommandArgs {
  std::string dir;
  bool selected = false;  // --selected
  TLivingOptions living;  // --lebende-zeigen, --lebende-anonym
  int style = -1;         // --stil; -1: the window's own choice
  std::string extension = "html";  // --endung
  std::string homePage;            // --homepage
  THtmlCharset charset = THtmlCharset::Utf8;
  bool charsetGiven = false;  // --zeichensatz; else the project's choice
  bool replace = false;       // --ersetzen
  std::string placeFilter;    // --ort (family book)
  int copyPhotos = -1;        // --fotos-kopieren ja (1) or nein (0); -1: the project's choice
};

int SheetArt(const THtmlCommandArgs& args);
int AncestorListArt(const THtmlCommandArgs& args);
int FamilyBookArt(const THtmlCommandArgs& args);
// The line on living persons a run ends with; none when they are shown fully.
void PrintLivingHidden(std::ostream& out, const TLivingOptions& living, int hidden);
