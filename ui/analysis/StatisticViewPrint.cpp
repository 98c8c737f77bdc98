// The statistics window's printout: the chart on one page inside the page
// printer's frame (its title naming the statistic, the person set and the
// birth bounds), into the preview (which prints on the main window's
// printer) or into a PDF.
#include <QChartView>
#include <QComboBox>
#include <QListWidget>
#include <cstdio>

#include "analysis/StatisticTexts.h"
#include "core/Clock.h"
#include "core/Configuration.h"
#include "core/Host.h"
#include "core/LongDate.h"
#include "core/Prompter.h"
#include "print/ListPrinter.h"
#include "print/PagePrinter.h"
#include "render/PageStore.h"
#include "render/PdfTarget.h"
#include "render/QtCanvas.h"
#include "ui/analysis/StatisticQtChart.h"
#include "ui/analysis/StatisticView.h"
#include "ui/base/DeskPrinter.h"
#include "ui/base/Preview2.h"
#include "ui/widgets/DialogRunner.h"
#include "ui/widgets/ErrorGuard.h"
#include "ui/widgets/FileChooser.h"
#include "ui/widgets/QtText.h"

namespace {

// Smoothed curves through many points swing far past the values.
constexpr int kMostSmoothedPoints = 15;

}  // namespace

// The title describes request_, the request behind the chart on show, not what the controls hold
// now. request_.entry indexes StatisticEntries() through at(), which throws for an index outside
// the list.
TPrintJobSettings TStatisticView::PrintSettings() const {
  TPrintJobSettings s = GeneralJobSettings(Config->DruckAllgemein);
  const std::string entry = StatisticEntries().at(static_cast<std::size_t>(request_.entry));
  s.title = StatisticPrintTitle(entry, request_.set, request_.startLabel, request_.lower, request_.upper);
  // The title of up to three lines needs the room.
  s.marginTopMm *= 1.5;
  s.dateText = LongDateText(Now());
  return s;
}

bool TStatisticView::PrintChart(TPagePrinter& printer) {
  // Without a computed statistic nothing is printed and no message is shown.
  if (!Statistic()) return false;
  const int kind = Darstellung->currentIndex();
  char hex[16];
  // The display kind is logged both as eight hex digits and in decimal; kind 2, for example, logs
  // "00000002 (2)".
  std::snprintf(hex, sizeof hex, "%08X", static_cast<unsigned>(kind));
  Log("Anzahl Elemente: " + std::to_string(Statistic()->PointCount));
  Log("Darstellungsart: " + std::string(hex) + " (" + std::to_string(kind) + ")");
  // Only the smoothed kind is limited. With the limit of 15, a statistic of 15 points still prints
  // and one of 16 is refused with the warning.
  if (kind == ckSmoothed && Statistic()->PointCount > kMostSmoothedPoints) {
    ShowWarning(
        "Die vorliegende Statistik hat zuviele Datenpunkte als dass sie mit geglätteten Kurven ausgedruckt werden "
        "kann! Wählen Sie bitte eine andere Darstellungsart für den Ausdruck oder verringern Sie die Anzahl "
        "Datenpunkte (z.B. nur Nachfahren berücksichtigen lassen).");
    return false;
  }
  // The settings, with the taller top margin for the title, are handed to the printer before the
  // document begins.
  printer.SetSettings(PrintSettings());
  printer.BeginDoc();
  printer.NewPage();
  const TCanvasRect area = printer.PrintableArea();
  const int width = area.right - area.left;
  // The chart is never taller than it is wide. A printable area 180 wide and 260 high gives 180 by
  // 180; one 200 wide and 120 high keeps 200 by 120.
  const int height = std::min(width, area.bottom - area.top);
  // Only a Qt canvas gets the chart. On any other canvas the page stays empty, yet the method
  // still returns true.
  auto* canvas = dynamic_cast<TQtCanvas*>(&printer.Canvas());
  if (canvas) {
    canvas->ClearClip();
    // The third argument is the chart's width in millimetres: the width in canvas units divided by
    // the canvas units per millimetre.
    DrawStatisticChart(canvas->Painter(), QRectF(area.left, area.top, width, height), width / canvas->UnitsPerMmX(),
                       result_.chart, kind);
  }
  printer.EndDoc();
  return true;
}

// A cancelled file chooser ends here with nothing written. The PDF takes the chosen path, a
// default page setup and the chart's title.
void TStatisticView::PdfClick() {
  if (!Statistic()) return;
  Guarded([this] {
    FileRequest request;
    request.kind = FileRequestKind::Save;
    request.title = QStringLiteral("Statistik in PDF-Datei schreiben");
    request.filter = QStringLiteral("PDF-Datei (*.pdf *.PDF);;Alle Dateien (*.*)");
    request.defaultSuffix = QStringLiteral("pdf");
    request.fileName = QStringLiteral("ov-statistik.pdf");
    const auto path = ChooseSaveFile(this, request);
    if (!path) return;
    TPdfTarget pdf(FromQ(*path), TPageSetup{}, result_.chart.statisticTitle);
    TPagePrinter printer(pdf);
    // Success is reported only when PrintChart accepted the chart; a refused smoothed chart has
    // already shown its warning.
    if (PrintChart(printer)) ReportPdfWritten(FromQ(*path));
  });
}

// Copies and collation come from the same settings that laid out the page, so preview and printout
// agree.
bool TStatisticView::PrintPages(const TPageStore& store) {
  const TPrintJobSettings settings = PrintSettings();
  return PrintStoredPages(store, result_.chart.statisticTitle, settings.copies, settings.collate, this);
}

void TStatisticView::DruckenClick() {
  if (!Statistic()) return;
  Guarded([this] {
    // The page goes first into a page store with the desk page setup. The preview then shows the
    // store and prints from it.
    TPageStore store(DeskPageSetup());
    TPagePrinter printer(store);
    // When PrintChart refuses, no preview opens; its warning is all the user sees.
    if (!PrintChart(printer)) return;
    // Printing is done from the preview.
    TPreview2 preview(
        store, [this, &store] { return PrintPages(store); }, this);
    preview.setWindowModality(Qt::ApplicationModal);
    // The preview is told about the pages once the store already holds the printed page.
    preview.PagesChanged();
    ExecDialog(preview);
  });
}
