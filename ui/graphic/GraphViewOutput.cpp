// What leaves the ancestor graphic window: the graphic file, the picture
// (SVG or PNG by the chosen extension, or the clipboard), the printed tiles
// with their preview, and the options dialog that builds the chart again.
#include <QApplication>
#include <QClipboard>
#include <QPalette>
#include <QScrollArea>

#include "core/Configuration.h"
#include "core/Prompter.h"
#include "graphic/GraphFile.h"
#include "graphic/GraphPrinter.h"
#include "graphic/GraphicDoc.h"
#include "graphic/OutputBounds.h"
#include "render/GraphicPicture.h"
#include "render/PageStore.h"
#include "render/QtCanvas.h"
#include "ui/base/DeskPrinter.h"
#include "ui/base/Preview2.h"
#include "ui/graphic/DruckGrafik.h"
#include "ui/graphic/GraphOptionView.h"
#include "ui/graphic/GraphPaintBox.h"
#include "ui/graphic/GraphView.h"
#include "ui/widgets/DialogRunner.h"
#include "ui/widgets/FileChooser.h"
#include "ui/widgets/QtText.h"

namespace {

struct TWaitCursor {
  TWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~TWaitCursor() { QApplication::restoreOverrideCursor(); }
};

// Prints the stored pages with the copies and collation of the print settings.
bool PrintPages(const TPageStore& store, QWidget* parent) {
  const TDruckAllgemeinOptions options = Config ? Config->DruckAllgemein : TDruckAllgemeinOptions{};
  return PrintStoredPages(store, "Ahnengrafik", options.AnzCopy, options.SortCopy, parent);
}

}  // namespace

void TGraphView::SaveChartFile() {
  FileRequest request;
  request.title = QStringLiteral("Ahnengrafik-Datei speichern");
  request.filter = QStringLiteral("Ahnengrafik-Datei (*.ovg);;Alle Dateien (*)");
  request.defaultSuffix = QStringLiteral("ovg");
  const std::optional<QString> path = ChooseSaveFile(this, request);
  if (!path || path->isEmpty()) return;
  int referenced = 0;
  std::vector<std::string> cut;
  {
    TWaitCursor wait;
    cut = doc_->SaveToFile(FromQ(*path), &referenced);
  }
  // Said once per window: the user knows it after the first save.
  if (referenced > 0 && !referencesNoted_) {
    referencesNoted_ = true;
    ShowInformation(ReferencedCharactersNote(referenced));
  }
  if (cut.empty()) return;
  std::string text;
  for (const std::string& note : cut) text += (text.empty() ? "" : "\n") + note;
  ShowWarning(text);
}

void TGraphView::CopyToClipboard() {
  std::string note;
  {
    TWaitCursor wait;
    QApplication::clipboard()->setImage(GraphicImage(*doc_, area_.width(), area_.height(), &note));
  }
  if (!note.empty()) ShowInformation(note);
}

void TGraphView::SavePicture() {
  FileRequest request;
  request.title = QStringLiteral("Ahnengrafik als Bild speichern");
  request.filter = QStringLiteral("SVG-Grafik (*.svg);;PNG-Bild (*.png)");
  request.defaultSuffix = QStringLiteral("svg");
  request.fileName = QStringLiteral("AhnenGrafik.svg");
  // The save dialog asks before an existing file is replaced.
  const std::optional<QString> path = ChooseSaveFile(this, request);
  if (!path || path->isEmpty()) return;
  const std::string file = FromQ(*path);
  const TPictureKind kind = PictureKindOf(file);
  std::string note;
  {
    TWaitCursor wait;
    note = SaveGraphicPicture(*doc_, area_.width(), area_.height(), file, kind);
  }
  if (!note.empty()) ShowInformation(note);
}

void TGraphView::DruckenClick() {
  TDruckGrafik dialog(this, [this](TDruckGrafik& d, bool preview) { PrintChart(d, preview); });
  ExecDialog(dialog);
}

void TGraphView::EinstellungenClick() {
  if (!Config) return;
  TGraphOptionView dialog(this, *Config);
  if (ExecDialog(dialog) != QDialog::Accepted) return;
  Change([this] { RebuildChart(); });
  box_->update();
}

void TGraphView::PrintChart(TDruckGrafik& dialog, bool preview) {
  printing_ = true;
  struct TDone {
    bool& flag;
    ~TDone() { flag = false; }
  } done{printing_};
  TPageSetup setup = DeskPageSetup();
  if (Config) {
    const TDruckAllgemeinOptions& o = Config->DruckAllgemein;
    setup.marginLeftMm = o.RandLinks;
    setup.marginTopMm = o.RandOben;
    setup.marginRightMm = o.RandRechts;
    setup.marginBottomMm = o.RandUnten;
  }
  auto store = std::make_unique<TPageStore>(setup);
  const TGraphPrintJob job{dialog.Zoom(), dialog.FromPage(), dialog.ToPage()};
  // Every page is held for the preview: a chart of very many is refused, one
  // of many printed only when the user says so.
  const long long pages =
      PagesToPrint(PlanGraphicPages(store->Canvas(), store->PrintableArea(), area_.width(), area_.height(), job), job);
  if (pages > kMaxPrintPages) {
    ShowWarning(PrintTooManyPagesMessage(pages));
    return;
  }
  if (pages > kMaxPdfPages && !ConfirmYesNo(PrintPagesQuestion(pages))) return;
  {
    TWaitCursor wait;
    int printed = 0;
    // The document is ended also when drawing fails.
    struct TFinish {
      TPageStore& store;
      ~TFinish() {
        if (!store.Finished()) store.Finish();
      }
    } finish{*store};
    PrintGraphic(*doc_, *store, store->PrintableArea(), area_.width(), area_.height(), job, printed);
  }
  if (!preview) {
    PrintPages(*store, &dialog);
    return;
  }
  // Above the print dialog, which stays on top of the other windows.
  TPreview2 window(
      *store, [&store, &window] { return PrintPages(*store, &window); }, &dialog);
  window.setWindowFlag(Qt::WindowStaysOnTopHint);
  window.setObjectName(QStringLiteral("GraphPreview"));
  window.setWindowState(window.windowState() | Qt::WindowMaximized);
  window.PagesChanged();
  ExecDialog(window);
}
