// A new, empty file in the temporary directory ($TMPDIR, else /tmp) that
// holds a whole archive while it is cut into pieces or after pieces were
// joined; it goes when the object goes, on every path.
#pragma once

#include <string>

class TTemporaryArchive {
 public:
  // Throws EInOutError when no file can be made there.
  TTemporaryArchive();
  ~TTemporaryArchive();
  TTemporaryArchive(const TTemporaryArchive&) = delete;
  TTemporaryArchive& operator=(const TTemporaryArchive&) = delete;

  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};
