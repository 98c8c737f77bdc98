/*
 * Keeps the available and chosen attribute lists of a field page, both ordered by name, and moves
 * numbers between them. Load fills the chosen list from stored texts and Stored writes it back.
 * Each transfer cleans the marked rows, changes the lists, and then After computes what the list
 * box should mark and focus. Names, not numbers, decide duplicates, so two numbers with the same
 * name count as one.
 */
#include "print/PrintFieldLists.h"

#include <algorithm>
#include <charconv>

#include "core/TextCase.h"
#include "print/AttributeSet.h"

namespace {

// Sorted by name as the list boxes show them; a name equal to one already
// there goes after it.
void InsertSorted(std::vector<int>& list, int number) {
  const std::string name = AttributeName(number);
  // upper_bound with this comparison finds the first entry whose name sorts after the new one,
  // keeping equal names in arrival order.
  const auto at = std::upper_bound(list.begin(), list.end(), name, [](const std::string& n, int other) {
    return AnsiCompareText(n, AttributeName(other)) < 0;
  });
  list.insert(at, number);
}

bool HasName(const std::vector<int>& list, int number) {
  const std::string name = AttributeName(number);
  return std::any_of(list.begin(), list.end(),
                     [&](int other) { return AnsiCompareText(AttributeName(other), name) == 0; });
}

// The valid marked rows, ascending and once each.
std::vector<int> Rows(std::vector<int> rows, std::size_t size) {
  // Out-of-range rows are dropped and duplicates merged, so the erasures below never repeat or
  // overrun an index.
  std::erase_if(rows, [&](int r) { return r < 0 || static_cast<std::size_t>(r) >= size; });
  std::sort(rows.begin(), rows.end());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  return rows;
}

}  // namespace

TPrintFieldLists::TPrintFieldLists(const std::vector<int>& offered, TFieldAddRule addRule) : addRule_(addRule) {
  for (int n : offered) InsertSorted(available_, n);
}

void TPrintFieldLists::Load(const std::vector<std::string>& stored) {
  for (const std::string& text : stored) {
    int number = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Only a whole decimal text counts: "12a" or an empty text is skipped.
    if (ec != std::errc() || end != text.data() + text.size()) continue;
    const auto it = std::find(available_.begin(), available_.end(), number);
    // A number not available is dropped, so a number stored twice is loaded once.
    if (it == available_.end()) continue;
    available_.erase(it);
    InsertSorted(chosen_, number);
  }
}

std::vector<std::string> TPrintFieldLists::Stored() const {
  std::vector<std::string> stored;
  for (int n : chosen_) stored.push_back(std::to_string(n));
  return stored;
}

TFieldTransfer TPrintFieldLists::After(bool fromChosen, const std::vector<int>& markedRows, bool sourceKept) const {
  const std::vector<int>& source = fromChosen ? chosen_ : available_;
  TFieldTransfer t;
  t.fromChosen = fromChosen;
  if (source.empty()) return t;
  // The focus goes to the first marked row, clamped to the source's new end. Example: moving row 4
  // of five leaves four rows, so the focus is row 3.
  int row = markedRows.empty() ? 0 : markedRows.front();
  row = std::min(row, static_cast<int>(source.size()) - 1);
  t.focus = row;
  // A copy leaves the source as it was, so its marks stay.
  if (sourceKept) t.marked = markedRows;
  // The focus row is always among the marked rows.
  if (std::find(t.marked.begin(), t.marked.end(), row) == t.marked.end()) t.marked.push_back(row);
  std::sort(t.marked.begin(), t.marked.end());
  return t;
}

TFieldTransfer TPrintFieldLists::Add(const std::vector<int>& markedRows) {
  const std::vector<int> rows = Rows(markedRows, available_.size());
  if (addRule_ == TFieldAddRule::Copy) {
    for (int r : rows)
      if (!HasName(chosen_, available_[r])) InsertSorted(chosen_, available_[r]);
    return After(false, rows, true);
  }
  std::vector<int> moved;
  for (int r : rows) moved.push_back(available_[r]);
  // Erased from the back so the smaller row indices still point at the right entries.
  for (auto it = rows.rbegin(); it != rows.rend(); ++it) available_.erase(available_.begin() + *it);
  for (int n : moved) InsertSorted(chosen_, n);
  return After(false, rows, false);
}

TFieldTransfer TPrintFieldLists::AddAll(const std::vector<int>& markedRows) {
  const std::vector<int> rows = Rows(markedRows, available_.size());
  // A name already chosen is not listed twice (on the copying pages the
  // available list keeps what was copied).
  for (int n : available_)
    if (!HasName(chosen_, n)) InsertSorted(chosen_, n);
  // Cleared on copying pages too, so everything ends up only in the chosen list.
  available_.clear();
  return After(false, rows, false);
}

TFieldTransfer TPrintFieldLists::Remove(const std::vector<int>& markedRows) {
  const std::vector<int> rows = Rows(markedRows, chosen_.size());
  std::vector<int> moved;
  for (int r : rows) moved.push_back(chosen_[r]);
  for (auto it = rows.rbegin(); it != rows.rend(); ++it) chosen_.erase(chosen_.begin() + *it);
  for (int n : moved)
    if (!HasName(available_, n)) InsertSorted(available_, n);
  return After(true, rows, false);
}

TFieldTransfer TPrintFieldLists::RemoveAll(const std::vector<int>& markedRows) {
  const std::vector<int> rows = Rows(markedRows, chosen_.size());
  for (int n : chosen_)
    if (!HasName(available_, n)) InsertSorted(available_, n);
  chosen_.clear();
  return After(true, rows, false);
}

const std::vector<int>& ListPageAttributes() {
  static const std::vector<int> numbers = {0, 101, 102, 100, 19, 3, 6, 21, 103, 18, 20, 22, 15, 5, 26, 27, 25, 28, 24};
  return numbers;
}

const std::vector<int>& KarteiblattAttributes() {
  static const std::vector<int> numbers = {21, 26, 27, 25, 28, 24, 23, 105, 106};
  return numbers;
}
