/*
 * Writes a heading and an unordered list of links. The heading and every text are escaped and
 * every file goes through UrlPath; an empty list writes nothing at all.
 */
#include "html/LinkList.h"

#include "html/HtmlEscape.h"
#include "html/HtmlPage.h"

void WriteLinkList(THtmlPage& page, const std::string& heading,
                   const std::vector<std::pair<std::string, std::string>>& links) {
  if (links.empty()) return;
  page << "<h3 class=\"indexsection\">" << HtmlText(heading) << "</h3>\n";
  page.Line("<ul class=\"indexlinks\">");
  for (const auto& [file, text] : links)
    page << "<li><a href=\"" << UrlPath(file) << "\">" << HtmlText(text) << "</a></li>\n";
  page.Line("</ul>");
}
