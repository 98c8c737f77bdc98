// "Aktuelles &Fenster drucken...": a picture of the active child window of
// the main window on one page titled "Vorschau Ausdruck 'Aktuelles
// Formular'", in the page frame of the general print settings, shown in the
// print preview, which prints on the main window's printer.
#pragma once

class QImage;
class IDesk;
class TPagePrinter;

inline constexpr const char* kActiveWindowPrintTitle = "Vorschau Ausdruck 'Aktuelles Formular'";

// One page with the picture fitted into its printable area, keeping its
// proportions, at the top left.
void PrintWindowPicture(const QImage& picture, TPagePrinter& printer);
// Nothing happens without an active child window.
void PrintActiveWindow(IDesk& desk);
