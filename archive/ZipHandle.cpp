#include "archive/ZipHandle.h"

#include <zip.h>

#include "core/Errors.h"

TZipHandle::TZipHandle(const std::string& path, Mode mode) : path_(path) {
  int error = 0;
  const int flags = mode == Mode::Read ? ZIP_RDONLY | ZIP_CHECKCONS : ZIP_CREATE | ZIP_TRUNCATE;
  zip_ = ::zip_open(path.c_str(), flags, &error);
  if (!zip_) {
    zip_error_t e;
    ::zip_error_init_with_code(&e, error);
    const std::string reason = ::zip_error_strerror(&e);
    ::zip_error_fini(&e);
    throw EInOutError(path + ": " + reason);
  }
}

TZipHandle::~TZipHandle() {
  if (zip_) ::zip_discard(zip_);
}

void TZipHandle::Commit() {
  if (::zip_close(zip_) != 0) {
    const std::string reason = LastError();
    ::zip_discard(zip_);
    zip_ = nullptr;
    throw EInOutError(path_ + ": " + reason);
  }
  zip_ = nullptr;
}

std::string TZipHandle::LastError() const { return zip_ ? ::zip_strerror(zip_) : std::string(); }
