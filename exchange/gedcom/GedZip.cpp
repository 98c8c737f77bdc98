#include "exchange/gedcom/GedZip.h"

#include <zip.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <set>

#include "core/ZipHandle.h"
#include "core/EntryNames.h"
#include "core/Errors.h"
#include "core/FileHelpers.h"
#include "core/Media.h"
#include "core/Paths.h"
#include "core/TextCase.h"
#include "exchange/gedcom/Ged7Files.h"

namespace {

// The size the archive states for an entry (already checked against the
// limits), or none.
std::optional<std::uint64_t> StatedSize(zip_t* z, const std::string& entry) {
  zip_stat_t st;
  ::zip_stat_init(&st);
  if (::zip_stat(z, entry.c_str(), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE)) return std::nullopt;
  return st.size;
}

// Writes an entry to target through a temporary file beside it, as a
// stream. It stops at more bytes than the entry states or, stating none,
// than most: the checks before trusted the stated size.
void Extract(zip_t* z, const std::string& entry, const std::string& target, std::uint64_t most) {
  const std::uint64_t stated = StatedSize(z, entry).value_or(most);
  zip_file_t* f = ::zip_fopen(z, entry.c_str(), 0);
  if (!f) throw EInOutError("Der Eintrag \"" + entry + "\" der GEDZIP-Datei kann nicht gelesen werden.");
  const std::string temp = target + ".part";
  std::ofstream out(temp, std::ios::binary | std::ios::trunc);
  char buffer[1 << 16];
  zip_int64_t n = 0;
  std::uint64_t read = 0;
  while ((n = ::zip_fread(f, buffer, sizeof buffer)) > 0) {
    read += static_cast<std::uint64_t>(n);
    if (read > stated) break;
    out.write(buffer, n);
  }
  ::zip_fclose(f);
  out.close();
  if (read > stated) {
    std::remove(temp.c_str());
    throw UnpackedBeyondStatedSize(entry, stated);
  }
  if (n < 0 || !out || std::rename(temp.c_str(), target.c_str()) != 0) {
    std::remove(temp.c_str());
    throw EInOutError("Der Eintrag \"" + entry + "\" der GEDZIP-Datei kann nicht nach \"" + target +
                      "\" geschrieben werden.");
  }
}

// The archive path of a stored media name: its path below the media
// directory, or "media/" and its name; names that meet are numbered.
class TEntryNames {
 public:
  std::string For(const std::string& stored) {
    const auto known = byStored_.find(stored);
    if (known != byStored_.end()) return known->second;
    std::string rel = IsAbsoluteMediaName(stored) ? MediaRelativePath(stored) : stored;
    std::replace(rel.begin(), rel.end(), '\\', '/');
    if (!IsPlainEntryPath(rel) || rel == kGedZipMainEntry) rel = "media/" + ExtractFileName(MediaFullPath(stored));
    std::string name = rel;
    for (int n = 2; used_.count(AnsiLowerCase(name)); ++n) {
      const std::size_t slash = rel.rfind('/');
      name = rel.substr(0, slash + 1) + std::to_string(n) + "_" + rel.substr(slash + 1);
    }
    used_.insert(AnsiLowerCase(name));
    byStored_.emplace(stored, name);
    return name;
  }
  const std::map<std::string, std::string>& All() const { return byStored_; }

 private:
  std::set<std::string> used_{kGedZipMainEntry};
  std::map<std::string, std::string> byStored_;
};

}  // namespace

bool IsGedZipName(const std::string& path) {
  return path.size() > 4 && AnsiLowerCase(path.substr(path.size() - 4)) == ".gdz";
}

TGedZipExportResult RunGedZipExport(TAhnenDB& db, const std::string& fileName, const TGedExportOptions& options,
                                    IGedRunReport& progress) {
  TGedZipExportResult result;
  TEntryNames names;
  TGedExportOptions seven = options;
  seven.Gedcom7 = true;
  seven.MediaUri = [&names](const std::string& stored) {
    if (IsWebUri(stored)) return stored;
    return FileUriOf(names.For(stored));
  };
  const std::string gedcom = TempFileName();
  const std::string temp = fileName + ".tmp";
  struct TCleanUp {
    std::string a, b;
    ~TCleanUp() {
      std::remove(a.c_str());
      std::remove(b.c_str());
    }
  } cleanUp{gedcom, temp};
  result.gedcom = RunGedExport(db, gedcom, seven, progress);
  if (result.gedcom.Cancelled) return result;
  progress.Status("GEDZIP-Datei wird geschrieben...");
  {
    TZipHandle zip(temp, TZipHandle::Mode::Create);
    const auto add = [&](const std::string& path, const std::string& entry) {
      zip_source_t* source = ::zip_source_file(zip.Get(), path.c_str(), 0, 0);
      if (!source || ::zip_file_add(zip.Get(), entry.c_str(), source, ZIP_FL_ENC_UTF_8) < 0) {
        if (source) ::zip_source_free(source);
        throw EInOutError("\"" + path + "\" kann nicht in die GEDZIP-Datei aufgenommen werden.");
      }
    };
    add(gedcom, kGedZipMainEntry);
    for (const auto& [stored, entry] : names.All()) {
      const std::string path = MediaFullPath(stored);
      if (!FileExists(path)) {
        result.missing.push_back(stored);
        progress.AddMessage("Mediendatei nicht gefunden, nicht aufgenommen: " + path);
        continue;
      }
      add(path, entry);
      ++result.media;
    }
    try {
      zip.Commit();
    } catch (const EInOutError& e) {
      throw EInOutError("Die GEDZIP-Datei \"" + fileName + "\" kann nicht geschrieben werden. " + e.what());
    }
  }
  if (std::rename(temp.c_str(), fileName.c_str()) != 0)
    throw EInOutError("Die GEDZIP-Datei \"" + fileName + "\" kann nicht geschrieben werden.");
  progress.AddMessage("GEDZIP-Datei geschrieben, Mediendateien: " + std::to_string(result.media));
  progress.Status("");
  return result;
}

