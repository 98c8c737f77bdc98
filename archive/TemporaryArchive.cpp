#include "archive/TemporaryArchive.h"

#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "core/Errors.h"
#include "core/FileHelpers.h"
#include "core/Paths.h"
#include "core/SystemError.h"

TTemporaryArchive::TTemporaryArchive() {
  // An unusable $TMPDIR falls back to /tmp, as for every temporary file.
  const char* env = std::getenv("TMPDIR");
  const std::string dir = IncludeTrailingSeparator(env && *env && DirectoryExists(env) ? env : "/tmp");
  path_ = dir + "orvelin-archiv-XXXXXX.ZIP";
  const int fd = ::mkstemps(path_.data(), 4);
  if (fd < 0)
    throw EInOutError("Temporäre Datei konnte in \"" + dir + "\" nicht erstellt werden. " + SystemReason(errno));
  ::close(fd);
}

TTemporaryArchive::~TTemporaryArchive() { std::remove(path_.c_str()); }
