// Where the pages find a person's media files. Copying: each distinct source
// file goes once into the output directory's "fotos" folder under a name of
// its own; two sources with the same file name from different folders get
// different names ("bild1.jpg", "bild1_2.jpg"). Not copying: the path from
// the output directory to the file. Either way a file that does not exist
// gives no path, so no page links to nothing.
#pragma once

#include <map>
#include <set>
#include <string>

inline constexpr const char* kPhotoFolder = "fotos";

class THtmlPhotoCopier {
 public:
  // outputDir ends in '/' or not; copy chooses between the two ways.
  THtmlPhotoCopier(std::string outputDir, bool copy);

  // The page-relative path ('/' between parts, not yet URL-encoded) of the
  // media file at fullPath, copying it on first use; empty when the file
  // does not exist or cannot be copied. A copy left by an earlier run with
  // the same size and time is kept.
  std::string Place(const std::string& fullPath);
  int Copied() const { return copied_; }

 private:
  std::string UniqueName(const std::string& fileName);

  std::string outputDir_;
  bool copy_;
  std::map<std::string, std::string> placed_;  // source path -> relative path ("" when missing)
  std::set<std::string> usedNames_;            // lower-case names in the folder
  int copied_ = 0;
};
