// What a restore checks before it writes anything, against an archive made
// to fill the disk (a "zip bomb"): the sizes the archive declares must fit
// into the free space of the target directories, and no large entry may
// unpack to more than a set multiple of its packed size. The limits and the
// free-space query can be replaced, so that tests need no gigabytes.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/ZipLimits.h"

// Free bytes for an unprivileged user on the file system holding dir.
std::uint64_t FreeBytes(const std::string& dir);

struct TRestoreLimits {
  // See TPackingLimit.
  std::uint64_t ratioFrom = TPackingLimit{}.ratioFrom;
  std::uint64_t maxRatio = TPackingLimit{}.maxRatio;
  std::function<std::uint64_t(const std::string& dir)> freeSpace = FreeBytes;
};

struct TPlannedFile {
  std::string name;  // the entry
  std::string dir;   // where it goes
  std::uint64_t size = 0;
  std::uint64_t packed = 0;
};

// Throws EInOutError with the German reason when the files would not fit
// or one is packed beyond the ratio. Directories on one file system share
// its free space.
void CheckRestoreSizes(const std::vector<TPlannedFile>& files, const TRestoreLimits& limits);
