// An open zip archive of libzip, closed (and, when written, discarded
// unless committed) when the handle goes. Failures raise EInOutError with
// the library's reason; the callers put their own German message before it.
#pragma once

#include <string>

struct zip;

class TZipHandle {
 public:
  enum class Mode { Read, Create };
  // Create always starts an empty archive, whatever the file held.
  TZipHandle(const std::string& path, Mode mode);
  ~TZipHandle();
  TZipHandle(const TZipHandle&) = delete;
  TZipHandle& operator=(const TZipHandle&) = delete;

  zip* Get() const { return zip_; }
  // Writes the archive (libzip streams every file's data now) and closes
  // it; throws with the reason when that fails or was cancelled.
  void Commit();
  // The library's reason for the last failure.
  std::string LastError() const;

 private:
  zip* zip_ = nullptr;
  std::string path_;
};
