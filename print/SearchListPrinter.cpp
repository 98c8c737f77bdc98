/*
 * Keeps the entries of a search-filled list: it replaces, removes and adds them, and sorts them by
 * ListTextLess when Sorted() says so. It also builds the count status text. Both the stable sort
 * and the upper_bound insertion keep entries with equal texts in the order they arrived.
 */
#include "print/SearchListPrinter.h"

#include <algorithm>

#include "core/ListTextOrder.h"

void TSearchListPrinter::SetEntries(std::vector<TListEntry> entries) {
  entries_ = std::move(entries);
  // A whole new list is sorted at once, only when the window's list is sorted.
  if (Sorted()) SortEntries();
}

void TSearchListPrinter::RemoveEntries(std::vector<int> positions) {
  // Positions are sorted in descending order and deduplicated, so each erase leaves the positions
  // still to come in place. For example, {1, 3, 1} becomes {3, 1}; positions out of range are
  // ignored.
  std::sort(positions.rbegin(), positions.rend());
  positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
  for (int p : positions)
    if (p >= 0 && p < static_cast<int>(entries_.size())) entries_.erase(entries_.begin() + p);
}

std::string TSearchListPrinter::CountStatus(std::size_t n, bool limitReached, const std::string& found,
                                            const std::string& shown) {
  // For example, n = 12 with the limit reached gives "12" followed by shown.
  return std::to_string(n) + (limitReached ? shown : found);
}

void TSearchListPrinter::AddEntry(TListEntry entry) {
  if (!Sorted()) {
    entries_.push_back(std::move(entry));
    return;
  }
  // after equal texts, so that entries of the same text keep their order
  const auto at =
      std::upper_bound(entries_.begin(), entries_.end(), entry,
                       [](const TListEntry& a, const TListEntry& b) { return ListTextLess(a.text, b.text); });
  entries_.insert(at, std::move(entry));
}

void TSearchListPrinter::SortEntries() {
  std::stable_sort(entries_.begin(), entries_.end(),
                   [](const TListEntry& a, const TListEntry& b) { return ListTextLess(a.text, b.text); });
}
