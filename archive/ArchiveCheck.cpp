#include "archive/ArchiveCheck.h"

#include <fcntl.h>
#include <unistd.h>
#include <zip.h>
#include <zlib.h>

#include <vector>

#include "core/ZipHandle.h"
#include "core/Errors.h"

namespace {

constexpr std::size_t kChunk = 1 << 20;

// Reads the entry through; libzip fails the read when its CRC does not fit.
bool ReadsBack(zip_t* z, zip_uint64_t index) {
  zip_file_t* f = ::zip_fopen_index(z, index, 0);
  if (!f) return false;
  std::vector<char> buffer(kChunk);
  zip_int64_t n = 0;
  while ((n = ::zip_fread(f, buffer.data(), buffer.size())) > 0) {
  }
  ::zip_fclose(f);
  return n == 0;
}

}  // namespace

unsigned long FileCrc32(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) throw EInOutError("Quell-Datei " + path + " kann nicht geöffnet werden.");
  std::vector<unsigned char> buffer(kChunk);
  uLong crc = ::crc32(0L, Z_NULL, 0);
  ssize_t n = 0;
  while ((n = ::read(fd, buffer.data(), buffer.size())) > 0) crc = ::crc32(crc, buffer.data(), static_cast<uInt>(n));
  ::close(fd);
  if (n < 0) throw EInOutError("Quell-Datei " + path + " kann nicht gelesen werden.");
  return crc;
}

void CheckArchive(const std::string& archivePath, const std::vector<TArchiveFile>& files, IRunProgress& run) {
  TZipHandle archive(archivePath, TZipHandle::Mode::Check);
  zip_t* z = archive.Get();
  const zip_int64_t count = ::zip_get_num_entries(z, 0);
  if (count != static_cast<zip_int64_t>(files.size()))
    throw EInOutError("Das Archiv enthält " + std::to_string(count) + " statt " + std::to_string(files.size()) +
                      " Dateien.");
  run.Status("Prüfe Archiv...");
  for (std::size_t i = 0; i < files.size(); ++i) {
    const TArchiveFile& file = files[i];
    zip_stat_t st;
    ::zip_stat_init(&st);
    if (::zip_stat(z, file.entry.c_str(), 0, &st) != 0)
      throw EInOutError("Die Datei " + file.entry + " fehlt im Archiv.");
    if (st.size != file.size || st.crc != FileCrc32(file.path))
      throw EInOutError("Die Datei " + file.entry + " im Archiv weicht von " + file.path + " ab.");
    if (!file.media && !ReadsBack(z, st.index))
      throw EInOutError("Die Datei " + file.entry + " kann aus dem Archiv nicht gelesen werden.");
    run.Progress(static_cast<int>(i + 1), static_cast<int>(files.size()));
  }
}
