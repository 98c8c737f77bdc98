#include "html/SheetFiles.h"

#include <charconv>
#include <filesystem>
#include <system_error>

#include "core/Errors.h"

namespace {

void AppendNumber(std::string& out, int n) {
  char buf[16];
  out.append(buf, std::to_chars(buf, buf + sizeof buf, n).ptr);
}

int FolderOf(int id) { return id / kSheetsPerFolder; }

// Reads a decimal number without sign or leading zero at pos; -1 when none.
long ReadNumber(const std::string& s, std::size_t& pos) {
  const std::size_t start = pos;
  long n = 0;
  while (pos < s.size() && s[pos] >= '0' && s[pos] <= '9' && pos - start < 10) n = n * 10 + (s[pos++] - '0');
  if (pos == start || (s[start] == '0' && pos - start > 1)) return -1;
  return n;
}

bool Skip(const std::string& s, std::size_t& pos, const std::string& text) {
  if (s.compare(pos, text.size(), text) != 0) return false;
  pos += text.size();
  return true;
}

}  // namespace

void AppendSheetFile(std::string& out, int id, const std::string& extension) {
  out += kSheetFolder;
  out += '/';
  AppendNumber(out, FolderOf(id));
  out += '/';
  out += kSheetPrefix;
  AppendNumber(out, id);
  out += '.';
  out += extension;
}

std::string SheetFile(int id, const std::string& extension) {
  std::string out;
  AppendSheetFile(out, id, extension);
  return out;
}

bool IsSheetFile(const std::string& path, const std::string& extension) {
  std::size_t pos = 0;
  if (!Skip(path, pos, std::string(kSheetFolder) + "/")) return false;
  const long folder = ReadNumber(path, pos);
  if (folder < 0 || !Skip(path, pos, "/") || !Skip(path, pos, kSheetPrefix)) return false;
  const long id = ReadNumber(path, pos);
  if (id <= 0 || id / kSheetsPerFolder != folder) return false;
  if (Skip(path, pos, "-") && ReadNumber(path, pos) < 2) return false;
  return Skip(path, pos, "." + extension) && pos == path.size();
}

std::string TSheetFolders::File(int id, const std::string& extension) {
  std::string file = SheetFile(id, extension);
  const auto folderNumber = static_cast<std::size_t>(FolderOf(id));
  if (folderNumber >= made_.size() || !made_[folderNumber]) {
    const std::filesystem::path folder = std::filesystem::path(dir_ + file).parent_path();
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (!std::filesystem::is_directory(folder, ec))
      throw EInOutError("Verzeichnis " + folder.string() + " konnte nicht erstellt werden!");
    if (folderNumber >= made_.size()) made_.resize(folderNumber + 1);
    made_[folderNumber] = true;
  }
  return file;
}
