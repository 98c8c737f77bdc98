// Sends the stored pages of a print job to a paged device (the printer, a
// PDF writer) in a given order, one device page each, at true size: the
// store's page corner on the device's page corner, scaled from the store's
// resolution to the device's.
#pragma once

#include <string>
#include <vector>

class IRunProgress;
class QPagedPaintDevice;
class TPageStore;

// Pages in order (from 1, as PrintOrder gives them); false when the
// progress asked to stop (the device then holds the pages so far) or the
// device could not be painted on.
bool PlayPages(const TPageStore& store, QPagedPaintDevice& device, const std::vector<int>& order,
               IRunProgress& progress);

// A PDF of the pages in order, on the store's paper at its resolution,
// written whole or not at all. Throws EInOutError.
void SavePagesAsPdf(const TPageStore& store, const std::string& path, const std::vector<int>& order,
                    const std::string& title);
