/*
 * Builds the list of 1-based page numbers to send out: the range is clamped to the job, then
 * repeated once per copy, with at least one copy.
 */
#include "print/PageOrder.h"

#include <algorithm>

std::vector<int> PrintOrder(int pageCount, int fromPage, int toPage, int copies, bool collate) {
  const int first = std::max(1, fromPage);
  const int last = toPage > 0 ? std::min(toPage, pageCount) : pageCount;
  copies = std::max(1, copies);
  std::vector<int> order;
  if (first > last) return order;
  order.reserve(static_cast<std::size_t>(last - first + 1) * static_cast<std::size_t>(copies));
  // Example: pages 2 to 3 with two copies give 2,3,2,3 collated and 2,2,3,3 uncollated.
  if (collate) {
    for (int c = 0; c < copies; ++c)
      for (int p = first; p <= last; ++p) order.push_back(p);
  } else {
    for (int p = first; p <= last; ++p)
      for (int c = 0; c < copies; ++c) order.push_back(p);
  }
  return order;
}
