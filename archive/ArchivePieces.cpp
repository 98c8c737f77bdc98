#include "archive/ArchivePieces.h"

#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <vector>

#include "archive/BackupRun.h"
#include "core/Errors.h"
#include "core/Paths.h"
#include "core/Prompter.h"

namespace {

constexpr std::size_t kChunk = 1 << 20;

std::string Stem(const std::string& path) {
  const std::string name = ExtractFileName(path);
  const auto dot = name.rfind('.');
  return ExtractFilePath(path) + (dot == std::string::npos ? name : name.substr(0, dot));
}

int OpenTarget(const std::string& name) {
  const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) throw EInOutError("Zieldatei " + name + " kann nicht geöffnet werden.");
  return fd;
}

void WriteOrThrow(int fd, const char* data, std::size_t size, const std::string& name) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n <= 0) throw EInOutError("Zieldatei " + name + " kann nicht beschrieben werden.");
    data += n;
    size -= static_cast<std::size_t>(n);
  }
}

// Appends the whole of source to fd.
void AppendFile(const std::string& source, int fd, const std::string& targetName) {
  const int in = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) throw EInOutError("Quell-Datei " + source + " kann nicht geöffnet werden.");
  std::vector<char> buffer(kChunk);
  ssize_t n = 0;
  try {
    while ((n = ::read(in, buffer.data(), buffer.size())) > 0)
      WriteOrThrow(fd, buffer.data(), static_cast<std::size_t>(n), targetName);
  } catch (...) {
    ::close(in);
    throw;
  }
  ::close(in);
  if (n < 0) throw EInOutError("Quell-Datei " + source + " kann nicht gelesen werden.");
}

std::uint32_t Le32(const unsigned char* p) {
  return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}

// Whether the last piece (".ZIP") follows right after joined bytes: the
// archive's end record, in that piece, says where its table of contents
// lies, and that table ends where the record starts. Where this cannot be
// told (no end record found, an archive of the large format) it counts as
// following.
bool LastPieceFollows(const std::string& last, std::uint64_t joined) {
  const int in = ::open(last.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) return true;
  const off_t size = ::lseek(in, 0, SEEK_END);
  const off_t from = size > 22 + 65535 ? size - 22 - 65535 : 0;
  std::vector<unsigned char> tail(static_cast<std::size_t>(size > from ? size - from : 0));
  const bool read = ::pread(in, tail.data(), tail.size(), from) == static_cast<ssize_t>(tail.size());
  ::close(in);
  if (!read || tail.size() < 22) return true;
  for (std::size_t at = tail.size() - 22 + 1; at-- > 0;) {
    const unsigned char* r = tail.data() + at;
    if (Le32(r) != 0x06054b50) continue;
    const std::uint32_t cdSize = Le32(r + 12), cdOffset = Le32(r + 16);
    const bool large = cdSize == 0xFFFFFFFF || cdOffset == 0xFFFFFFFF || (at >= 20 && Le32(r - 20) == 0x07064b50);
    return large || std::uint64_t(cdOffset) + cdSize == joined + static_cast<std::uint64_t>(from) + at;
  }
  return true;
}

}  // namespace

std::string PieceName(const std::string& target, const std::string& ext) { return Stem(target) + ext; }

bool IsFirstPiece(const std::string& path) {
  const std::string name = ExtractFileName(path);
  return name.size() >= 3 && ::strcasecmp(name.c_str() + name.size() - 3, ".Z0") == 0;
}

std::vector<std::string> WriteArchivePieces(const std::string& archive, const std::string& target,
                                            std::uint64_t pieceSize) {
  if (pieceSize == 0) throw EInOutError("Die Grösse der Teile muss grösser als 0 sein.");
  TMadeDirectories made;
  MakeBackupDirectory(target, made);
  for (int i = 0;; ++i) {
    const std::string stale =
        FindFileNoCase(ExtractFilePath(target), ExtractFileName(PieceName(target, ".Z" + std::to_string(i))));
    if (!FileExists(stale)) break;
    std::remove(stale.c_str());
  }
  const int in = ::open(archive.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) {
    made.RemoveEmpty();
    throw EInOutError("Quell-Datei " + archive + " kann nicht geöffnet werden.");
  }
  std::uint64_t remaining = static_cast<std::uint64_t>(::lseek(in, 0, SEEK_END));
  ::lseek(in, 0, SEEK_SET);
  std::vector<std::string> pieces;
  std::vector<char> buffer(kChunk);
  int fd = -1;
  try {
    for (int i = 0;; ++i) {
      const bool last = remaining <= pieceSize;
      const std::string name = PieceName(target, last ? ".ZIP" : ".Z" + std::to_string(i));
      fd = OpenTarget(name);
      pieces.push_back(name);
      std::uint64_t room = last ? remaining : pieceSize;
      while (room > 0) {
        const ssize_t n = ::read(in, buffer.data(), static_cast<std::size_t>(std::min<std::uint64_t>(room, kChunk)));
        if (n <= 0) throw EInOutError("Quell-Datei " + archive + " kann nicht gelesen werden.");
        WriteOrThrow(fd, buffer.data(), static_cast<std::size_t>(n), name);
        room -= static_cast<std::uint64_t>(n);
        remaining -= static_cast<std::uint64_t>(n);
      }
      const int closing = fd;
      fd = -1;
      if (::close(closing) != 0) throw EInOutError("Zieldatei " + name + " kann nicht beschrieben werden.");
      if (last) break;
    }
  } catch (...) {
    if (fd >= 0) ::close(fd);
    ::close(in);
    for (const std::string& piece : pieces) std::remove(piece.c_str());
    made.RemoveEmpty();
    throw;
  }
  ::close(in);
  return pieces;
}

void JoinArchivePieces(const std::string& firstPiece, const std::string& tempFile) {
  const int fd = OpenTarget(tempFile);
  const std::string dir = ExtractFilePath(firstPiece);
  std::uint64_t joined = 0;
  try {
    for (int i = 0;; ++i) {
      const std::string numbered = PieceName(firstPiece, ".Z" + std::to_string(i));
      const std::string last = PieceName(firstPiece, ".ZIP");
      std::string piece;
      for (;;) {
        piece = FindFileNoCase(dir, ExtractFileName(numbered));
        if (FileExists(piece)) break;
        piece = FindFileNoCase(dir, ExtractFileName(last));
        // The last piece where a numbered one is missing before it would
        // join to no archive: the missing one is asked for and named.
        const bool lastThere = FileExists(piece);
        if (lastThere && LastPieceFollows(piece, joined)) break;
        const std::string missing =
            lastThere ? ExtractFileName(numbered) : ExtractFileName(numbered) + " oder " + ExtractFileName(last);
        const std::string question = "Bitte legen Sie die nächste Diskette (Nr." + std::to_string(i + 1) +
                                     ") mit der Datei " + numbered + " oder " + last + " ein!";
        if (Prompter().Ask(PromptKind::Information, question, PromptButtons::OkCancel) != PromptAnswer::Ok)
          throw EInOutError("Einlesen der Archiv-Datei wurde abgebrochen: " + missing + " fehlt.");
      }
      struct stat st {};
      if (::stat(piece.c_str(), &st) == 0) joined += static_cast<std::uint64_t>(st.st_size);
      AppendFile(piece, fd, tempFile);
      if (::strcasecmp(piece.c_str() + piece.size() - 4, ".ZIP") == 0) break;
    }
  } catch (...) {
    ::close(fd);
    throw;
  }
  if (::close(fd) != 0) throw EInOutError("Zieldatei " + tempFile + " kann nicht beschrieben werden.");
}
