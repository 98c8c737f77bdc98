// The photo album: every picture of the listed persons, in rows of the
// chosen number of columns, each with its title and the person linked,
// on pages of at most kAlbumPictures pictures (whole rows) with previous
// and next links. Pictures are placed through the run's photo copier,
// whatever the sheets do.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "html/HtmlPersonLinks.h"
#include "html/HtmlSheetIndexes.h"
#include "html/PagedPage.h"

class TMedia;
class THtmlPhotoCopier;

using THtmlMediaMap = std::map<int, std::vector<const TMedia*>>;

inline constexpr int kAlbumPictures = 100;

// The rows of columns pictures one album page holds.
std::size_t AlbumRowsPerPage(int columns);
// The record a caption names a listed person by (the lists may hold only
// its plain fields); valid until the next call.
using THtmlCaptionRecord = std::function<const TPerson&(const TPerson& listed)>;
// Fills the album (made with AlbumRowsPerPage as its unit limit). Gives the
// number of pictures shown; a picture not found has a cell naming its file
// and is not counted. record: empty, the listed record itself.
int WriteAlbumPage(THtmlPagedPage& page, const THtmlSettings& settings, const THtmlKeyedPersons& persons,
                   const THtmlMediaMap& media, THtmlPhotoCopier& photos, const THtmlPersonLinks& links,
                   const std::string& startPage, const THtmlCaptionRecord& record = {});
