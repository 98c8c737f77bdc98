// An open zip archive of libzip, closed (and, when written, discarded
// unless committed) when the handle goes. Failures raise EInOutError with a
// German reason (ZipFaults); the callers put their own message before it.
#pragma once

#include <cstdint>
#include <string>

struct zip;

class TZipHandle {
 public:
  // Read takes the central directory as it is, so that one damaged entry
  // fails alone when read; Check also compares every local header with it.
  // Create always starts an empty archive, whatever the file held.
  enum class Mode { Read, Check, Create };
  TZipHandle(const std::string& path, Mode mode);
  ~TZipHandle();
  TZipHandle(const TZipHandle&) = delete;
  TZipHandle& operator=(const TZipHandle&) = delete;

  zip* Get() const { return zip_; }
  // Writes the archive (libzip streams every file's data now) and closes
  // it; throws with the reason when that fails or was cancelled, naming the
  // archive as shownAs (the file the user chose, where this one is a
  // temporary file beside it), else by its path.
  void Commit(const std::string& shownAs = {});
  // The German reason for the last failure.
  std::string LastError() const;

 private:
  zip* zip_ = nullptr;
  std::string path_;
};

// A symbolic link or a directory in the archive: such an entry is no file
// and is never written out.
bool IsLinkOrDirectoryEntry(zip* z, std::uint64_t index, const std::string& name);
