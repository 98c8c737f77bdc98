// The rows of the selection window's list: every selected person that is
// in the table, in one of the window's orders. Selected ids without a
// person stay in the set but are not listed.
#pragma once

#include <array>
#include <vector>

#include "core/RunProgress.h"

class TAhnenDB;

// The orders of "probandenSortierung", in the order of the window's list.
enum class TSelectionOrder { DatenbankId, Nachname, Vorname, Karteinummer, Ort, Buergerort };
extern const std::array<const char*, 6> kSelectionOrderNames;

// Thrown by SelectionListIds when the run was asked to stop.
struct TSelectionListStopped {};

// The ids of the selected persons that are in the table, in the order:
// one pass over the order's index, which holds the ids, so no person is
// read (their captions are for the rows shown). progress counts the
// table's rows. Throws TSelectionListStopped when run says stop.
std::vector<int> SelectionListIds(TAhnenDB& db, TSelectionOrder order, IRunProgress& run = UnwatchedRun());
