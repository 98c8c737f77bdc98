// GEDZIP (".gdz"): a zip archive holding "gedcom.ged", a GEDCOM 7.0 file,
// and the media files it names by their paths inside the archive.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/FileHelpers.h"
#include "core/ZipLimits.h"
#include "exchange/gedcom/GedExport.h"
#include "exchange/gedcom/GedImport.h"

inline constexpr const char* kGedZipMainEntry = "gedcom.ged";

// True for a name ending in ".gdz" (letter case aside).
bool IsGedZipName(const std::string& path);

struct TGedZipExportResult {
  TGedExportResult gedcom;
  int media = 0;                       // media files packed
  std::vector<std::string> missing;    // stored names whose file is not there
};

// Writes the GEDCOM 7.0 export and the media files of the persons written
// into the archive fileName (replaced only when all went well). A media
// file below the media directory keeps its relative path, any other goes to
// "media/" under its name (numbered when names meet). Throws EInOutError.
TGedZipExportResult RunGedZipExport(TAhnenDB& db, const std::string& fileName, const TGedExportOptions& options,
                                    IGedRunReport& progress);

// What the import of a GEDZIP archive may take: "gedcom.ged" is unpacked
// into the temporary directory, where a 7.0 file's 5.5 form goes beside it.
// Replaceable, so that tests need no gigabytes.
struct TGedZipLimits {
  std::function<std::uint64_t(const std::string& dir)> freeSpace = [](const std::string& dir) {
    return static_cast<std::uint64_t>(FreeDiskSpace(dir));
  };
  std::uint64_t memory = PhysicalMemory();
};

// The import of a GEDZIP archive: "gedcom.ged" is read as any GEDCOM file;
// after the run, CopyMedia copies the media files it names from the archive
// into the media directory. Only plain relative names are taken (no "..",
// no absolute path, no drive, no link): a name that would lead out of the
// media directory is refused and reported.
class TGedZipImport {
 public:
  // Throws EInOutError when the archive cannot be read, holds no
  // "gedcom.ged", an entry would unpack beyond the packing limit
  // (CheckPackingRatio), "gedcom.ged" would not fit the free space of the
  // temporary directory twice or is larger than the memory
  // (CheckUnpackedSize), or an entry gives more bytes than it states.
  TGedZipImport(const std::string& zipPath, const std::string& mediaDir, const TGedZipLimits& limits = {});
  ~TGedZipImport();
  TGedZipImport(const TGedZipImport&) = delete;
  TGedZipImport& operator=(const TGedZipImport&) = delete;

  TGedImport& Import() { return *import_; }
  // Copies the media the file names; an existing file is kept. Gives the
  // messages (one per refused, missing or kept file, and the count).
  std::vector<std::string> CopyMedia();

 private:
  std::string zipPath_;
  std::string mediaDir_;
  std::string temp_;
  std::vector<std::string> entries_;  // the archive's file entries
  std::map<std::string, std::string> wanted_;  // entry -> why refused (empty: to copy)
  std::unique_ptr<TGedImport> import_;
};
