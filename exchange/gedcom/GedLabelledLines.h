// The labelled note lines with which the program 'Ahnen f. Windows' writes
// fields GEDCOM has no tag for ("Buergerort: Bern", "Qu.Taufe: KB 3"). Read
// only with the option AhnenWinFields; a line taken here does not reach the
// note text.
#pragma once

#include <string>

#include "exchange/gedcom/GedImportOptions.h"

struct TEheRec;
struct TGedPersonDraft;
class TGedFullTexts;

// A line of a person's NOTE, SOUR or CONT text; true when it was taken.
bool TakePersonLabelledLine(const std::string& line, TGedPersonDraft& draft, const TGedImportOptions& options);
// A line of a family's NOTE or ADDR text; true when it was taken. The kinds
// of relationship other than marriage clear `Verheiratet` and stay in the text.
// Fields are joined whole through texts (cut when the family is stored).
bool TakeFamilyLabelledLine(const std::string& line, TEheRec& rec, TGedFullTexts& texts);
