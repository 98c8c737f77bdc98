#include "core/TextFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "core/CodePage.h"
#include "core/Errors.h"
#include "core/ReplacingFile.h"
#include "core/SystemError.h"

std::string ReadFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw EInOutError("Die Datei \"" + path + "\" kann nicht gelesen werden.");
  std::ostringstream buf;
  buf << in.rdbuf();
  return buf.str();
}

std::string ReadTextFile(const std::string& path) { return DecodeTextBytes(ReadFileBytes(path)); }

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') continue;
    lines.emplace_back(text.substr(start, i - start));
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < text.size()) lines.emplace_back(text.substr(start));
  return lines;
}

std::vector<std::string> ReadTextLines(const std::string& path) { return SplitLines(ReadTextFile(path)); }

std::string EncodeTextFile(std::string_view text) {
  if (cp1252::CanEncode(text)) return cp1252::FromUtf8(text);
  return "\xEF\xBB\xBF" + std::string(text);
}

void WriteFileBytesAtomic(const std::string& path, std::string_view bytes) {
  // Never in place: a good file is replaced only by a complete new one, so
  // a directory without room for the new one keeps the old one whole.
  TReplacingFile file(path, "Die Datei \"" + path + "\" kann nicht geschrieben werden.", true);
  file.Write(bytes);
  file.Commit();
}

void SyncDirectoryOf(const std::string& path) {
  // The rename is on the disk only once its directory is.
  const std::size_t slash = path.rfind('/');
  const std::string dir = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

void WriteTextLines(const std::string& path, const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) text += line + "\r\n";
  WriteFileBytesAtomic(path, EncodeTextFile(text));
}
