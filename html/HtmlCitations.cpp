/*
 * Collects the citations a person sheet shows and numbers them in sheet order. It turns them into
 * superscript marks beside the facts and into rows of a numbered list; marks and rows share the
 * same anchor id. Source pages go through a paged page: the citer rows are added as units first,
 * and the frame with the source's details is written after the last of them. The list rows link to
 * the names SourcePageFile gives.
 */
#include "html/HtmlCitations.h"

#include "db/AhnenDB.h"
#include "db/Citations.h"
#include "db/LifeEvents.h"
#include "db/Person.h"
#include "db/SourceRegister.h"
#include "html/HtmlEscape.h"
#include "html/HtmlFrame.h"

std::string CitationAnchor(int number) { return "zitat" + std::to_string(number); }

std::vector<THtmlCitation> SheetCitations(TAhnenDB& db, TPersonDetail& p, const THtmlSettings& settings,
                                          const std::vector<const TEheRec*>& marriages) {
  std::vector<THtmlCitation> out;
  // Each citation read gets the next number, out.size() + 1 before the push, so numbers run 1, 2,
  // 3 without gaps across all owners.
  const auto add = [&](const TCitationOwner& owner, const std::string& label, int ownerId) {
    for (TCitation& c : ReadCitations(db, owner))
      out.push_back({owner.field, label, std::move(c), static_cast<int>(out.size()) + 1, ownerId});
  };
  // The order of the sheet: the events' rows, the sources' row, the
  // entries, the marriages.
  const bool churchEvents = settings.Has("Taufe & Bestattung");
  // Church events are left out unless "Taufe & Bestattung" is chosen; the events come first, in
  // LifeEvents order.
  for (const TLifeEventDef& e : LifeEvents())
    if (!e.church || churchEvents) add(PersonSource(p.Id, SourceFieldOfColumn(e.sourceColumn)), e.name, 0);
  if (settings.Has("Quellenangaben")) add(PersonSource(p.Id, TSourceField::Quelle), "Quellen", 0);
  if (settings.Has("Diverse Einträge"))
    for (const auto& d : p.diverse()) add(EntrySource(p.Id, d->AutoInc), d->Title, d->AutoInc);
  // For each marriage come its marriage and divorce sources, keyed by the marriage's Id, then its
  // entries' sources, keyed by each entry's AutoInc.
  for (const TEheRec* m : marriages) {
    add(MarriageSource(m->Id, TSourceField::HeiratQuelle), "Heirat", m->Id);
    add(MarriageSource(m->Id, TSourceField::ScheidungQuelle), "Scheidung", m->Id);
    const auto entries = db.getMarriageEntries(m->Id);
    for (const auto& e : *entries) add(EntrySource(e->Id, e->AutoInc), e->Title, e->AutoInc);
  }
  return out;
}

std::string CitationMarks(const std::vector<THtmlCitation>& citations, const std::string& pagePath, TSourceField field,
                          int owner) {
  std::string marks;
  for (const THtmlCitation& c : citations) {
    // A mark needs both the field and the owner to match, so the same field of two marriages keeps
    // separate marks; numbers 2 and 5 become one superscript holding the links "2,5".
    if (c.field != field || c.owner != owner) continue;
    marks += marks.empty() ? "<sup class=\"zitat\">" : ",";
    marks +=
        "<a href=\"" + UrlPath(pagePath) + "#" + CitationAnchor(c.number) + "\">" + std::to_string(c.number) + "</a>";
  }
  return marks.empty() ? marks : marks + "</sup>";
}

std::vector<std::string> CitationRows(const std::vector<THtmlCitation>& citations, const std::string& extension) {
  std::vector<std::string> rows;
  for (const THtmlCitation& c : citations) {
    std::string& t = rows.emplace_back();
    t += "<tr id=\"" + CitationAnchor(c.number) + "\"><td class=\"nummer\"><i><span class=\"feldname\">" +
         std::to_string(c.number) + "</span></i></td><td>";
    t += HtmlSpan("feldname", HtmlText(std::string(c.label) + ": "));
    const std::string title = HtmlSpan("quelle", HtmlText(c.citation.title));
    // Only a citation with a source id above 0 links to a source page; otherwise the title stands
    // unlinked.
    t += c.citation.source > 0
             ? "<a href=\"" + UrlPath(SourcePageFile(c.citation.source, extension)) + "\">" + title + "</a>"
             : title;
    // The rest of the whole text after the title: the page and the details.
    const std::string whole = CitationFullText(c.citation);
    // When the full text does not start with the title, nothing follows the title. A title
    // "Kirchenbuch" with the full text "Kirchenbuch, S. 4" adds ", S. 4".
    if (whole.compare(0, c.citation.title.size(), c.citation.title) == 0)
      AppendHtmlText(t, std::string_view(whole).substr(c.citation.title.size()));
    t += "</td></tr>";
  }
  return rows;
}

