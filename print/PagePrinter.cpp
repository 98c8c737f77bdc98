/*
 * Runs one print job's pages, either onto a page surface or, in text-file mode, into a text file
 * measured on a Courier text canvas. BeginDoc resets the count, and each NewPage starts a page and
 * draws its frame of title, rules and footer. EndDoc finishes the surface. PrintableArea subtracts
 * the margins and the header and footer heights. These use the same fonts and rule gap that
 * DrawFrame draws with, so the body starts below the header's rule.
 */
#include "print/PagePrinter.h"

#include <cmath>
#include <vector>

#include "core/Errors.h"
#include "print/PageSurface.h"
#include "print/PrintTextFile.h"
#include "print/TextCanvas.h"

namespace {
constexpr double kA4WidthMm = 210;
constexpr double kA4HeightMm = 297;

// The header's lines: a title may name what it covers on lines of its own.
std::vector<std::string> TitleLines(const std::string& title) {
  std::vector<std::string> lines;
  std::size_t from = 0;
  // Splits at each newline. A title without one gives one line, and a trailing newline adds a
  // final empty line.
  for (std::size_t at; (at = title.find('\n', from)) != std::string::npos; from = at + 1)
    lines.push_back(title.substr(from, at - from));
  lines.push_back(title.substr(from));
  return lines;
}
}  // namespace

TPagePrinter::TPagePrinter(IPageSurface& surface) : surface_(&surface) {}

TPagePrinter::TPagePrinter(IPrintTextFile& textFile)
    : textFile_(&textFile), textCanvas_(std::make_unique<TTextCanvas>()) {}

TPagePrinter::~TPagePrinter() = default;

ICanvas& TPagePrinter::Canvas() {
  if (textCanvas_) return *textCanvas_;
  return surface_->Canvas();
}

TCanvasRect TPagePrinter::PageRect() {
  if (surface_) return surface_->PageRect();
  // Text-file mode has no surface, so the page is A4's millimetres times ten: 2100 by 2970 units.
  return {0, 0, static_cast<int>(std::lround(kA4WidthMm * 10)), static_cast<int>(std::lround(kA4HeightMm * 10))};
}

void TPagePrinter::BeginDoc() {
  page_ = 0;
  begun_ = true;
}

void TPagePrinter::NewPage() {
  // NewPage before BeginDoc, or after EndDoc, is refused with an error.
  if (!begun_) throw EOrvelin("Der Druckauftrag wurde nicht begonnen.");
  ++page_;
  if (textFile_) {
    // A text file has no pages: each new page is a paragraph headed by
    // the title, so that a reader still sees where a list begins.
    if (page_ > 1) textFile_->WriteLineBreak();
    textFile_->WriteText(settings_.title.empty() ? "Unbekannter Titel" : settings_.title);
    textFile_->WriteLineBreak();
    textFile_->WriteLineBreak();
    return;
  }
  // The surface's current page already serves as page 1, so only later pages end the one before.
  if (page_ > 1) surface_->NewPage();
  DrawFrame();
}

void TPagePrinter::EndDoc() {
  // A second EndDoc, or one without BeginDoc, does nothing. In text-file mode nothing has to be
  // finished.
  if (!begun_) return;
  begun_ = false;
  if (surface_) {
    if (page_ == 0) {  // an empty job still is one page with its frame
      page_ = 1;
      DrawFrame();
    }
    surface_->Finish();
  }
}

int TPagePrinter::HeaderHeight() {
  ICanvas& c = Canvas();
  c.SetFont(textFile_ ? TTextCanvas::CourierFont() : settings_.headerFont);
  // In text-file mode the header counts as one Courier line, whatever the title holds.
  const int lines = textFile_ ? 1 : static_cast<int>(TitleLines(settings_.title).size());
  // The text plus a gap on both sides of the rule. Example: two lines of 40 units and a 15-unit
  // gap give 2*40+30 = 110.
  return lines * std::abs(c.FontHeight()) + 2 * c.MmToY(kRuleGapMm);
}

int TPagePrinter::FooterHeight() {
  ICanvas& c = Canvas();
  c.SetFont(textFile_ ? TTextCanvas::CourierFont() : settings_.footerFont);
  return std::abs(c.FontHeight()) + 2 * c.MmToY(kRuleGapMm);
}

TCanvasRect TPagePrinter::PrintableArea() {
  ICanvas& c = Canvas();
  // HeaderHeight and FooterHeight switch the canvas font, so the caller's font is restored before
  // returning.
  const TCanvasFont keep = c.Font();
  const TCanvasRect page = PageRect();
  TCanvasRect r{page.left + c.MmToX(settings_.marginLeftMm), page.top + c.MmToY(settings_.marginTopMm),
                page.right - c.MmToX(settings_.marginRightMm), page.bottom - c.MmToY(settings_.marginBottomMm)};
  r.top += HeaderHeight();
  r.bottom -= FooterHeight();
  c.SetFont(keep);
  // Margins, header and footer together may leave no room, and then the job cannot print.
  if (r.right <= r.left || r.bottom <= r.top)
    throw EOrvelin("Die Ränder lassen auf der Seite keinen Platz zum Drucken.");
  return r;
}

void TPagePrinter::DrawFrame() {
  ICanvas& c = Canvas();
  const TCanvasFont keep = c.Font();
  const TCanvasRect page = PageRect();
  const int left = page.left + c.MmToX(settings_.marginLeftMm);
  const int right = page.right - c.MmToX(settings_.marginRightMm);
  const int top = page.top + c.MmToY(settings_.marginTopMm);
  const int bottom = page.bottom - c.MmToY(settings_.marginBottomMm);
  const int gap = c.MmToY(kRuleGapMm);
  c.ClearClip();
  c.SetPen(TCanvasPen{});

  c.SetFont(settings_.headerFont);
  const int lineHeight = std::abs(c.FontHeight());
  // An empty title is drawn as the same one-line placeholder that text-file mode writes.
  const std::vector<std::string> lines = TitleLines(settings_.title.empty() ? "Unbekannter Titel" : settings_.title);
  for (std::size_t i = 0; i < lines.size(); ++i) c.Text(left, top + static_cast<int>(i) * lineHeight, lines[i]);
  const int headerHeight = static_cast<int>(lines.size()) * lineHeight;
  // The rule lies one gap below the header text, and PrintableArea starts one more gap below it.
  if (settings_.rules) c.Line(left, top + headerHeight + gap, right, top + headerHeight + gap);

  c.SetFont(settings_.footerFont);
  const int footerHeight = std::abs(c.FontHeight());
  // The footer text sits on the bottom margin, and its rule lies one gap above it.
  const int footerTop = bottom - footerHeight;
  if (settings_.rules) c.Line(left, footerTop - gap, right, footerTop - gap);
  if (settings_.footerText) {
    c.Text(left, footerTop, settings_.dateText);
    const std::string pageText = "Seite " + std::to_string(page_);
    // The page number is right-aligned at the right margin, and only when footer text is on at
    // all.
    if (settings_.pageNumber) c.Text(right - c.TextWidth(pageText), footerTop, pageText);
  }
  c.SetFont(keep);
}
