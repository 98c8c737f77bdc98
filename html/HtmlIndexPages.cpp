/*
 * Fills a THtmlPagedPage with index pages. Each writer puts its heading and navigation on the Top
 * part and hands the body over as units: a string, the anchors it defines, and a head to repeat
 * when it opens a later part. Only after all units does it write the links to initials or decades
 * on the Index part, asking paged.FileOf for the part that took each anchor, and then the
 * navigation on Bottom. Writers taking a THtmlIndex sort it with SortByInitial before reading
 * keys.
 */
#include "html/HtmlIndexPages.h"

#include <algorithm>
#include <functional>

#include "core/DateFormat.h"
#include "core/TextCase.h"
#include "core/TextHelpers.h"
#include "core/Utf8.h"
#include "html/HtmlEscape.h"
#include "html/HtmlFrame.h"

namespace {

// Returns the bytes from 0 up to where utf8::Next leaves end. An empty key skips the call and
// yields an empty string.
std::string Initial(const std::string& key) {
  std::size_t end = 0;
  if (!key.empty()) utf8::Next(key, end);
  return key.substr(0, end);
}

void Heading(THtmlPage& page, const std::string& heading, const std::string& titel, int count,
             const std::string& countText, const std::string& startPage) {
  page << "<h1 class=\"verzeichnistitle\">" << HtmlText(heading + titel) << "</h1>\n";
  // The count is written as a number before countText, e.g. 12 and " verschiedene Vornamen
  // gefunden." give "12 verschiedene Vornamen gefunden."
  page << "<p class=\"center\">" << count << HtmlText(countText) << "</p>\n";
  NavigationLinks(page, startPage);
}

// The initials of a regrouped index, each linking to the first key it
// starts, on the part of the page that holds it.
void KeyInitials(THtmlPagedPage& paged, const THtmlIndex& index) {
  THtmlPage& page = paged.Index();
  page.Line("<div class=\"verzeichnisindex\">");
  std::string last;
  for (int i = 0; i < index.Count(); ++i) {
    const std::string initial = Initial(index.Key(i));
    // Only the first key of each initial, as compared by AnsiCompareText, gets a link. That link
    // targets the key's own anchor, not an anchor of the initial.
    if (i > 0 && AnsiCompareText(initial, last) == 0) continue;
    last = initial;
    const std::string anchor = AnchorName(index.Key(i));
    page << "<a href=\"" << UrlPath(paged.FileOf(anchor)) << "#" << anchor << "\">" << HtmlText(AnsiUpperCase(initial))
         << "</a>\n";
  }
  page.Line("</div>");
}

// The persons of one key as units: the first opens with head, each piece of
// at most the page's piece size goes between open and close, and a piece
// that opens a part carries continued before it.
void KeyPieces(THtmlPagedPage& paged, const std::string& anchor, const std::string& head, const std::string& continued,
               const std::string& open, const std::string& close, const THtmlIndex::TInnerList& persons,
               const std::function<void(std::string&, const TPerson&)>& line) {
  // A piece is closed only after a line pushes it past PieceBytes and more persons follow, so no
  // piece is left empty. E.g. with PieceBytes 1000, a short head and ten lines of 300 bytes, the
  // unit passes 1000 after the fourth and the eighth line, giving pieces of 4, 4 and 2.
  std::string unit = head + open;
  bool first = true;
  auto emit = [&] {
    unit += close;
    // Only the first piece carries the anchor and no continuation head; later pieces carry
    // continued and no anchor, so the id is defined once.
    paged.Unit(std::move(unit), first ? std::vector<std::string>{anchor} : std::vector<std::string>{},
               first ? std::string() : continued);
    first = false;
    // The moved-from string must be reassigned before the next line is appended.
    unit = open;
  };
  for (int j = 0; j < persons.Count(); ++j) {
    line(unit, *persons.Person(j));
    if (unit.size() > paged.PieceBytes() && j + 1 < persons.Count()) emit();
  }
  // This final emit runs even for a key with no persons, so its head and anchor are still written.
  emit();
}

// Splits at each sep and trims every level, e.g. "Archiv / Band 3" with "/" gives "Archiv" and
// "Band 3". A key without sep is one level, so the result is never empty.
std::vector<std::string> Levels(const std::string& key, const std::string& sep) {
  std::vector<std::string> levels;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = key.find(sep, start);
    levels.push_back(
        TrimBlanksAndControls(key.substr(start, end == std::string::npos ? std::string::npos : end - start)));
    if (end == std::string::npos) break;
    start = end + sep.size();
  }
  return levels;
}

}  // namespace

