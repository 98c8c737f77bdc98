// The main window's one printer: "&Druckereinrichtung..." and every print
// window's "Drucker&einricht." set it up, "&Drucken" prints on it, and the
// pages of a print job are laid out on its paper. Made on first use, it
// lives as long as the program.
#pragma once

#include <string>

#include "render/PageTarget.h"

class QPrinter;
class QWidget;
class TPageStore;

QPrinter& DeskPrinter();
// The printer set-up dialog (printer, paper, orientation) on that printer,
// through ExecDialog; true when confirmed.
bool ShowPrinterSetup(QWidget* parent);
// The paper of that printer, for the pages of a print job, at the
// resolution the pages are recorded with.
TPageSetup DeskPageSetup();
// The finished pages of a job on that printer, after its print dialog
// (copies and collation proposed, the whole job in order); false when the
// dialog was cancelled. A printer that writes PDF without a file name (no
// printer installed, or "PDF-Datei" set up) asks for the file instead of
// the dialog. Throws EInOutError, saying why, when the pages were not taken.
bool PrintStoredPages(const TPageStore& store, const std::string& docName, int copies, bool collate, QWidget* parent);
