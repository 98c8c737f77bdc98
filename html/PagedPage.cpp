/*
 * Collects a long page as units and splits it into parts by a byte budget and a unit count. A unit
 * is plain markup, or markup with a middle callback written between its two halves. When a unit
 * would overflow the current part, the units gathered so far are rendered and spilled to a
 * temporary file. Save writes every part as its own page, reading spilled parts back and rendering
 * the last part from memory. FileOf maps ids to their parts.
 */
#include "html/PagedPage.h"

#include "core/Errors.h"
#include "html/HtmlEscape.h"

THtmlPagedPage::THtmlPagedPage(std::string fileName, std::size_t limit, std::size_t unitLimit)
    : fileName_(std::move(fileName)), limit_(limit), unitLimit_(unitLimit) {}

void THtmlPagedPage::Container(std::string open, std::string close) {
  open_ = std::move(open);
  close_ = std::move(close);
}

void THtmlPagedPage::Unit(std::string markup, const std::vector<std::string>& ids, const std::string& continued) {
  Unit(std::move(markup), 0, {}, {}, ids, continued);
}

void THtmlPagedPage::Unit(std::string before, std::size_t middleBytes, TMiddle middle, const std::string& after,
                          const std::vector<std::string>& ids, const std::string& continued) {
  const std::size_t bytes = before.size() + middleBytes + after.size();
  const bool full = unitLimit_ > 0 && units_.size() >= unitLimit_;
  // Only a part that already holds bytes spills, so a single unit larger than Budget() still gets
  // a part of its own.
  if (partBytes_ > 0 && (partBytes_ + bytes > Budget() || full)) {
    SpillPart();
    partBytes_ = 0;
    // continued opens only a part that follows a spill. It is counted in the new part's bytes
    // because the sum below is taken after the insertion.
    if (!continued.empty()) before.insert(0, continued);
  }
  partBytes_ += before.size() + middleBytes + after.size();
  // Each id is stored with the part number the unit lands in. emplace keeps the first part when an
  // id is given twice.
  for (const std::string& id : ids) partOf_.emplace(id, Parts());
  // after is joined onto before, and at marks the seam where the middle is written, so a unit
  // keeps a single string.
  const std::size_t at = before.size();
  before += after;
  units_.push_back({std::move(before), std::move(middle), at});
}

std::string PagePartFile(const std::string& firstPart, int part) {
  // Part 1 keeps the plain name. "liste.html" with part 3 becomes "liste-3.html", and a name
  // without a dot just gets "-3".
  if (part <= 1) return firstPart;
  const std::size_t dot = firstPart.rfind('.');
  const std::string base = dot == std::string::npos ? firstPart : firstPart.substr(0, dot);
  const std::string ext = dot == std::string::npos ? std::string() : firstPart.substr(dot);
  return base + "-" + std::to_string(part) + ext;
}

std::string THtmlPagedPage::PartFile(int part) const { return PagePartFile(fileName_, part); }

bool IsPagePart(const std::string& name, const std::string& firstPart) {
  // Mirrors PagePartFile by accepting base-N.ext for any decimal N. "liste-.html" fails the size
  // check because N needs at least one digit.
  if (name == firstPart) return true;
  const std::size_t dot = firstPart.rfind('.');
  const std::string base = (dot == std::string::npos ? firstPart : firstPart.substr(0, dot)) + "-";
  const std::string ext = dot == std::string::npos ? std::string() : firstPart.substr(dot);
  if (name.size() <= base.size() + ext.size() || name.compare(0, base.size(), base) != 0 ||
      name.compare(name.size() - ext.size(), ext.size(), ext) != 0)
    return false;
  for (std::size_t i = base.size(); i < name.size() - ext.size(); ++i)
    if (name[i] < '0' || name[i] > '9') return false;
  return true;
}

std::string THtmlPagedPage::FileOf(const std::string& id) const {
  const auto it = partOf_.find(id);
  // An id never given to Unit falls back to the first part.
  return PartFile(it == partOf_.end() ? 1 : it->second);
}