void WriteDirectoryPage(THtmlPagedPage& paged, const THtmlIndexPageText& text, const std::string& titel,
                        THtmlIndex& index, const THtmlListFile& listFile, const std::string& startPage,
                        const THtmlKeyPage& keyPage) {
  Heading(paged.Top(), text.heading, titel, index.Count(), text.countText, startPage);
  index.SortByInitial();
  if (index.Count() > 0)
    paged.Container("<div class=\"table-scroll\"><table class=\"verzeichnis\">\n", "</table></div>\n");
  // An initial's row is one unit; one of very many keys goes on in rows of
  // its own, so that no unit takes a part over its limit.
  const std::size_t rowBytes = std::max<std::size_t>(paged.Budget() / 4, 1);
  // With a budget of 100000, a row is cut once it holds more than 25000 bytes. The check runs
  // before the next key is added, so a row can exceed that by one key.
  std::string row, initialAnchor;
  auto flush = [&] {
    if (row.empty()) return;
    // Only the first row of an initial carries its anchor; continuation rows start with an empty
    // first cell and define none.
    paged.Unit(row + "</td></tr>\n",
               initialAnchor.empty() ? std::vector<std::string>{} : std::vector<std::string>{initialAnchor});
    row.clear();
    initialAnchor.clear();
  };
  std::vector<std::string> initials;
  for (int i = 0; i < index.Count(); ++i) {
    const std::string& key = index.Key(i);
    const std::string initial = Initial(key);
    // A new initial starts at the first key, or where its initial differs by AnsiCompareText from
    // the previous key's initial.
    if (i == 0 || AnsiCompareText(initial, Initial(index.Key(i - 1))) != 0) {
      flush();
      initials.push_back(initial);
      initialAnchor = AnchorName(initial);
      row = "<tr><td><h3 class=\"verzeichnisitem\" id=\"" + initialAnchor + "\">" + HtmlText(initial) +
            "</h3></td><td>\n";
    } else if (row.size() > rowBytes) {
      flush();
      row = "<tr><td></td><td>\n";
    }
    // E.g. a key with 3 persons shows " (3)".
    std::string count = " (" + std::to_string(index.Persons(i).Count()) + ")";
    if (keyPage) {
      const std::string own = keyPage(key);
      if (!own.empty()) count += " <a class=\"eigeneseite\" href=\"" + UrlPath(own) + "\">Angaben</a>";
    }
    if (!listFile) row += "<span class=\"schluessel\">" + HtmlText(key) + count + "</span>\n";
    else
      row += "<span class=\"schluessel\"><a href=\"" + UrlPath(listFile(AnchorName(key))) + "#" + AnchorName(key) +
             "\">" + HtmlText(key) + "</a>" + count + "</span>\n";
  }
  flush();
  THtmlPage& ix = paged.Index();
  ix.Line("<div class=\"verzeichnisindex\">");
  for (const std::string& initial : initials)
    ix << "<a href=\"" << UrlPath(paged.FileOf(AnchorName(initial))) << "#" << AnchorName(initial) << "\">"
       << HtmlText(initial) << "</a>\n";
  ix.Line("</div>");
  SeparatorLine(ix);
  NavigationLinks(paged.Bottom(), startPage);
}

void WriteKeyListPage(THtmlPagedPage& paged, const THtmlIndexPageText& text, const std::string& titel,
                      THtmlIndex& index, const THtmlPersonLinks& links, const std::string& startPage) {
  Heading(paged.Top(), text.heading, titel, index.Count(), text.countText, startPage);
  index.SortByInitial();
  for (int i = 0; i < index.Count(); ++i) {
    const std::string anchor = AnchorName(index.Key(i));
    // The head defines the key's anchor; the continuation head repeats the key with "
    // (Fortsetzung)" but has no id.
    KeyPieces(paged, anchor, "<h3 class=\"listenitem\" id=\"" + anchor + "\">" + HtmlText(index.Key(i)) + "</h3>\n",
              "<h3 class=\"listenitem\">" + HtmlText(index.Key(i) + " (Fortsetzung)") + "</h3>\n",
              "<div class=\"personen\">\n", "</div>\n", index.Persons(i), [&](std::string& out, const TPerson& p) {
                out += links.PersonListRef(p);
                out += "<br>\n";
              });
  }
  KeyInitials(paged, index);
  SeparatorLine(paged.Index());
  NavigationLinks(paged.Bottom(), startPage);
}

