// The frame every generated page shares: the HTML5 head (doctype, declared
// character set, viewport line for phones, title, description and keywords,
// the style sheet link), the foot with the author's notice and the date,
// the navigation links, the separator line and the spacer row. Texts passed
// in are plain texts and escaped here; markup arguments say so by name.
#pragma once

#include <string>
#include <string_view>

#include "html/HtmlPage.h"

// What the foot of every page shows besides the fixed notice.
struct THtmlFooter {
  std::string homePageUrl;   // empty: no home page link
  std::string homePageText;  // the link's text
  std::string author;        // "first name last name" of the user
  std::string place;         // the user's place
  std::string date;          // the day of the run, "dd.mm.yyyy"
};

inline constexpr const char* kStyleSheetName = "orvelin.css";

// The head up to and including "<body>". titleMarkup may hold "<br>", which
// becomes a blank in the title; any other text in it is plain and escaped.
// extraHeadMarkup is written as it stands (empty for none). base: the
// folder the page's relative links start from (a path from the page), for a
// page in a folder below the output folder; empty for the page's own.
void WritePageHead(THtmlPage& page, std::string_view title, std::string_view extraHeadMarkup = {},
                   std::string_view base = {});
// The foot from the separator line to "</html>".
void WritePageFoot(THtmlPage& page, const THtmlFooter& footer);
// The menu of the current run (Startseite, Familiennamen, Orte, Daten,
// Fotoalbum, Familienbuch as written), or without one "Zurück" and
// "Startseite" (a link to startPage, a file name).
void NavigationLinks(THtmlPage& page, std::string_view startPage);
void SeparatorLine(THtmlPage& page);
void SpacerRow(THtmlPage& page, int columns);

// "<span class=...>" around markup, or empty for empty markup.
std::string HtmlSpan(std::string_view cssClass, std::string_view markup);
// Today as the foot shows it, from the program's clock.
std::string FooterDate();
