// The bodies of the pages that index persons: the six directories (keys by
// initial, each linked to its place in the matching list), the lists by key,
// the list by source with its levels, and the lists by date with their
// decades. Every key is escaped as text and as anchor; every anchor a page
// links to is written on the page it names.
#pragma once

#include <functional>
#include <string>

#include "html/HtmlPage.h"
#include "html/HtmlPersonLinks.h"
#include "html/HtmlSheetIndexes.h"
#include "html/PagedPage.h"

struct THtmlIndexPageText {
  std::string heading;    // "Vornamenverzeichnis " etc., the title follows
  std::string countText;  // " verschiedene Vornamen gefunden."
};

// The file of the list (or its part) that holds a key's anchor.
using THtmlListFile = std::function<std::string(const std::string& anchor)>;

// A page of its own for a key ("quelle3.html" for a source), empty when it has none.
using THtmlKeyPage = std::function<std::string(const std::string& key)>;

// The directory; listFile empty when the matching list is not written.
// Regroups the index by initial (no key may be filed afterwards). It grows
// with the database too: one unit per initial (a long one in several), the
// initials on the first part. A key with a page of its own links it too.
void WriteDirectoryPage(THtmlPagedPage& page, const THtmlIndexPageText& text, const std::string& titel,
                        THtmlIndex& index, const THtmlListFile& listFile, const std::string& startPage,
                        const THtmlKeyPage& keyPage = {});
// The lists grow with the database: they fill a paged page, one unit per key
// (or row), the index of initials or decades on its first part.
void WriteKeyListPage(THtmlPagedPage& page, const THtmlIndexPageText& text, const std::string& titel, THtmlIndex& index,
                      const THtmlPersonLinks& links, const std::string& startPage);
// levelSeparator is option 27. A source of any number of levels gets cells
// that add up to the table's width, every span at least 1.
void WriteSourceListPage(THtmlPagedPage& page, const std::string& titel, THtmlIndex& index,
                         const std::string& levelSeparator, const THtmlPersonLinks& links,
                         const std::string& startPage);
void WriteDateListPage(THtmlPagedPage& page, const std::string& heading, const std::string& titel,
                       const THtmlKeyedPersons& list, const THtmlPersonLinks& links, const std::string& startPage);
