// The rule against an archive made to fill the disk (a "zip bomb"): a large
// entry may unpack to no more than a set multiple of its packed size. The
// backup's restore and the GEDZIP import check the sizes the archive
// declares against it before they write anything.
#pragma once

#include <cstdint>
#include <string>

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
// bytes as "12,3 MB".
std::string Megabytes(std::uint64_t bytes);
