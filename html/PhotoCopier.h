// Where the pages find a person's media files. Copying: each distinct source
// file goes once into the output directory's "fotos" folder under a name of
// its own; two sources with the same file name from different folders get
// different names ("bild1.jpg", "bild1_2.jpg"). Not copying: the path from
// the output directory to the file. Either way a file that does not exist
// gives no path, so no page links to nothing. Thumbnails go into the photo
// folder's own folder "klein", which no copied original may be named, one
// per source picture, kept from an earlier run while its source is unchanged.
#pragma once

#include <map>
#include <set>
#include <string>

inline constexpr const char* kPhotoFolder = "fotos";
inline constexpr const char* kThumbnailFolder = "klein";  // inside kPhotoFolder

class IHtmlThumbnailer;

class THtmlPhotoCopier {
 public:
  // outputDir ends in '/' or not; copy chooses between the two ways.
  // Without a thumbnailer the pages show the originals themselves.
  THtmlPhotoCopier(std::string outputDir, bool copy, const IHtmlThumbnailer* thumbnailer = nullptr);

  // The page-relative path ('/' between parts, not yet URL-encoded) of the
  // media file at fullPath, copying it on first use; empty when the file
  // does not exist or cannot be copied. A copy left by an earlier run with
  // the same size and time is kept.
  std::string Place(const std::string& fullPath);
  int Copied() const { return copied_; }

  bool MakesThumbnails() const { return thumbnailer_ != nullptr; }
  // The page-relative path of the thumbnail of the picture at fullPath,
  // written on first use; empty when there is no thumbnailer, the file does
  // not exist or cannot be read as a picture.
  std::string Thumbnail(const std::string& fullPath);

 private:
  std::string UniqueName(const std::string& fileName);
  std::string ThumbnailName(const std::string& source);

  std::string outputDir_;
  bool copy_;
  const IHtmlThumbnailer* thumbnailer_;
  std::map<std::string, std::string> thumbnails_;  // source path -> relative path ("" when none)
  std::set<std::string> usedThumbnailNames_;       // lower-case names in the thumbnail folder
  std::map<std::string, std::string> placed_;  // source path -> relative path ("" when missing)
  std::set<std::string> usedNames_;            // lower-case names in the folder
  int copied_ = 0;
};
