#include "core/EntryNames.h"

bool IsPlainEntryName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  for (const char c : name)
    if (c == '/' || c == '\\' || c == ':' || static_cast<unsigned char>(c) < 0x20) return false;
  return true;
}

bool IsPlainEntryPath(std::string_view path) {
  if (path.empty()) return false;
  for (std::size_t from = 0;;) {
    const std::size_t slash = path.find('/', from);
    if (!IsPlainEntryName(path.substr(from, slash == std::string_view::npos ? std::string_view::npos : slash - from)))
      return false;
    if (slash == std::string_view::npos) return true;
    from = slash + 1;
  }
}
