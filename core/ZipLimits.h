// The rules against an archive made to fill the disk (a "zip bomb"): a large
// entry may unpack to no more than a set multiple of its packed size, and an
// entry that is unpacked to be read must fit the free space and the memory.
// The backup's restore and the GEDZIP import check the sizes the archive
// declares against them before they write anything.
#pragma once

#include <cstdint>
#include <string>

#include "core/Errors.h"

struct TPackingLimit {
  // Entries above this size may unpack to at most maxRatio times their
  // packed size; deflate reaches about 1030:1 only on nearly empty data.
  std::uint64_t ratioFrom = std::uint64_t{10} << 20;
  std::uint64_t maxRatio = 1000;
};

// Throws EInOutError with the German reason when the entry named would
// unpack beyond the limit.
void CheckPackingRatio(const std::string& entry, std::uint64_t size, std::uint64_t packed,
                       const TPackingLimit& limit = {});
// What an entry unpacked to be read whole may take: its size times the
// copies the reading writes of it must fit the free space where they go,
// and it may be no larger than the machine's memory, which the reading of
// so much data would need at the least.
struct TUnpackLimit {
  std::uint64_t freeSpace = 0;  // bytes free where the copies go
  std::string where;            // that directory, for the message
  unsigned copies = 1;
  std::uint64_t memory = 0;     // bytes of memory of the machine
};

// Throws EInOutError with the German reason when the entry named would not
// fit by the limit.
void CheckUnpackedSize(const std::string& entry, std::uint64_t size, const TUnpackLimit& limit);
// The error when an entry gives more bytes than its stated size, which an
// unpacking stops at.
EInOutError UnpackedBeyondStatedSize(const std::string& entry, std::uint64_t stated);
// The memory of the machine in bytes; 0 when unknown.
std::uint64_t PhysicalMemory();
// bytes as "12,3 MB".
std::string Megabytes(std::uint64_t bytes);
