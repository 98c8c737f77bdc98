#include "html/AncestorPageWriter.h"

namespace {
// The saving thread wakes for this many pages, not for each.
constexpr std::size_t kBatchPages = 8;
// Pages built ahead of the saving thread: the batch gathered and three
// waiting, 32 pages.
constexpr std::size_t kWaitingBatches = 3;
}  // namespace

TAncestorPageWriter::TAncestorPageWriter() : work_(kBatchPages, kWaitingBatches) {}

void TAncestorPageWriter::Save(THtmlPage page, std::string path) {
  work_.Post([page = std::move(page), path = std::move(path)] { page.Save(path); });
}
