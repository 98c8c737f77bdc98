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
class TRunControl;

QPrinter& DeskPrinter();
// The printer set-up dialog (printer, paper, orientation) on that printer,
// through ExecDialog; true when confirmed.
bool ShowPrinterSetup(QWidget* parent);
// The paper of that printer, for the pages of a print job, at the
// resolution the pages are recorded with.
TPageSetup DeskPageSetup();
// A job of finished pages for that printer: its name, the copies and
// collation proposed, and the pages to print (0: no limit). offerRange lets
// the print dialog choose pages; otherwise the whole job goes.
struct TStoredPrintJob {
  std::string docName;
  int copies = 1;
  bool collate = false;
  int fromPage = 0;
  int toPage = 0;
  bool offerRange = false;
};
// The finished pages of a job on that printer, after its print dialog;
// false when the dialog was cancelled or run was asked to stop. A printer
// that writes PDF without a file name (no printer installed, or "PDF-Datei"
// set up) asks for the file instead of the dialog. With run, the pages are
// played in it (progress and "Stopp"); the dialogs come before it. A PDF
// written is named in the status line. Throws EInOutError, saying why, when
// the pages were not taken.
bool PrintStoredPages(const TPageStore& store, const TStoredPrintJob& job, QWidget* parent,
                      TRunControl* run = nullptr);
bool PrintStoredPages(const TPageStore& store, const std::string& docName, int copies, bool collate, QWidget* parent);
// The main window's status line names the PDF file just written.
void ReportPdfWritten(const std::string& path);
