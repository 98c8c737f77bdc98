// The drag data that carries persons between windows: the ids as decimal
// text, one a line, under kPersonMimeType, and the process they come from,
// since ids mean nothing in another one.
#pragma once

#include <memory>
#include <vector>

class QMimeData;

inline constexpr const char* kPersonMimeType = "application/x-orvelin-person-ids";
inline constexpr const char* kPersonOriginMimeType = "application/x-orvelin-origin";

// Mime data carrying person ids, for drags out of lists and views.
std::unique_ptr<QMimeData> PersonMime(const std::vector<int>& ids);
// The positive ids data carries, in order; none for nullptr.
std::vector<int> PersonIds(const QMimeData* data);
// True when data carries persons of this process.
bool HasOwnPersons(const QMimeData* data);
