#include "core/ZipLimits.h"

#include <unistd.h>

#include <algorithm>

#include "core/Errors.h"

void CheckPackingRatio(const std::string& entry, std::uint64_t size, std::uint64_t packed,
                       const TPackingLimit& limit) {
  if (size > limit.ratioFrom && size / limit.maxRatio > packed)
    throw EInOutError("Die Datei " + entry + " im Archiv würde beim Einlesen auf " + Megabytes(size) +
                      " anwachsen, mehr als das " + std::to_string(limit.maxRatio) +
                      "-fache ihrer gepackten Grösse. Ein solches Archiv wird nicht eingelesen.");
}

void CheckUnpackedSize(const std::string& entry, std::uint64_t size, const TUnpackLimit& limit) {
  const std::string start = "Die Datei " + entry + " im Archiv würde beim Einlesen auf " + Megabytes(size) + " anwachsen";
  const std::string refused = " Ein solches Archiv wird nicht eingelesen.";
  if (limit.memory > 0 && size > limit.memory)
    throw EInOutError(start + ", mehr als der Arbeitsspeicher dieses Rechners (" + Megabytes(limit.memory) + ")." +
                      refused);
  // Compared without multiplying, which a stated size near 2^64 would overflow.
  const unsigned copies = std::max(1u, limit.copies);
  if (size > limit.freeSpace / copies)
    throw EInOutError(start + "; dafür sind in " + limit.where + " nur " + Megabytes(limit.freeSpace) +
                      " frei, nötig wären " + (copies > 1 ? std::to_string(copies) + " x " : "") +
                      Megabytes(size) + "." + refused);
}

EInOutError UnpackedBeyondStatedSize(const std::string& entry, std::uint64_t stated) {
  return EInOutError("Die Datei " + entry + " im Archiv ist grösser, als das Archiv angibt (" + Megabytes(stated) +
                     "). Ein solches Archiv wird nicht eingelesen.");
}

std::uint64_t PhysicalMemory() {
  const long pages = ::sysconf(_SC_PHYS_PAGES), pageSize = ::sysconf(_SC_PAGE_SIZE);
  if (pages <= 0 || pageSize <= 0) return 0;
  return static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(pageSize);
}

std::string Megabytes(std::uint64_t bytes) {
  const std::uint64_t tenths = (bytes * 10 + (1 << 19)) >> 20;
  return std::to_string(tenths / 10) + "," + std::to_string(tenths % 10) + " MB";
}
