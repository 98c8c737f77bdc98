// Which pages of a finished print job go to the printer or the PDF, and in
// what order: the page range (0 means no limit at that end; a range past
// the last page is cut to it), then the copies, each copy of the whole run
// in turn when collated, else every page repeated before the next.
#pragma once

#include <vector>

// Page numbers from 1; empty when the range holds no page of the job.
std::vector<int> PrintOrder(int pageCount, int fromPage, int toPage, int copies, bool collate);
