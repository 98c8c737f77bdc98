// What a backup of a database puts into its archive, worked out before a
// byte is written: the database part (the data directory's files of the
// twelve patterns, in pattern order) and the media part (the regular files
// directly in the media directory). Media the archive cannot hold are named:
// those the Media table refers to outside the media directory or in a
// sub-folder of it, and the sub-folders themselves; they are left out and
// listed, never dropped silently; so are media files elsewhere in the data
// directory, which the media directory does not lead to.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct TArchiveFile {
  std::string path;   // the file on disk
  std::string entry;  // its entry name in the archive: the plain file name
  std::uint64_t size = 0;
  bool media = false;
};

struct TBackupPlan {
  std::string projectFile;
  std::string dataDir;               // ends in '/'
  std::string mediaDir;              // ends in '/'
  std::vector<TArchiveFile> files;   // database part first
  std::vector<std::string> leftOut;  // media that are not taken, as stored or found
  // Folders of the data directory holding media files the media directory
  // does not lead to (a copy's own media while it points elsewhere), each
  // with the number of such files, sorted.
  std::vector<std::pair<std::string, int>> strayMedia;
  std::uint64_t TotalBytes() const;
};

// Throws EInOutError with the window's message when the media directory
// is wanted and does not exist, when a media file's name is one of the
// database part's (a restore would take it for a table file), or when a
// table file has a journal that opening does not roll back (the database
// is being changed). archivePath is never taken into the archive itself.
TBackupPlan MakeBackupPlan(const std::string& projectFile, bool withData, bool withMedia,
                           const std::string& archivePath);