std::string SourcePageFile(int id, const std::string& extension) {
  // For example, id 12 with "html" gives "quelle12.html".
  return kSourcePagePrefix + std::to_string(id) + "." + extension;
}

void WriteSourcePage(THtmlPagedPage& paged, const TSourceRecord& source, const std::vector<THtmlSourceCiter>& citers,
                     const std::string& startPage) {
  // The citer rows go in before the frame, the same order the two-step use must keep.
  for (const THtmlSourceCiter& c : citers) AddSourceCiter(paged, c);
  WriteSourcePageFrame(paged, source, !citers.empty(), startPage);
}

void AddSourceCiter(THtmlPagedPage& paged, const THtmlSourceCiter& citer) {
  std::string unit = "<tr><td>" + citer.ref + "</td><td>";
  std::string where;
  // The places are joined with "; ", giving for example "Geburt: S. 4; Heirat".
  for (const std::string& w : citer.where) where += (where.empty() ? "" : "; ") + w;
  unit += HtmlSpan("feldname", HtmlText(where)) + "</td></tr>";
  paged.Unit(std::move(unit));
}

void WriteSourcePageFrame(THtmlPagedPage& paged, const TSourceRecord& source, bool withCiters,
                          const std::string& startPage) {
  // Laid out as a person sheet: the title over a table of labelled rows;
  // every part shows the details, the citers go on from part to part.
  THtmlPage& page = paged.Top();
  page << "<h2 class=\"karteiblatttitle\">";
  page.Plain(source.title) << "</h2>\n";
  NavigationLinks(page, startPage);
  SeparatorLine(page);
  page.Line("<table class=\"karteiblatt\">");
  // Opens a labelled row up to the value cell; the caller writes the value and closes the row.
  const auto open = [&](const char* label) {
    page << "<tr><td class=\"label\">";
    page.PlainSpan("feldname", label) << "</td><td class=\"wert\">";
  };
  const auto row = [&](const char* label, const char* cls, const std::string& text) {
    // An empty field leaves out its whole row.
    if (text.empty()) return;
    open(label);
    // Line breaks of the register's longer texts stay lines.
    std::string markup;
    for (std::size_t from = 0;;) {
      const std::size_t end = text.find('\n', from);
      std::string_view line = std::string_view(text).substr(from, end == std::string::npos ? end : end - from);
      // The "\r" of a "\r\n" line end is dropped, so "a\r\nb" gives a, a line break, b.
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      if (from > 0) markup += "<br>";
      AppendHtmlText(markup, line);
      if (end == std::string::npos) break;
      from = end + 1;
    }
    page.Span(cls, markup) << "</td></tr>\n";
  };
  row("Titel:", "quelle", source.fullTitle);
  row("Autor:", "autor", source.author);
  row("Veröffentlichung:", "veroeffentlichung", source.publication);
  row("Aufbewahrungsort:", "archiv", source.repository);
  row("Adresse:", "archivadresse", source.repoAddress);
  row("Signatur:", "signatur", source.callNumber);
  row("Text:", "quellentext", source.text);
  row("Notiz:", "notiz", source.note);
  THtmlPage& bottom = paged.Bottom();
  // The "Zitiert bei:" cell is opened in the top part and closed in the bottom part, with the
  // citers' table as the container between them, so the citer rows land inside that cell.
  if (withCiters) {
    SpacerRow(page, 2);
    open("Zitiert bei:");
    paged.Container("<table class=\"verwandte\">", "</table>");
    bottom.Line("</td></tr>");
  }
  // The outer sheet table closes in the bottom part, after the citer cell when there is one.
  bottom.Line("</table>");
  NavigationLinks(bottom, startPage);
}