void WriteSourceListPage(THtmlPagedPage& paged, const std::string& titel, THtmlIndex& index,
                         const std::string& levelSeparator, const THtmlPersonLinks& links,
                         const std::string& startPage) {
  Heading(paged.Top(), "Personenliste sortiert nach Quelle ", titel, index.Count(), " verschiedene Quellen gefunden.",
          startPage);
  // Without keys, only the heading and its navigation are written.
  if (index.Count() == 0) return;
  index.SortByInitial();
  // The table has at least 10 columns, or more when some key has more levels.
  std::size_t width = 10;
  for (int i = 0; i < index.Count(); ++i) width = std::max(width, Levels(index.Key(i), levelSeparator).size());
  paged.Container("<div class=\"table-scroll\"><table class=\"verzeichnis\">\n", "</table></div>\n");
  std::vector<std::string> previous;
  for (int i = 0; i < index.Count(); ++i) {
    const std::vector<std::string> levels = Levels(index.Key(i), levelSeparator);
    std::size_t common = 0;
    // common counts the leading levels that equal the previous key's by AnsiCompareText. E.g. with
    // width 10, after A/B/C the key A/B/D gets common 2: one empty cell, one listenitemLast cell,
    // then D spanning 10 - 3 + 1 = 8 columns, 10 in all.
    while (common < levels.size() && common < previous.size() && AnsiCompareText(levels[common], previous[common]) == 0)
      ++common;
    // A key equal to the one before in all its levels still shows its last.
    if (common == levels.size()) --common;
    const std::string anchor = AnchorName(index.Key(i));
    std::string unit = "<tr id=\"" + anchor + "\">";
    for (std::size_t j = 1; j <= common; ++j)
      unit += (j < common ? "<td class=\"listenitem\"></td>" : "<td class=\"listenitemLast\">&nbsp;</td>");
    for (std::size_t j = common + 1; j <= levels.size(); ++j) {
      if (j < levels.size())
        unit += "<td class=\"listenitem\"><h3 class=\"listenitem\">" + HtmlText(levels[j - 1]) + "</h3></td>";
      else
        unit += "<td class=\"listenitem\" colspan=\"" + std::to_string(width - levels.size() + 1) +
                "\"><h3 class=\"listenitem\">" + HtmlText(levels[j - 1]) + "</h3></td>";
    }
    unit += "</tr>\n";
    const std::string cell = "<tr><td colspan=\"" + std::to_string(width) + "\" class=\"verzeichnisEntry\">";
    const std::string continued = "<tr><td class=\"listenitem\" colspan=\"" + std::to_string(width) +
                                  "\"><h3 class=\"listenitem\">" + HtmlText(index.Key(i) + " (Fortsetzung)") +
                                  "</h3></td></tr>\n";
    // open and close are empty because each person is a table row of its own; the key's row opens
    // the first piece.
    KeyPieces(paged, anchor, unit, continued, "", "", index.Persons(i), [&](std::string& out, const TPerson& p) {
      out += cell;
      out += links.PersonListRef(p);
      out += "</td></tr>\n";
    });
    previous = levels;
  }
  KeyInitials(paged, index);
  NavigationLinks(paged.Bottom(), startPage);
}

void WriteDateListPage(THtmlPagedPage& paged, const std::string& heading, const std::string& titel,
                       const THtmlKeyedPersons& list, const THtmlPersonLinks& links, const std::string& startPage) {
  THtmlPage& top = paged.Top();
  top << "<h1 class=\"verzeichnistitle\">" << HtmlText(heading + titel) << "</h1>\n";
  if (list.empty()) {
    NavigationLinks(top, startPage);
    return;
  }
  top << "<p class=\"center\">" << HtmlText(FormatDate(list.front().first)) << " bis "
      << HtmlText(FormatDate(list.back().first)) << "</p>\n";
  NavigationLinks(top, startPage);
  // A decade starts where the first three digits change; "000" (no year) has none.
  auto newDecade = [&](std::size_t i) {
    // E.g. for keys beginning 1869 and then 1873, "186" changes to "187", so a decade row titled
    // and anchored 1873 starts before the second entry.
    const std::string decade = list[i].first.substr(0, 3);
    return decade != "000" && (i == 0 || list[i - 1].first.substr(0, 3) != decade);
  };
  paged.Container("<table class=\"datumsliste\">\n", "</table>\n");
  for (std::size_t i = 0; i < list.size(); ++i) {
    std::string unit;
    std::vector<std::string> anchors;
    // The decade row shares the unit of its first date, so the anchor and that date land on the
    // same part.
    if (newDecade(i)) {
      const std::string year = list[i].first.substr(0, 4);
      anchors.push_back(AnchorName(year));
      unit +=
          "<tr><td class=\"dekade\" colspan=\"2\" id=\"" + AnchorName(year) + "\">" + HtmlText(year) + "</td></tr>\n";
    }
    unit += "<tr><td class=\"datum\">";
    AppendHtmlText(unit, FormatDate(list[i].first));
    unit += "</td><td>";
    unit += links.PersonListRef(*list[i].second);
    unit += "</td></tr>\n";
    paged.Unit(std::move(unit), anchors);
  }
  THtmlPage& ix = paged.Index();
  ix.Line("<div class=\"verzeichnisindex\">");
  // The same newDecade test picks the same entries, so each link names an id written above.
  for (std::size_t i = 0; i < list.size(); ++i)
    if (newDecade(i)) {
      const std::string year = list[i].first.substr(0, 4);
      ix << "<a href=\"" << UrlPath(paged.FileOf(AnchorName(year))) << "#" << AnchorName(year) << "\">"
         << HtmlText(year) << "</a>\n";
    }
  ix.Line("</div>");
  SeparatorLine(ix);
  NavigationLinks(paged.Bottom(), startPage);
}
