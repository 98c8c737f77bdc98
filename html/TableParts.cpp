/*
 * Splits a page whose bulk is one table into files that each hold whole rows. SaveTableParts runs
 * the rows' sizes through TTableRowParts to learn the first row of each part and the part that
 * holds each id. With two or more parts, each file gets the page's top with its title marked by
 * part, the part links, the table's opening line, its rows with self-links rewritten by
 * AppendRelinked, the closing line, the links again and the rest.
 */
#include "html/TableParts.h"

#include <map>
#include <string_view>
#include <vector>

#include "html/HtmlEscape.h"
#include "html/HtmlPage.h"
#include "html/PagedPage.h"

namespace {

// The links from a part to the page's own rows rewritten to lead to the
// part that holds each: href="FILE#ID".
void AppendRelinked(std::string& out, std::string_view rows, const std::string& selfHref,
                    const std::map<std::string, int, std::less<>>& partOf, const std::string& file) {
  // With an empty selfHref the lead is href="#, so only links within the page match. An id that no
  // row defines leads to part 1. pos moves to the id's start, so the id and what follows it are
  // copied by the next append.
  const std::string lead = "href=\"" + selfHref + "#";
  std::size_t pos = 0;
  while (true) {
    const std::size_t at = rows.find(lead, pos);
    if (at == std::string_view::npos) break;
    const std::size_t idStart = at + lead.size();
    const std::size_t idEnd = rows.find('"', idStart);
    // An unclosed link ends the rewriting, and the rest is copied as it stands.
    if (idEnd == std::string_view::npos) break;
    const auto it = partOf.find(rows.substr(idStart, idEnd - idStart));
    out.append(rows.substr(pos, at - pos));
    out += "href=\"";
    AppendUrlPath(out, PagePartFile(file, it == partOf.end() ? 1 : it->second));
    out += '#';
    pos = idStart;
  }
  out.append(rows.substr(pos));
}

}  // namespace

int SaveTableParts(const THtmlPage& page, const TTableLayout& layout, const std::string& dir, const std::string& file,
                  std::size_t limit) {
  const std::string& text = page.Text();
  // The rows by part: each part from its first row, within the budget.
  TTableRowParts rowParts(limit);
  std::vector<std::size_t> starts{0};  // the first row of each part
  std::map<std::string, int, std::less<>> partOf;
  std::size_t rowStart = layout.rowsStart;
  for (std::size_t r = 0; r < layout.rows.size() && layout.rows[r].end >= rowStart; ++r) {
    // Add opens a new part only when the current one already holds bytes, at limit minus an
    // eighth. With limit 1000 the budget is 875, so rows of 500 and 400 fall in parts 1 and 2 and
    // starts becomes {0, 1}.
    const int part = rowParts.Add(layout.rows[r].end - rowStart);
    if (part > static_cast<int>(starts.size())) starts.push_back(r);
    // emplace keeps the first part for an id that two rows define.
    for (const std::string& id : layout.rows[r].ids) partOf.emplace(id, part);
    rowStart = layout.rows[r].end;
  }
  // With one part, or a last row ending past the table's close, the page is saved whole under its
  // own name.
  if (starts.size() < 2 || layout.tableEnd < rowStart) {
    page.Save(dir + file);
    return 1;
  }
  const int parts = static_cast<int>(starts.size());
  const std::string& selfHref = layout.selfHref;
  const std::string_view all(text);
  const std::string_view top = all.substr(0, layout.tableOpen);
  const std::string_view tableLine = all.substr(layout.tableOpen, layout.rowsStart - layout.tableOpen);
  // The closing tag's line, then the rest of the page.
  const std::size_t closeEnd = text.find('\n', layout.tableEnd);
  const std::size_t restStart = closeEnd == std::string::npos ? text.size() : closeEnd + 1;
  const std::string_view tableClose = all.substr(layout.tableEnd, restStart - layout.tableEnd);
  const std::string_view rest = all.substr(restStart);
  const std::size_t titleEnd = top.find("</title>");
  std::string s;
  for (int part = 1; part <= parts; ++part) {
    THtmlPage links;
    WritePartLinks(links, file, part, parts);
    s.clear();
    if (titleEnd == std::string_view::npos) {
      s.append(top);
    } else {
      s.append(top.substr(0, titleEnd));
      s += " (Seite " + std::to_string(part) + " von " + std::to_string(parts) + ")";
      s.append(top.substr(titleEnd));
    }
    s += links.Text();
    s.append(tableLine);
    const std::size_t first = starts[part - 1];
    const std::size_t last = part < parts ? starts[part] : layout.rows.size();
    for (std::size_t r = first; r < last; ++r) {
      const TTableLayout::TRow& row = layout.rows[r];
      const std::size_t from = r == 0 ? layout.rowsStart : layout.rows[r - 1].end;
      // The rows' markup up to the table's end: nothing stands between.
      const std::size_t to = r + 1 == layout.rows.size() ? layout.tableEnd : row.end;
      std::string_view markup = all.substr(from, to - from);
      // The heading goes only into the first row of a part after the first, and only when its
      // offset lies within that row. The markup before and after it is relinked separately, so the
      // heading itself is never rewritten.
      if (r == first && r > 0 && row.continuedAt != std::string::npos && row.continuedAt >= from &&
          row.continuedAt <= to) {
        AppendRelinked(s, markup.substr(0, row.continuedAt - from), selfHref, partOf, file);
        s += row.continued;
        markup = markup.substr(row.continuedAt - from);
      }
      AppendRelinked(s, markup, selfHref, partOf, file);
    }
    s.append(tableClose);
    s += links.Text();
    // The rest holds the foot and the links below the table, none to a row.
    s.append(rest);
    THtmlPage out;
    out << s;
    out.Save(dir + PagePartFile(file, part));
  }
  return parts;
}
