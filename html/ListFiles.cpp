/*
 * Maps each THtmlList value to its person list file name, recognises those names, and writes a
 * link table of two columns.
 */
#include "html/ListFiles.h"

#include "html/HtmlEscape.h"
#include "html/HtmlPage.h"

namespace {
// The array is indexed by THtmlList, so its order must match the enum from hlFirstName through
// hlSource.
const char* const kNames[] = {"personenlisteNachVorname", "personenlisteNachName",   "personenlisteNachOrt",
                              "personenlisteNachBuergerort", "personenlisteNachBeruf", "personenlisteNachGeburt",
                              "personenlisteNachTod",     "personenlisteNachQuelle"};
}

std::string ListFileName(THtmlList list, const std::string& ext) { return std::string(kNames[list]) + "." + ext; }

bool IsListFileName(const std::string& name, const std::string& ext) {
  // Rebuilds each name and compares whole strings: with "html", "personenlisteNachOrt.html"
  // matches but "personenlisteNachOrt-2.html" does not.
  for (int l = hlFirstName; l <= hlSource; ++l)
    if (name == ListFileName(static_cast<THtmlList>(l), ext)) return true;
  return false;
}

void WriteLinkTable(THtmlPage& page, const std::vector<std::pair<std::string, std::string>>& links) {
  page.Line("<table class=\"indexlinks\">");
  // Steps two links at a time, so with five links the last row holds a single cell.
  for (std::size_t i = 0; i < links.size(); i += 2) {
    page << "<tr>";
    for (std::size_t j = i; j < i + 2 && j < links.size(); ++j)
      page << "<td><a href=\"" << UrlPath(links[j].first) << "\">" << HtmlText(links[j].second) << "</a></td>";
    page.Line("</tr>");
  }
  page.Line("</table>");
}
