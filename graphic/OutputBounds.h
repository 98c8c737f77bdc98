// The bounds every output of an ancestor graphic keeps, whatever a chart
// file says: no picture or PDF of an empty or negative drawing area, no
// drawing area far beyond what the chart's own objects need, and no PNG
// picture larger than can be held (it is made smaller and says so), no PDF
// of more than a thousand pages, and no print job of more than ten thousand
// without being asked.
#pragma once

#include <string>

class TGraphicDoc;

// A drawing area may be this many times as wide (high) as its objects reach,
inline constexpr long long kAreaPerObjects = 100;
// but always this large, so an empty chart or one of a few boxes can still
// be given room,
inline constexpr int kFreeAreaSide = 10000;
// and never larger than 4,000,000 units (a kilometre printed at 100 %)
// unless the objects themselves reach further.
inline constexpr int kMaxAreaSide = 4000000;

// Throws EOrvelin with the German message when width or height is not
// positive: such an area has nothing to show, and a file of it would only
// look like a success.
void CheckDrawingArea(int width, int height);

// How far right and down the boxes and user objects reach from the origin
// (0 when none reaches past it).
void ObjectReach(const TGraphicDoc& doc, long long& right, long long& bottom);
// The largest side of a drawing area whose objects reach that far.
int AreaSideLimit(long long reach);

// A PNG picture is at most this many pixels a side and in all: 2^26 pixels
// of four bytes are the 256 MB Qt allows an image by default.
inline constexpr int kMaxPictureSide = 16384;
inline constexpr long long kMaxPicturePixels = 1LL << 26;

// The pixels a picture of a width x height drawing area gets: one a unit
// when that fits, else the area scaled down to fit, never below 1 x 1.
struct TPictureFit {
  int width = 1, height = 1;
  double scale = 1;  // pixels per drawing unit
  bool reduced = false;
};
TPictureFit FitPicture(int width, int height);
// The line that says a picture was made smaller (empty when it was not).
std::string PictureReducedNote(const TPictureFit& fit, int width, int height);

// A PDF of more pages is refused; a print job of more is asked about, and
// one of more than kMaxPrintPages refused (the preview holds every page).
inline constexpr long long kMaxPdfPages = 1000;
inline constexpr long long kMaxPrintPages = 10000;
std::string PdfTooManyPagesMessage(long long pages);
std::string PrintPagesQuestion(long long pages);
std::string PrintTooManyPagesMessage(long long pages);
