#include "html/PhotoCopier.h"

#include <filesystem>
#include <system_error>

#include "core/Paths.h"
#include "html/HtmlOutputRun.h"
#include "core/TextCase.h"

namespace fs = std::filesystem;

THtmlPhotoCopier::THtmlPhotoCopier(std::string outputDir, bool copy)
    : outputDir_(IncludeTrailingSeparator(outputDir)), copy_(copy) {}

std::string THtmlPhotoCopier::UniqueName(const std::string& fileName) {
  const fs::path p(fileName);
  const std::string stem = p.stem().string();
  const std::string ext = p.extension().string();
  std::string name = fileName;
  // Names are compared without case: the pages may be copied to a stick.
  for (int n = 2; usedNames_.count(AnsiLowerCase(name)) != 0; ++n) name = stem + "_" + std::to_string(n) + ext;
  usedNames_.insert(AnsiLowerCase(name));
  return name;
}

std::string THtmlPhotoCopier::Place(const std::string& fullPath) {
  std::error_code ec;
  const fs::path source = fs::weakly_canonical(fs::path(fullPath), ec);
  const std::string key = ec ? fullPath : source.string();
  if (auto it = placed_.find(key); it != placed_.end()) return it->second;

  std::string& result = placed_[key];
  if (!fs::is_regular_file(source, ec)) return result;
  if (!copy_) {
    const fs::path base = fs::weakly_canonical(fs::path(outputDir_), ec);
    result = source.lexically_relative(base).generic_string();
    return result;
  }
  const fs::path folder = fs::path(outputDir_) / kPhotoFolder;
  fs::create_directories(folder, ec);
  const std::string name = UniqueName(source.filename().string());
  const fs::path target = folder / name;
  const auto size = fs::file_size(source, ec);
  const auto time = fs::last_write_time(source, ec);
  std::error_code tec;
  const bool same = fs::exists(target, tec) && fs::file_size(target, tec) == size && !tec &&
                    fs::last_write_time(target, tec) == time && !tec;
  if (!same) {
    if (!fs::copy_file(source, target, fs::copy_options::overwrite_existing, ec)) return result;
    fs::last_write_time(target, time, ec);
    ++copied_;
  }
  result = std::string(kPhotoFolder) + "/" + name;
  NoteHtmlFile(result);
  return result;
}
