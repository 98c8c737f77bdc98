// The photo album: every picture of the listed persons, in rows of the
// chosen number of columns, each with its title and the person linked.
// Pictures are placed through the run's photo copier, whatever the sheets
// do; a picture whose file is missing is left out.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "html/HtmlPage.h"
#include "html/HtmlPersonLinks.h"
#include "html/HtmlSheetIndexes.h"

class TMedia;
class THtmlPhotoCopier;

using THtmlMediaMap = std::map<int, std::vector<const TMedia*>>;

// Gives the number of pictures shown; a picture not found has a cell naming
// its file and is not counted.
int WriteAlbumPage(THtmlPage& page, const THtmlSettings& settings, const THtmlKeyedPersons& persons,
                   const THtmlMediaMap& media, THtmlPhotoCopier& photos, const THtmlPersonLinks& links,
                   const std::string& startPage);
