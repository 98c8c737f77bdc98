// The import's message list, written to its file as the messages come, so
// that memory does not grow with them (a rich file of a million persons
// brings millions). The file is UTF-8 with a byte-order mark, one message a
// line, CR LF ("GedImport.txt"): a file given, or a temporary one removed
// with the list.
#pragma once

#include <fstream>
#include <string>

class TGedMessageList {
 public:
  // path empty: a temporary file. Throws EInOutError when the file cannot
  // be made.
  explicit TGedMessageList(const std::string& path = {});
  ~TGedMessageList();
  TGedMessageList(const TGedMessageList&) = delete;
  TGedMessageList& operator=(const TGedMessageList&) = delete;

  void Add(const std::string& message);
  long Count() const { return count_; }
  const std::string& Path() const { return path_; }
  // Writes what is held to the file; throws EInOutError when it could not
  // be written (a full disk).
  void Flush();
  // Flushes and copies the whole list to path, replacing a file there once
  // complete; throws EInOutError.
  void SaveAs(const std::string& path);

 private:
  std::string path_;
  bool temporary_ = false;
  std::ofstream out_;
  long count_ = 0;
};
