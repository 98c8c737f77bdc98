/*
 * Writes the body of the start page. It writes the escaped title, then a start person section when
 * both the person and its target are given, then two link sections, directories and person lists.
 * Each section is built only from the page kinds marked written. Link texts are fixed markup and
 * are not escaped, while file names go through UrlPath.
 */
#include "html/HtmlStartPage.h"

#include <utility>
#include <vector>

#include "db/Person.h"
#include "html/HtmlEscape.h"
#include "html/HtmlFrame.h"

namespace {

// The links are collected first, so a section whose kinds were all unwritten also leaves out its
// separator and heading. Links keep the order given in items, not the enum's order.
void LinkSection(THtmlPage& page, const char* heading, const std::vector<std::pair<THtmlSheetPage, const char*>>& items,
                 const std::array<bool, kSheetPageCount>& written, const std::string& ext) {
  std::vector<std::pair<std::string, const char*>> links;
  for (const auto& [kind, text] : items)
    if (written[kind]) links.emplace_back(SheetPageFile(kind, ext), text);
  if (links.empty()) return;
  SeparatorLine(page);
  page << "<h3 class=\"indexsection\">" << heading << "</h3>\n";
  page.Line("<ul class=\"indexlinks\">");
  for (const auto& [file, text] : links) page << "<li><a href=\"" << UrlPath(file) << "\">" << text << "</a></li>\n";
  page.Line("</ul>");
}

}  // namespace

void WriteStartPageBody(THtmlPage& page, const std::string& titel, const TPerson* startPerson,
                        const std::string& startTarget, const std::array<bool, kSheetPageCount>& written,
                        const std::string& ext) {
  page << "<h1 class=\"indextitle\">" << HtmlText(titel) << "</h1>\n";
  // Both are needed, because a start person without a sheet has no target to link to.
  if (startPerson && !startTarget.empty()) {
    SeparatorLine(page);
    page.Line("<h3 class=\"indexsection\">Startperson</h3>");
    page << "<p class=\"center\"><a href=\"" << UrlPath(startTarget) << "\">" << HtmlText(startPerson->listText())
         << "</a></p>\n";
  }
  LinkSection(page, "Verzeichnisse",
              {{hpFirstNames, "Vornamenverzeichnis"},
               {hpLastNames, "Familiennamenverzeichnis"},
               {hpPlaces, "Ortsnamenverzeichnis"},
               {hpBuergerorte, "Bürgerortsverzeichnis"},
               {hpOccupations, "Berufsverzeichnis"},
               {hpSources, "Quellenverzeichnis"}},
              written, ext);
  // The photo album is listed among the person lists, although its enum value lies among the
  // directories.
  LinkSection(page, "Personenlisten",
              {{hpListFirstName, "Personen nach Vornamen sortiert"},
               {hpListLastName, "Personen nach Familienamen sortiert"},
               {hpListPlace, "Personen nach Ortsnamen sortiert"},
               {hpListBuergerort, "Personen nach Bürgerort sortiert"},
               {hpListOccupation, "Personen nach Beruf sortiert"},
               {hpListBirth, "Personen nach Geburt bzw. Taufe sortiert"},
               {hpListDeath, "Personen nach Tod bzw. Bestattung sortiert"},
               {hpListSource, "Personen nach Quelle sortiert"},
               {hpAlbum, "Fotoalbum"}},
              written, ext);
}
