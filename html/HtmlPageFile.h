// A page too large to hold whole (the family book of a large database):
// its markup is written in pieces, each encoded as THtmlPage encodes a whole
// page, so memory stays at one piece. Pieces must end at a line end.
#pragma once

#include <cstdio>
#include <string>

class THtmlPage;

class THtmlPageFile {
 public:
  // Opens path for writing, replacing a file there; EInOutError "Datei PATH
  // konnte nicht geschrieben werden!" when that fails (also from Append and Close).
  explicit THtmlPageFile(std::string path);
  ~THtmlPageFile();
  THtmlPageFile(const THtmlPageFile&) = delete;
  THtmlPageFile& operator=(const THtmlPageFile&) = delete;

  // Writes the page's markup so far and empties the page.
  void Append(THtmlPage& page);
  void Close();

 private:
  void Fail();

  std::string path_;
  std::FILE* file_ = nullptr;
};
