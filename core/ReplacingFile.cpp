#include "core/ReplacingFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <utility>

#include "core/Errors.h"
#include "core/FileFaults.h"
#include "core/SystemError.h"
#include "core/TextFile.h"

TFileFaults& FileFaults() {
  static TFileFaults faults;
  return faults;
}

std::string TemporaryNameOf(const std::string& path) { return path + ".tmp~"; }

bool IsTemporaryFileName(std::string_view name) { return name.size() > 5 && name.ends_with(".tmp~"); }

void RemoveStaleTemporaryFiles(const std::string& dir, const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    const std::string temp = TemporaryNameOf(dir + name);
    struct stat st {};
    if (::lstat(temp.c_str(), &st) == 0 && S_ISREG(st.st_mode)) ::unlink(temp.c_str());
  }
}

TReplacingFile::TReplacingFile(std::string path, std::string failureText, bool durable, bool newInPlace)
    : path_(std::move(path)), failureText_(std::move(failureText)), durable_(durable) {
  if (newInPlace) {
    if (FileFaults().createError) Fail(FileFaults().createError);
    // O_EXCL: made only where nothing is, not even a dangling link.
    fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd_ >= 0) {
      inPlace_ = true;
      return;
    }
    if (errno != EEXIST) Fail(errno);
  }
  // Through a symbolic link to its target, keeping the file's mode. Only a
  // link needs resolving: a run writes thousands of pages, and resolving
  // every part of every path cost more than writing them.
  struct stat st {};
  existed_ = ::lstat(path_.c_str(), &st) == 0;
  if (existed_ && S_ISLNK(st.st_mode)) {
    linked_ = true;
    if (char* real = ::realpath(path_.c_str(), nullptr)) {
      path_ = real;
      std::free(real);
    }
    existed_ = ::stat(path_.c_str(), &st) == 0;
  }
  temp_ = TemporaryNameOf(path_);
  if (FileFaults().createError) Fail(FileFaults().createError);
  fd_ = ::open(temp_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, existed_ ? (st.st_mode & 07777) : 0644);
  if (fd_ < 0) Fail(errno);
}

TReplacingFile::~TReplacingFile() {
  if (fd_ < 0) return;
  ::close(fd_);
  ::unlink((inPlace_ ? path_ : temp_).c_str());
}

void TReplacingFile::Fail(int err) {
  // The temporary file goes whatever step failed; the old file was never
  // touched. A file made in place had no earlier one and goes as well.
  if (fd_ >= 0) ::close(std::exchange(fd_, -1));
  ::unlink((inPlace_ ? path_ : temp_).c_str());
  throw EInOutError(failureText_ + " " + SystemReason(err) +
                    (existed_ ? " Die bisherige Datei bleibt unverändert." : ""));
}

void TReplacingFile::Write(std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    std::size_t chunk = bytes.size() - done;
    if (long long& left = FileFaults().spaceLeft; left >= 0) {
      if (left == 0) Fail(ENOSPC);
      chunk = std::min<std::size_t>(chunk, static_cast<std::size_t>(left));
      left -= static_cast<long long>(chunk);
    }
    const ssize_t n = ::write(fd_, bytes.data() + done, chunk);
    if (n < 0) {
      if (errno == EINTR) continue;
      Fail(errno);
    }
    done += static_cast<std::size_t>(n);
  }
}

void TReplacingFile::Close() {
  if (int& n = FileFaults().killAtFile; n > 0 && --n == 0) {
    // What a kill in the middle of the last write leaves of a file made in place.
    if (inPlace_) {
      const off_t size = ::lseek(fd_, 0, SEEK_END);
      if (size > 0 && ::ftruncate(fd_, size / 2) != 0) ::_exit(3);
    }
    ::raise(SIGKILL);
  }
  if (durable_ && ::fsync(fd_) != 0) Fail(errno);
  if (::close(std::exchange(fd_, -1)) != 0) Fail(errno);
}

bool TReplacingFile::Stage() {
  if (inPlace_ || linked_ || durable_) {
    Commit();
    return false;
  }
  Close();
  return true;
}

void TReplacingFile::PutInPlace(const std::string& path, const std::string& failureText) {
  int err = FileFaults().renameError;
  if (err == 0 && ::rename(TemporaryNameOf(path).c_str(), path.c_str()) != 0) err = errno;
  if (err != 0) {
    ::unlink(TemporaryNameOf(path).c_str());
    throw EInOutError(failureText + " " + SystemReason(err) + " Die bisherige Datei bleibt unverändert.");
  }
}

void TReplacingFile::Commit() {
  Close();
  if (FileFaults().killBeforeRename) ::raise(SIGKILL);
  if (inPlace_) {
    if (durable_) SyncDirectoryOf(path_);
    return;
  }
  int err = FileFaults().renameError;
  if (err == 0 && ::rename(temp_.c_str(), path_.c_str()) != 0) err = errno;
  if (err != 0) Fail(err);
  if (durable_) SyncDirectoryOf(path_);
}