TGedZipImport::TGedZipImport(const std::string& zipPath, const std::string& mediaDir, const TGedZipLimits& limits)
    : zipPath_(zipPath), mediaDir_(IncludeTrailingSeparator(mediaDir)) {
  TZipHandle zip(zipPath, TZipHandle::Mode::Read);
  const zip_int64_t count = ::zip_get_num_entries(zip.Get(), 0);
  bool main = false;
  for (zip_int64_t i = 0; i < count; ++i) {
    const auto index = static_cast<zip_uint64_t>(i);
    const char* raw = ::zip_get_name(zip.Get(), index, 0);
    const std::string name = raw ? raw : "";
    if (IsLinkOrDirectoryEntry(zip.Get(), index, name)) continue;
    // An archive made to fill the disk is refused before anything is written,
    // by the rule the restore of a backup follows.
    zip_stat_t st;
    ::zip_stat_init(&st);
    if (::zip_stat_index(zip.Get(), index, 0, &st) == 0 && (st.valid & ZIP_STAT_SIZE) &&
        (st.valid & ZIP_STAT_COMP_SIZE))
      CheckPackingRatio(name, st.size, st.comp_size);
    if (name == kGedZipMainEntry) main = true;
    else entries_.push_back(name);
  }
  if (!main)
    throw EInOutError("Die GEDZIP-Datei \"" + zipPath + "\" enthält keine Datei \"" + kGedZipMainEntry + "\".");
  temp_ = TempFileName();
  try {
    // Unpacked in the temporary directory, where a 7.0 file's 5.5 form
    // goes beside it; the import holds much of what it reads in memory.
    TUnpackLimit unpack;
    unpack.where = ExtractFilePath(temp_);
    unpack.freeSpace = limits.freeSpace(unpack.where);
    unpack.copies = 2;
    unpack.memory = limits.memory;
    CheckUnpackedSize(kGedZipMainEntry, StatedSize(zip.Get(), kGedZipMainEntry).value_or(0), unpack);
    const std::uint64_t most = std::min(unpack.freeSpace / unpack.copies,
                                        unpack.memory ? unpack.memory : std::numeric_limits<std::uint64_t>::max());
    Extract(zip.Get(), kGedZipMainEntry, temp_, most);
    import_ = std::make_unique<TGedImport>(temp_, [this](const std::string& file) {
      if (std::find(entries_.begin(), entries_.end(), file) == entries_.end()) return file;
      // Stored relative to the media directory, where CopyMedia puts it.
      if (!IsPlainEntryPath(file)) {
        wanted_[file] = "Name führt aus dem Media-Verzeichnis heraus";
        return file;
      }
      wanted_.emplace(file, "");
      return file;
    });
  } catch (...) {
    std::remove(temp_.c_str());
    throw;
  }
}

TGedZipImport::~TGedZipImport() {
  import_.reset();
  if (!temp_.empty()) std::remove(temp_.c_str());
}

std::vector<std::string> TGedZipImport::CopyMedia() {
  std::vector<std::string> messages;
  TZipHandle zip(zipPath_, TZipHandle::Mode::Read);
  std::uint64_t need = 0;
  for (const auto& [entry, refused] : wanted_) {
    zip_stat_t st;
    ::zip_stat_init(&st);
    if (refused.empty() && ::zip_stat(zip.Get(), entry.c_str(), 0, &st) == 0) need += st.size;
  }
  if (need > 0 && static_cast<std::uint64_t>(std::max<std::int64_t>(0, FreeDiskSpace(mediaDir_))) < need)
    throw EInOutError("Die Mediendateien der GEDZIP-Datei passen nicht in das Media-Verzeichnis " + mediaDir_ + ".");
  int copied = 0;
  for (const auto& [entry, refused] : wanted_) {
    if (!refused.empty()) {
      messages.push_back("Mediendatei \"" + entry + "\" nicht übernommen: " + refused);
      continue;
    }
    const std::string target = mediaDir_ + entry;
    if (FileExists(target)) {
      messages.push_back("Mediendatei " + target + " besteht schon und bleibt, wie sie ist");
      continue;
    }
    std::filesystem::create_directories(std::filesystem::path(target).parent_path());
    Extract(zip.Get(), entry, target, need);
    ++copied;
  }
  messages.push_back("Mediendateien ins Media-Verzeichnis kopiert: " + std::to_string(copied));
  return messages;
}
