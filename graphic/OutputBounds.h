// The bounds every output of an ancestor graphic keeps, whatever a chart
// file says: no picture or PDF of an empty or negative drawing area.
#pragma once

// Throws EOrvelin with the German message when width or height is not
// positive: such an area has nothing to show, and a file of it would only
// look like a success.
void CheckDrawingArea(int width, int height);
