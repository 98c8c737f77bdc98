/*
 * Builds the photo album by walking the keyed persons and taking each one's image media. It adds
 * table cells to a paged page one finished row at a time, so a page only breaks between rows.
 * AlbumRowsPerPage gives the row limit the paged page is made with. WriteAlbumPage fills the top,
 * the rows and the bottom, and counts the pictures found.
 */
#include "html/HtmlAlbumPage.h"

#include <algorithm>

#include "core/Media.h"
#include "db/Person.h"
#include "html/HtmlEscape.h"
#include "html/HtmlFrame.h"
#include "html/PhotoCopier.h"
#include "html/PictureLink.h"

// With 3 columns a page holds 100 / 3 = 33 rows; zero or negative columns count as one column, and
// more than 100 columns still give one row.
std::size_t AlbumRowsPerPage(int columns) {
  return static_cast<std::size_t>(std::max(1, kAlbumPictures / std::max(1, columns)));
}

int WriteAlbumPage(THtmlPagedPage& paged, const THtmlSettings& settings, const THtmlKeyedPersons& persons,
                   const THtmlMediaMap& media, THtmlPhotoCopier& photos, const THtmlPersonLinks& links,
                   const std::string& startPage, const THtmlCaptionRecord& record) {
  THtmlPage& top = paged.Top();
  top << "<h1 class=\"verzeichnistitle\">" << HtmlText("Fotoalbum " + settings.titel) << "</h1>\n";
  NavigationLinks(top, startPage);
  paged.Container("<div class=\"table-scroll\"><table class=\"fotoalbum\">\n", "</table></div>\n");
  int shown = 0, cells = 0;
  const int columns = std::max(1, settings.fotoSpalten);
  const std::string width = std::to_string(settings.fotoBreite);
  std::string row;
  for (const auto& [key, listed] : persons) {
    const auto it = media.find(listed->Id);
    if (it == media.end()) continue;
    // The caption record is fetched once per person and used only inside that person's loop,
    // before the next call can replace it.
    const TPerson* person = record ? &record(*listed) : listed;
    for (const TMedia* m : it->second) {
      if (!IsImageFile(m->File)) continue;
      if (cells % columns == 0) row = "<tr class=\"fotoalbum\">\n";
      row += "<td class=\"fotoalbum\"><figure class=\"fotocell\" style=\"width:" + width + "px\">";
      // A picture not found keeps its place, named as on the sheet.
      bool picture = false;
      row += PictureLink(photos, *m, "style=\"width:" + width + "px\"", &picture);
      row += "<figcaption>" + HtmlSpan("mediatitel", HtmlText(m->Title)) + "<br>" + links.PersonRef(*person, true) +
             "</figcaption></figure></td>\n";
      if (picture) ++shown;
      // Only a full row becomes a unit; a last partial row is closed after the loop.
      if (++cells % columns == 0) paged.Unit(row + "</tr>\n");
    }
  }
  if (cells % columns != 0) paged.Unit(row + "</tr>\n");
  // With no image at all, the table wrapper is emptied and a notice stands in the top part
  // instead.
  if (cells == 0) {
    paged.Container("", "");
    top.Line("<p class=\"center\">Keine Fotos vorhanden.</p>");
  }
  NavigationLinks(paged.Bottom(), startPage);
  return shown;
}
