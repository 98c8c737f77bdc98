#include "html/PhotoCopier.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "core/Paths.h"
#include "core/TextCase.h"
#include "html/HtmlOutputRun.h"
#include "html/HtmlThumbnailer.h"

namespace fs = std::filesystem;

namespace {

// Eight hex digits of the source's path: the same picture gets the same
// thumbnail name in every run, two of the same name from two folders not.
std::string PathDigits(const std::string& path) {
  std::uint32_t h = 2166136261u;
  for (unsigned char c : path) h = (h ^ c) * 16777619u;
  char digits[9];
  std::snprintf(digits, sizeof digits, "%08x", static_cast<unsigned>(h));
  return digits;
}

}  // namespace

THtmlPhotoCopier::THtmlPhotoCopier(std::string outputDir, bool copy, const IHtmlThumbnailer* thumbnailer)
    : outputDir_(IncludeTrailingSeparator(outputDir)), copy_(copy), thumbnailer_(thumbnailer) {
  // The thumbnails' folder is no name an original may take.
  usedNames_.insert(kThumbnailFolder);
}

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

std::string THtmlPhotoCopier::ThumbnailName(const std::string& source) {
  const fs::path p(source);
  const std::string base = p.stem().string() + "-" + PathDigits(source);
  std::string name = base + ".jpg";
  for (int n = 2; usedThumbnailNames_.count(AnsiLowerCase(name)) != 0; ++n)
    name = base + "_" + std::to_string(n) + ".jpg";
  usedThumbnailNames_.insert(AnsiLowerCase(name));
  return name;
}

std::string THtmlPhotoCopier::Thumbnail(const std::string& fullPath) {
  if (!thumbnailer_) return {};
  std::error_code ec;
  const fs::path source = fs::weakly_canonical(fs::path(fullPath), ec);
  const std::string key = ec ? fullPath : source.string();
  if (auto it = thumbnails_.find(key); it != thumbnails_.end()) return it->second;

  std::string& result = thumbnails_[key];
  if (!fs::is_regular_file(source, ec)) return result;
  const fs::path folder = fs::path(outputDir_) / kPhotoFolder / kThumbnailFolder;
  fs::create_directories(folder, ec);
  const std::string name = ThumbnailName(key);
  const fs::path target = folder / name;
  const auto time = fs::last_write_time(source, ec);
  std::error_code tec;
  // A thumbnail carries its source's time: an unchanged source keeps it.
  const bool same = !ec && fs::is_regular_file(target, tec) && fs::last_write_time(target, tec) == time && !tec;
  if (!same) {
    if (!thumbnailer_->Write(source.string(), target.string(), kThumbnailSide)) {
      fs::remove(target, tec);
      return result;
    }
    if (!ec) fs::last_write_time(target, time, tec);
  }
  result = std::string(kPhotoFolder) + "/" + kThumbnailFolder + "/" + name;
  NoteHtmlFile(result);
  return result;
}
