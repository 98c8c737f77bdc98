#include "html/PictureLink.h"

#include "core/Paths.h"
#include "core/Media.h"
#include "db/Person.h"
#include "html/HtmlEscape.h"
#include "html/HtmlFrame.h"
#include "html/PhotoCopier.h"

std::string MissingMediaName(const TMedia& m) {
  return HtmlSpan("filename", HtmlText(ExtractFileName(MediaFullPath(m.File))));
}

std::string PictureLink(THtmlPhotoCopier& photos, const TMedia& m, const std::string& sizeAttributes,
                        bool* shown) {
  if (shown) *shown = false;
  const std::string original = photos.Place(m.fullPath());
  if (original.empty()) return MissingMediaName(m);
  std::string source = original;
  if (photos.MakesThumbnails()) {
    source = photos.Thumbnail(m.fullPath());
    if (source.empty()) return "<a href=\"" + UrlPath(original) + "\">" + MissingMediaName(m) + "</a>";
  }
  if (shown) *shown = true;
  return "<a href=\"" + UrlPath(original) + "\"><img src=\"" + UrlPath(source) + "\" alt=\"" + HtmlAttr(m.Title) +
         "\" " + sizeAttributes + "></a>";
}
