// The page printer of one print job: it draws the page frame (the title in
// the header, the date and "Seite N" in the footer, a rule under the one and
// above the other), hands out the printable area between them, and in its
// text-file mode measures like the page but writes the job's text into a
// file instead (the lists mirror their fragments into TextFile()). Copies,
// collation and the page range travel with the settings to whoever prints
// the finished pages.
#pragma once

#include <memory>
#include <string>

#include "print/Canvas.h"

class IPageSurface;
class IPrintTextFile;
class TTextCanvas;

struct TPrintJobSettings {
  std::string title;
  int copies = 1;
  bool collate = true;
  int fromPage = 0;  // 0: no limit
  int toPage = 0;
  double marginLeftMm = 10, marginTopMm = 20, marginRightMm = 10, marginBottomMm = 20;
  TCanvasFont headerFont;
  TCanvasFont footerFont;
  std::string dateText;  // the footer's date, in the long form of the user's locale
  // The calendar's pages have neither rules nor footer text; index cards
  // show the date without a page number.
  bool rules = true;
  bool footerText = true;
  bool pageNumber = true;
};

class TPagePrinter {
 public:
  // Pages onto a surface.
  explicit TPagePrinter(IPageSurface& surface);
  // Text-file mode: the page of an A4 sheet measured in Courier cells.
  explicit TPagePrinter(IPrintTextFile& textFile);
  ~TPagePrinter();
  TPagePrinter(const TPagePrinter&) = delete;
  TPagePrinter& operator=(const TPagePrinter&) = delete;

  void SetSettings(const TPrintJobSettings& settings) { settings_ = settings; }
  const TPrintJobSettings& Settings() const { return settings_; }
  // The title of the pages started from now on.
  void SetTitle(const std::string& title) { settings_.title = title; }

  // The first NewPage starts page 1; EndDoc finishes the document.
  void BeginDoc();
  void NewPage();
  void EndDoc();

  int PageNumber() const { return page_; }
  ICanvas& Canvas();
  // The body of the current page: inside the margins, below the header's
  // rule and above the footer's.
  TCanvasRect PrintableArea();
  bool ToTextFile() const { return textFile_ != nullptr; }
  IPrintTextFile* TextFile() { return textFile_; }

  // The distance of the header's and footer's rules from their text.
  static constexpr double kRuleGapMm = 1.5875;

 private:
  void DrawFrame();
  TCanvasRect PageRect();
  int HeaderHeight();
  int FooterHeight();

  IPageSurface* surface_ = nullptr;
  IPrintTextFile* textFile_ = nullptr;
  std::unique_ptr<TTextCanvas> textCanvas_;
  TPrintJobSettings settings_;
  int page_ = 0;
  bool begun_ = false;
};
