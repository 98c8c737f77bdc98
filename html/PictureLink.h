// A picture as every page shows it: the thumbnail, linked to the original;
// without thumbnails the original itself. A picture whose file is missing
// is named by its file; one that cannot be read as a picture is named so
// too, linked to its file.
#pragma once

#include <string>

class TMedia;
class THtmlPhotoCopier;

// A media file that is not found, as every page names it: its file name.
std::string MissingMediaName(const TMedia& m);
// The markup of the picture m; sizeAttributes go into the img element as
// they stand (e.g. "style=\"height:150px\""), so the page keeps the size
// the options give. shown, when given, tells whether a picture is shown.
std::string PictureLink(THtmlPhotoCopier& photos, const TMedia& m, const std::string& sizeAttributes,
                        bool* shown = nullptr);
