// The bounds every output of an ancestor graphic keeps, whatever a chart
// file says: no picture or PDF of an empty or negative drawing area, and
// no drawing area far beyond what the chart's own objects need.
#pragma once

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
