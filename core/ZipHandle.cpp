#include "core/ZipHandle.h"

#include <sys/stat.h>
#include <zip.h>

#include <cerrno>

#include "core/Errors.h"
#include "core/SystemError.h"
#include "core/ZipFaults.h"

namespace {

int OpenFlags(TZipHandle::Mode mode) {
  switch (mode) {
    case TZipHandle::Mode::Read: return ZIP_RDONLY;
    case TZipHandle::Mode::Check: return ZIP_RDONLY | ZIP_CHECKCONS;
    case TZipHandle::Mode::Create: return ZIP_CREATE | ZIP_TRUNCATE;
  }
  return ZIP_RDONLY;
}

}  // namespace

TZipHandle::TZipHandle(const std::string& path, Mode mode) : path_(path) {
  int error = 0;
  errno = 0;
  zip_ = ::zip_open(path.c_str(), OpenFlags(mode), &error);
  if (!zip_) throw EInOutError(ZipOpenFailure(path, error, errno));
}

TZipHandle::~TZipHandle() {
  if (zip_) ::zip_discard(zip_);
}

void TZipHandle::Commit(const std::string& shownAs) {
  if (::zip_close(zip_) != 0) {
    // Whatever went wrong (a full disk, a file that vanished), the archive
    // was not written; the system's reason says why.
    zip_error_t* e = ::zip_get_error(zip_);
    const int system = ::zip_error_system_type(e) == ZIP_ET_SYS ? ::zip_error_code_system(e) : 0;
    ::zip_discard(zip_);
    zip_ = nullptr;
    throw EInOutError("Die Archiv-Datei " + (shownAs.empty() ? path_ : shownAs) + " konnte nicht geschrieben werden" +
                      (system ? ": " + SystemReason(system) : "."));
  }
  zip_ = nullptr;
}

std::string TZipHandle::LastError() const {
  if (!zip_) return {};
  zip_error_t* e = ::zip_get_error(zip_);
  // Only a system error's second code is an errno value (zlib's is not).
  const int system = ::zip_error_system_type(e) == ZIP_ET_SYS ? ::zip_error_code_system(e) : 0;
  return ZipEntryFailure(::zip_error_code_zip(e), system);
}

bool IsLinkOrDirectoryEntry(zip_t* z, std::uint64_t index, const std::string& name) {
  if (!name.empty() && name.back() == '/') return true;
  zip_uint8_t system = 0;
  zip_uint32_t attributes = 0;
  if (::zip_file_get_external_attributes(z, index, 0, &system, &attributes) != 0) return false;
  if (system != ZIP_OPSYS_UNIX) return false;
  const auto mode = static_cast<mode_t>(attributes >> 16);
  return S_ISLNK(mode) || S_ISDIR(mode);
}
