/*
 * Runs one print job of a list and offers the page and frame handling a list body builds on. Run
 * binds the page printer and progress, opens the document with a first page and calls the list's
 * PrintBody, which prints entries through BeginEntry, the renderer and CloseEntry. When text no
 * longer fits, the renderer calls back NewPage, which draws the open part of the current entry's
 * frame, starts a page with the same title and font, and marks the entry as continued so that
 * CloseEntry leaves its top open. A stop is thrown by CheckStop and caught in Run, so the document
 * is always ended. The canvas helpers need printer_, which is set only while Run runs.
 */
#include "print/ListPrinter.h"

#include <cmath>

#include "core/Configuration.h"
#include "core/RunProgress.h"
#include "db/AhnenDB.h"
#include "db/Person.h"
#include "print/AttrPrinter.h"
#include "print/PagePrinter.h"
#include "print/PrintTextFile.h"
#include "print/TextCanvas.h"

namespace {
// Thrown inside the body when the user stops the job.
struct TStopped {};
// Upper bound for maxGen_ in CopyOptions, whatever the section or SetGenerationLimit asks for.
constexpr int kMaxLevels = 50;
}  // namespace

TCanvasFont CanvasFontOf(const TIniFont& font) {
  TCanvasFont f;
  f.name = font.Name;
  f.sizePt = font.Size;
  // Only the low 24 bits of the stored colour are kept.
  f.color = static_cast<TColor>(font.Color) & 0xFFFFFF;
  f.bold = font.Style & TIniFont::Bold;
  f.italic = font.Style & TIniFont::Italic;
  f.underline = font.Style & TIniFont::Underline;
  return f;
}

TListPrinter::TListPrinter(TAhnenDB& db, const TConfiguration& config)
    : db_(db), config_(config), renderer_(std::make_unique<TAttrPrinter>()) {}

TListPrinter::~TListPrinter() = default;

// The section stores the attribute numbers as text; for {"3", "x", "7"} the list is {3, 7}, since
// std::stoi throws on a text that does not start with a number or is out of range.
TAttributeList TListPrinter::AttributeList() const {
  TAttributeList list;
  for (const std::string& s : ListOptions().Attribut) {
    try {
      list.push_back(std::stoi(s));
    } catch (const std::exception&) {
      // a stored number that is not one is left out
    }
  }
  return list;
}

TPrintJobSettings GeneralJobSettings(const TDruckAllgemeinOptions& o) {
  TPrintJobSettings s;
  s.copies = o.AnzCopy;
  s.collate = o.SortCopy;
  s.marginLeftMm = o.RandLinks;
  s.marginTopMm = o.RandOben;
  s.marginRightMm = o.RandRechts;
  s.marginBottomMm = o.RandUnten;
  s.headerFont = CanvasFontOf(o.kopfzeileFont);
  s.footerFont = CanvasFontOf(o.fusszeileFont);
  return s;
}

const TDruckListOptions& TListPrinter::ListOptions() const { return config_.DruckPersonList; }

// Only the first person of the list decides the title; with no persons, or one the database does
// not find (Id <= 0), ListTitle gets nullptr. AdjustJobSettings runs last, so a list can change
// anything set before it.
TPrintJobSettings TListPrinter::JobSettings(bool textFile, const std::string& dateText) {
  TPrintJobSettings s = GeneralJobSettings(config_.DruckAllgemein);
  std::unique_ptr<TPersonDetail> first;
  if (!persons_.empty()) first = db_.getPersonDetail(persons_.front());
  s.title = ListTitle(first && first->Id > 0 ? first.get() : nullptr);
  if (textFile) s.headerFont = s.footerFont = TTextCanvas::CourierFont();
  s.dateText = dateText;
  AdjustJobSettings(s);
  return s;
}

bool TListPrinter::Run(TPagePrinter& printer, IRunProgress& progress) {
  printer_ = &printer;
  progress_ = &progress;
  // Set here, as lists replace the renderer in their constructors.
  renderer_->SetDatabase(&db_);
  titleText_ = printer.Settings().title;
  // Reset for each run, so that no area or open entry of an earlier job leaks into NewPage of this
  // one.
  area_ = TPrintArea{};
  entryInProgress_ = false;
  bool stopped = false;
  printer.BeginDoc();
  try {
    // The first page is begun before the body, so SetupPage in the body finds a printable area.
    printer.NewPage();
    PrintBody();
  } catch (const TStopped&) {
    stopped = true;
  } catch (...) {
    printer.EndDoc();
    printer_ = nullptr;
    throw;
  }
  printer.EndDoc();
  printer_ = nullptr;
  return !stopped;
}

void TListPrinter::CopyOptions() {
  const TDruckListOptions& o = ListOptions();
  dataFont_ = o.DatenFont;
  numbering_ = o.numerieren;
  drawBox_ = o.drawBox;
  // With no limit set (-1) and maxGen 12 this gives 12; with a limit of 80 it gives 50.
  maxGen_ = std::min(generationLimit_ >= 0 ? generationLimit_ : o.maxGen, kMaxLevels);
}

ICanvas& TListPrinter::Canvas() { return printer_->Canvas(); }

