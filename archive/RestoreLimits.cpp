#include "archive/RestoreLimits.h"

#include <sys/stat.h>
#include <sys/statvfs.h>

#include <cerrno>
#include <map>

#include "core/Errors.h"
#include "core/SystemError.h"

namespace {

// The file system's id, so that two directories on one disk count once.
dev_t DeviceOf(const std::string& dir) {
  struct stat st {};
  return ::stat(dir.c_str(), &st) == 0 ? st.st_dev : 0;
}

}  // namespace

std::uint64_t FreeBytes(const std::string& dir) {
  struct statvfs fs {};
  if (::statvfs(dir.c_str(), &fs) != 0)
    throw EInOutError("Der freie Platz im Verzeichnis " + dir + " kann nicht ermittelt werden. " + SystemReason(errno));
  return static_cast<std::uint64_t>(fs.f_bavail) * fs.f_frsize;
}

void CheckRestoreSizes(const std::vector<TPlannedFile>& files, const TRestoreLimits& limits) {
  struct Need {
    std::string dir;
    std::uint64_t bytes = 0;
  };
  std::map<dev_t, Need> needs;
  for (const TPlannedFile& f : files) {
    CheckPackingRatio(f.name, f.size, f.packed, {limits.ratioFrom, limits.maxRatio});
    Need& need = needs[DeviceOf(f.dir)];
    if (need.dir.empty()) need.dir = f.dir;
    need.bytes += f.size;
  }
  for (const auto& [device, need] : needs) {
    const std::uint64_t free = limits.freeSpace(need.dir);
    if (need.bytes > free)
      throw EInOutError("Zum Einlesen werden " + Megabytes(need.bytes) + " benötigt, im Verzeichnis " + need.dir +
                        " sind aber nur " + Megabytes(free) + " frei.");
  }
}
