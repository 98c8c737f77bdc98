// The citations of the person sheets and the pages of their sources: a
// sheet numbers the citations it shows (the life events', the person's own
// sources when "Quellenangaben" is chosen, then its marriages'), marks each fact
// with superscript numbers and lists them under "Quellen" with links to
// one page per source; that page gives the source's details and the
// persons whose sheets cite it. Every database text is escaped here.
#pragma once

#include <string>
#include <vector>

#include "db/Citation.h"
#include "html/HtmlPage.h"
#include "html/HtmlSettings.h"
#include "html/PagedPage.h"

class TAhnenDB;
class TPersonDetail;
struct TEheRec;
struct TSourceRecord;

// One citation as a sheet shows it, numbered from 1 in sheet order.
struct THtmlCitation {
  TSourceField field;
  std::string label;  // "Geburt", "Quellen", an entry's title
  TCitation citation;
  int number = 0;
  int owner = 0;  // the marriage's Id for a marriage's field, the entry's AutoInc for an entry's
};

// The citations the sheet of p shows, read from db; marriages: those of
// p's marriages whose data the sheet shows. The free-form entries' come
// with them when the sheet shows the entries.
std::vector<THtmlCitation> SheetCitations(TAhnenDB& db, TPersonDetail& p, const THtmlSettings& settings,
                                          const std::vector<const TEheRec*>& marriages = {});
// The superscript numbers of the field's citations (of that marriage or
// entry), each a link to its line of the list on the page at pagePath (a
// path from the output folder); empty when it has none.
std::string CitationMarks(const std::vector<THtmlCitation>& citations, const std::string& pagePath, TSourceField field,
                          int owner = 0);
// The id of a citation's row in the list: "zitat" + number.
std::string CitationAnchor(int number);
// The rows of the numbered list (a table of class "quellen"): each the
// field, the source's title linked to its page, the page and what else the
// citation holds; its id is the one the marks link to.
std::vector<std::string> CitationRows(const std::vector<THtmlCitation>& citations, const std::string& extension);

inline constexpr const char* kSourcePagePrefix = "quelle";
// "quelle" + id + "." + extension.
std::string SourcePageFile(int id, const std::string& extension);

// A person on a source's page: the reference (markup, linked to the sheet)
// and where the sheet cites the source ("Geburt: S. 4").
struct THtmlSourceCiter {
  std::string ref;
  std::vector<std::string> where;
};
// A source's page, split into parts when its citers are many: every part
// shows the details, the citers go on.
void WriteSourcePage(THtmlPagedPage& paged, const TSourceRecord& source, const std::vector<THtmlSourceCiter>& citers,
                     const std::string& startPage);
// The same in two steps, for a run that adds each citer as its sheet is
// written: the citer's row, then, after the last, the details and the
// frame around the rows (withCiters: any row was added).
void AddSourceCiter(THtmlPagedPage& paged, const THtmlSourceCiter& citer);
void WriteSourcePageFrame(THtmlPagedPage& paged, const TSourceRecord& source, bool withCiters,
                          const std::string& startPage);
