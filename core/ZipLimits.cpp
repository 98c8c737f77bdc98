#include "core/ZipLimits.h"

#include "core/Errors.h"

void CheckPackingRatio(const std::string& entry, std::uint64_t size, std::uint64_t packed,
                       const TPackingLimit& limit) {
  if (size > limit.ratioFrom && size / limit.maxRatio > packed)
    throw EInOutError("Die Datei " + entry + " im Archiv würde beim Einlesen auf " + Megabytes(size) +
                      " anwachsen, mehr als das " + std::to_string(limit.maxRatio) +
                      "-fache ihrer gepackten Grösse. Ein solches Archiv wird nicht eingelesen.");
}

std::string Megabytes(std::uint64_t bytes) {
  const std::uint64_t tenths = (bytes * 10 + (1 << 19)) >> 20;
  return std::to_string(tenths / 10) + "," + std::to_string(tenths % 10) + " MB";
}
