// A page too large to hold whole (the family book of a large database):
// its markup is written in pieces, each encoded as THtmlPage encodes a whole
// page, so memory stays at one piece. Pieces must end at a line end.
#pragma once

#include <memory>
#include <string>

#include "core/ReplacingFile.h"

class THtmlPage;

class THtmlPageFile {
 public:
  // Opens a new file that replaces the one at path on Close; EInOutError
  // "Datei PATH konnte nicht geschrieben werden!" with the reason when that
  // fails (also from Append and Close). Without Close the old file stays.
  explicit THtmlPageFile(std::string path);
  ~THtmlPageFile();
  THtmlPageFile(const THtmlPageFile&) = delete;
  THtmlPageFile& operator=(const THtmlPageFile&) = delete;

  // Writes the page's markup so far and empties the page.
  void Append(THtmlPage& page);
  void Close();

 private:
  std::string path_;
  std::unique_ptr<TReplacingFile> file_;
  std::string bytes_;  // the encoded piece, its memory kept for the next
};