void TListPrinter::SetupPage() {
  page_ = printer_->PrintableArea();
  ICanvas& c = Canvas();
  // The 2 mm inner margin between a box frame and its text.
  marginX_ = c.MmToX(2);
  marginY_ = c.MmToY(2);
  c.SetClip(page_);
  area_.canvas = &c;
  area_.textFile = printer_->TextFile();
  // A text file always gets Courier, whatever the section's data font.
  c.SetFont(printer_->ToTextFile() ? TTextCanvas::CourierFont() : CanvasFontOf(dataFont_));
}

void TListPrinter::SetDataFont(const TIniFont& font) {
  dataFont_ = font;
  ICanvas& c = Canvas();
  if (!printer_->ToTextFile()) c.SetFont(CanvasFontOf(font));
  // Line height is 1.2 times the absolute font height, rounded: a font height of 25 gives 30.
  lineHeight_ = static_cast<int>(std::lround(std::abs(c.FontHeight()) * 1.2));
}

void TListPrinter::StartPage(const std::string& title) {
  // The new page's SetupPage sets the data font; the font in use (for instance bold) is put back
  // afterwards.
  const TCanvasFont keep = Canvas().Font();
  printer_->SetTitle(title);
  printer_->NewPage();
  SetupPage();
  Canvas().SetFont(keep);
}

void TListPrinter::SetTitlePerson(int id) {
  std::unique_ptr<TPersonDetail> p = db_.getPersonDetail(id);
  titleText_ = ListTitle(p && p->Id > 0 ? p.get() : nullptr);
}

void TListPrinter::CheckStop() {
  if (progress_ && progress_->StopWanted()) throw TStopped{};
}

// The text rectangle is inset by the box margins only when boxes are drawn; x starts at its left
// edge while area_.left is moved in by hangingIndent_.
void TListPrinter::BeginEntry(const TCanvasRect& rect, int level) {
  const TCanvasRect text =
      drawBox_ ? TCanvasRect{rect.left + marginX_, rect.top + marginY_, rect.right - marginX_, rect.bottom - marginY_}
               : rect;
  area_.level = level;
  area_.left = text.left + hangingIndent_;
  area_.y = text.top;
  area_.right = text.right;
  area_.bottom = text.bottom;
  area_.x = text.left;
  area_.box = rect;
  area_.continued = false;
  area_.canvas = &Canvas();
  area_.textFile = printer_->TextFile();
  // No room left on the page (not even for one line): the entry begins on
  // the next one, with a closed frame.
  if (text.top >= text.bottom || text.top + lineHeight_ > text.bottom) {
    entryInProgress_ = false;
    NewPage(area_);
  }
  entryInProgress_ = true;
}

// Without boxes the text bottom is returned as it is; with boxes the box bottom, one margin below
// the text, which is returned without drawing in a text file.
int TListPrinter::CloseEntry(int textBottom) {
  entryInProgress_ = false;
  if (!drawBox_) return textBottom;
  ICanvas& c = Canvas();
  TCanvasRect& b = area_.box;
  b.bottom = textBottom + marginY_;
  if (printer_->ToTextFile()) return b.bottom;
  c.SetPen(TCanvasPen{});
  // A continued entry already had its top drawn on an earlier page; here only left, bottom and
  // right are drawn, from the page top.
  if (area_.continued) {
    c.Polyline({{b.left, b.top}, {b.left, b.bottom}, {b.right, b.bottom}, {b.right, b.top}});
  } else {
    c.SetBrush(TCanvasBrush{});
    c.Rectangle(b);
  }
  return b.bottom;
}

int TListPrinter::PrintEntry(TPersonDetail& person, const std::string& heading, const TCanvasRect& rect) {
  BeginEntry(rect, 0);
  const int y = renderer_->PrintPerson(person, heading, *this, area_, AttributeList());
  return CloseEntry(y);
}

void TListPrinter::NewPage(TPrintArea& area) {
  ICanvas& c = Canvas();
  const TCanvasFont keep = c.Font();
  // The part of the frame on the page being left: up the left side from the page bottom, across
  // the top, down the right side, with no bottom line.
  if (entryInProgress_ && drawBox_ && !printer_->ToTextFile()) {
    const TCanvasRect& b = area.box;
    c.SetPen(TCanvasPen{});
    c.Polyline({{b.left, page_.bottom}, {b.left, b.top}, {b.right, b.top}, {b.right, page_.bottom}});
  }
  // A text file has no pages; the break is a line break only.
  if (printer_->ToTextFile()) {
    if (area.textFile) area.textFile->WriteLineBreak();
  } else {
    StartPage(titleText_);
    area.canvas = &Canvas();
  }
  // A line that had moved past the indent starts again at area.left.
  if (area.x > area.left) area.x = area.left;
  area.y = page_.top + (drawBox_ ? marginY_ : 0);
  area.bottom = page_.bottom - (drawBox_ ? marginY_ : 0);
  area.box.top = page_.top;
  area.box.bottom = page_.bottom;
  // Tells CloseEntry whether the frame must stay open at the top.
  area.continued = entryInProgress_;
  c.SetFont(keep);
}

// Reads printer_ directly, so it is only valid during Run.
bool TListPrinter::FontBold() const { return printer_->Canvas().Font().bold; }

void TListPrinter::SetFontBold(bool bold) {
  TCanvasFont f = Canvas().Font();
  f.bold = bold;
  Canvas().SetFont(f);
}