void WritePartLinks(THtmlPage& page, const std::string& firstPart, int part, int parts) {
  // A page of a single part gets no navigation.
  if (parts < 2) return;
  page << "<nav class=\"teile\">";
  if (part > 1)
    page << "<a href=\"" << UrlPath(PagePartFile(firstPart, part - 1)) << "\" rel=\"prev\">&laquo; vorige Seite</a> ";
  // Every part number is listed; the current one is bold and not a link.
  for (int p = 1; p <= parts; ++p) {
    if (p == part) page << "<b>" << p << "</b> ";
    else page << "<a href=\"" << UrlPath(PagePartFile(firstPart, p)) << "\">" << p << "</a> ";
  }
  if (part < parts)
    page << "<a href=\"" << UrlPath(PagePartFile(firstPart, part + 1)) << "\" rel=\"next\">nächste Seite &raquo;</a>";
  page.Line("</nav>");
}

namespace {

void PartLinks(THtmlPage& page, const THtmlPagedPage& paged, int part) {
  WritePartLinks(page, paged.PartFile(1), part, paged.Parts());
}

}  // namespace

// The middle callback writes straight into the page between the unit's halves. Its bytes are known
// to the split only through middleBytes.
void THtmlPagedPage::AppendUnits(THtmlPage& page) const {
  for (const TUnit& unit : units_) {
    if (!unit.middle) {
      page << unit.text;
      continue;
    }
    const std::string_view text = unit.text;
    page << text.substr(0, unit.at);
    unit.middle(page);
    page << text.substr(unit.at);
  }
}

void THtmlPagedPage::SpillPart() {
  THtmlPage body;
  AppendUnits(body);
  // The units are cleared once rendered, so the next part starts empty.
  units_.clear();
  const std::string failed = "Zwischendatei für " + fileName_ + " konnte nicht geschrieben werden!";
  if (!spill_) {
    // The temporary file is opened on the first spill and holds the spilled parts back to back.
    spill_.reset(std::tmpfile());
    if (!spill_) throw EInOutError(failed);
  }
  const std::string& text = body.Text();
  if (std::fwrite(text.data(), 1, text.size(), spill_.get()) != text.size()) throw EInOutError(failed);
  // Each part records its offset and length: the first at 0, the second at the first part's size.
  spilled_.push_back({spillBytes_, text.size()});
  spillBytes_ += text.size();
}

std::string THtmlPagedPage::SpilledPart(int part) const {
  const TSpilled& at = spilled_[static_cast<std::size_t>(part - 1)];
  // part is 1-based, and only the parts before the last were spilled.
  std::string text(at.bytes, '\0');
  if (std::fseek(spill_.get(), static_cast<long>(at.offset), SEEK_SET) != 0 ||
      std::fread(text.data(), 1, text.size(), spill_.get()) != text.size())
    throw EInOutError("Zwischendatei für " + fileName_ + " konnte nicht gelesen werden!");
  return text;
}

int THtmlPagedPage::Save(const std::string& dir, const std::string& title, const THtmlFooter& footer) {
  const int parts = Parts();
  for (int part = 1; part <= parts; ++part) {
    THtmlPage page;
    WritePageHead(
        page, parts > 1 ? title + " (Seite " + std::to_string(part) + " von " + std::to_string(parts) + ")" : title);
    // top_ and bottom_ frame every part, while index_ appears on the first part only.
    page << top_.Text();
    if (part == 1) page << index_.Text();
    PartLinks(page, *this, part);
    page << open_;
    // Parts before the last come from the spill file; the last part is still held in units_.
    if (part < parts) page << SpilledPart(part);
    else AppendUnits(page);
    page << close_;
    PartLinks(page, *this, part);
    page << bottom_.Text();
    WritePageFoot(page, footer);
    page.Save(dir + PartFile(part));
  }
  // The parts are on disk; only the ids' parts are kept for later links.
  std::vector<TUnit>().swap(units_);
  spill_.reset();
  return parts;
}
