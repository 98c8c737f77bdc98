/*
 * Counts how often each trimmed, non-empty name or place text occurs in the chosen fields of all
 * persons. It lists the texts either sorted by text or from most to least frequent. PrintBody lays
 * the text and count pairs out in columns and writes them to the text file as tab-separated lines.
 */
#include "print/FrequencyListPrinter.h"

#include <algorithm>
#include <unordered_map>

#include "core/Configuration.h"
#include "core/RunProgress.h"
#include "core/TextHelpers.h"
#include "db/AhnenDB.h"
#include "db/Iterators.h"
#include "print/PagePrinter.h"
#include "print/PrintTextFile.h"

namespace {

std::string Padded(int count) {
  std::string n = std::to_string(count);
  // Counts are right-aligned to seven characters so that sorting by text orders them by count: 42
  // becomes five blanks followed by 42. Counts with more than seven digits are not padded.
  return std::string(n.size() < 7 ? 7 - n.size() : 0, ' ') + n;
}

}  // namespace

const TDruckListOptions& TFrequencyListPrinter::ListOptions() const { return config_.DruckAllgemeineList; }

void TPlaceListPrinter::Values(const TPersonDetail& p, std::vector<const std::string*>& out) const {
  if (fields_[0]) out.push_back(&p.Buergerort);
  if (fields_[1]) out.push_back(&p.Ort);
  if (fields_[2])
    for (const std::string* s : {&p.GeburtOrt, &p.TaufeOrt, &p.TodOrt, &p.BestattungOrt}) out.push_back(s);
}

void TNameListPrinter::Values(const TPersonDetail& p, std::vector<const std::string*>& out) const {
  if (fields_[0]) out.push_back(&p.Nachname);
  if (fields_[1]) out.push_back(&p.Famname);
  if (fields_[2]) out.push_back(&p.Vorname);
}

std::string TFrequencyListPrinter::Search(IRunProgress& progress) {
  entries_.clear();
  std::unordered_map<std::string, int> counts;
  // The texts are kept in the order they were first met, so the entries are built in an order that
  // does not depend on the hash map.
  std::vector<std::string> order;  // first seen first
  TPersonIterator it(db_, "id");
  std::vector<const std::string*> values;
  int walked = 0;
  for (auto p = it.first(); p; p = it.next()) {
    values.clear();
    Values(*p, values);
    for (const std::string* v : values) {
      std::string text = TrimBlanksTabsAndLineBreaks(*v);
      if (text.empty()) continue;
      auto [at, fresh] = counts.try_emplace(text, 0);
      if (fresh) order.push_back(text);
      ++at->second;
    }
    // The stop request is checked only after every 256 persons.
    if (++walked % 256 == 0 && progress.StopWanted()) break;
  }
  for (const std::string& name : order) {
    const int count = counts[name];
    entries_.push_back(
        TListEntry{byFrequency_ ? Padded(count) + " " + name : name + " " + std::to_string(count), 0, "", name, count});
  }
  SortEntries();
  if (byFrequency_) {
    // Re-entered from the last to the first into the unsorted list: the
    // highest count first, and equal counts in reverse order of the names.
    std::reverse(entries_.begin(), entries_.end());
    // Once sorted, the padded prefix is no longer needed and the text becomes "name count".
    for (TListEntry& e : entries_) e.text = e.name + " " + std::to_string(e.count);
  }
  return std::to_string(entries_.size()) + FoundText();
}

void TFrequencyListPrinter::PrintBody() {
  CopyOptions();
  SetupPage();
  SetDataFont(dataFont_);
  const int columns = std::max(1, ListOptions().Columns());
  ICanvas& c = Canvas();
  const int spacer = c.MmToX(5);
  const int countWidth = c.TextWidth("10000");
  // Each pair gets an equal share of the width after the gaps. For example, with 3 columns, a
  // width of 1900 and a spacer of 50, each pair is (1900 - 100) / 3 = 600 units. The count keeps
  // room for five digits.
  const int pairWidth = (page_.Width() - spacer * (columns - 1)) / columns;
  const int nameWidth = std::max(0, pairWidth - countWidth);
  int y = page_.top;
  for (std::size_t first = 0; first < entries_.size(); first += columns) {
    CheckStop();
    // A row breaks the page only when it is not the first on the page, so a line taller than the
    // page is still printed. In text-file mode the break is only a line break.
    if (y + lineHeight_ > page_.bottom && y > page_.top) {
      if (printer_->ToTextFile()) printer_->TextFile()->WriteLineBreak();
      else StartPage(titleText_);
      y = page_.top;
    }
    std::string textLine;
    for (std::size_t i = first; i < entries_.size() && i < first + columns; ++i) {
      const int col = static_cast<int>(i - first);
      const int x = page_.left + col * (pairWidth + spacer);
      const std::string count = std::to_string(entries_[i].count);
      c.TextClipped({x, y, x + nameWidth, y + lineHeight_}, x, y, entries_[i].name);
      // The count is right-aligned to the pair's right edge. The name is clipped before the count
      // area.
      c.TextClipped({x + nameWidth, y, x + pairWidth, y + lineHeight_}, x + pairWidth - c.TextWidth(count), y, count);
      if (col > 0) textLine += '\t';
      textLine += entries_[i].name + '\t' + count;
    }
    if (printer_->ToTextFile()) {
      printer_->TextFile()->WriteText(textLine);
      printer_->TextFile()->WriteLineBreak();
    }
    y += lineHeight_;
  }
}
