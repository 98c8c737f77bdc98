#include "html/HtmlAlbumPage.h"

#include "core/Media.h"
#include "db/Person.h"
#include "html/HtmlEscape.h"
#include "html/HtmlFrame.h"
#include "html/HtmlPersonSheet.h"
#include "html/PhotoCopier.h"

int WriteAlbumPage(THtmlPage& page, const THtmlSettings& settings, const THtmlKeyedPersons& persons,
                   const THtmlMediaMap& media, THtmlPhotoCopier& photos, const THtmlPersonLinks& links,
                   const std::string& startPage) {
  page << "<h1 class=\"verzeichnistitle\">" << HtmlText("Fotoalbum " + settings.titel) << "</h1>\n";
  NavigationLinks(page, startPage);
  THtmlPage rows;
  int shown = 0, cells = 0;
  const int columns = settings.fotoSpalten;
  const std::string width = std::to_string(settings.fotoBreite);
  for (const auto& [key, person] : persons) {
    const auto it = media.find(person->Id);
    if (it == media.end()) continue;
    for (const TMedia* m : it->second) {
      if (!IsImageFile(m->File)) continue;
      const std::string path = photos.Place(m->fullPath());
      if (cells % columns == 0) rows << "<tr class=\"fotoalbum\">\n";
      rows << "<td class=\"fotoalbum\"><figure class=\"fotocell\" style=\"width:" << width << "px\">";
      // A picture not found keeps its place, named as on the sheet.
      if (path.empty()) rows << MissingMediaName(*m);
      else
        rows << "<a href=\"" << UrlPath(path) << "\"><img src=\"" << UrlPath(path) << "\" alt=\"" << HtmlAttr(m->Title)
             << "\" style=\"width:" << width << "px\"></a>";
      rows << "<figcaption>" << HtmlSpan("mediatitel", HtmlText(m->Title)) << "<br>" << links.PersonRef(*person, true)
           << "</figcaption></figure></td>\n";
      if (!path.empty()) ++shown;
      if (++cells % columns == 0) rows << "</tr>\n";
    }
  }
  if (cells % columns != 0) rows << "</tr>\n";
  if (cells > 0)
    page << "<div class=\"table-scroll\"><table class=\"fotoalbum\">\n" << rows.Text() << "</table></div>\n";
  else page.Line("<p class=\"center\">Keine Fotos vorhanden.</p>");
  NavigationLinks(page, startPage);
  return shown;
}
