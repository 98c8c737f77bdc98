// The style sheet "orvelin.css" every page links: a common part (layout that
// reads on a phone as well as on a wide screen, the classes the pages use)
// and the look of the chosen style. An existing file that differs from the
// one to be written is replaced only when the user agrees, since users adapt
// it after a run.
#pragma once

#include <string>

class IPrompter;

// The styles of the window's "Formatierung" list, by number.
enum THtmlStyle : int { hsStandard = 0, hsAltmodisch = 1, hsModern = 2, hsOrtsfamilienbuch = 3, hsAhnenliste = 4 };

// The style number of a "Formatierung" choice; an unknown text is Standard.
int HtmlStyleNumber(const std::string& choice);
// The whole sheet for a style (ASCII only).
std::string StyleSheetText(int style);
// Writes "orvelin.css" into dir (ending in '/'). When a different file is
// there, asks "Die Datei orvelin.css in DIR ist bereits vorhanden. Soll sie
// ersetzt werden?" (Yes/No); on No the user's file stays. True when written.
bool WriteStyleSheet(const std::string& dir, int style, IPrompter& prompter);
