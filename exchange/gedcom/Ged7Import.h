// GEDCOM 7.0 files, read through the 5.5 import: the file is written anew, as
// the 5.5 lines that say the same, into a temporary file the import reads.
// What 5.5 cannot say either stays as a line the 5.5 import keeps and
// reports as it does any unknown line; what the mapping itself settles
// (pointers to no one, a sex the tables cannot hold) is reported here.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "exchange/gedcom/GedLineMap.h"

// "7.0" (what the header's GEDC VERS says) when the file's header declares
// a version 7, otherwise empty. Reads the header only; throws EInOutError
// when the file cannot be opened.
std::string Gedcom7Version(const std::string& path);

// Maps the file a FILE line names (decoded, as FileOfUri gives it) to the
// name the 5.5 lines carry; unset keeps it. May be asked twice for a file
// (when the quick reading gives up and the file is read again).
using TGed7FileMap = std::function<std::string(const std::string& file)>;

struct TGed7Reading {
  std::string version;                // the header's GEDC VERS
  std::vector<std::string> messages;  // for the import's message list
  std::vector<std::string> files;     // every FILE named, decoded, in order
  // The original line of each 5.5 line, for the messages of the 5.5 import.
  TGedLineMap lines;
  // The file has its trailer; when not, the reading has said so.
  bool trailer = false;
};

// Reads the 7.0 file and writes its 5.5 form (UTF-8, CONT, no CONC) into the
// file target, made anew, mapping each line as it is read. The lines go out
// record by record: memory holds one record, not the file. Throws
// EInOutError when target cannot be written.
TGed7Reading ConvertGedcom7(const std::string& path, const std::string& target, const TGed7FileMap& fileMap = {});

// The 5.5 form of a 7.0 file in a temporary file, removed with the object.
class TGed7Source {
 public:
  // Does nothing for a file that is no 7.0 file.
  explicit TGed7Source(const std::string& path, const TGed7FileMap& fileMap = {});
  ~TGed7Source();
  TGed7Source(const TGed7Source&) = delete;
  TGed7Source& operator=(const TGed7Source&) = delete;

  bool IsGedcom7() const { return !temp_.empty(); }
  // The file the 5.5 import reads: the temporary file or the path given.
  const std::string& ReadPath() const { return temp_.empty() ? path_ : temp_; }
  const TGed7Reading& Reading() const { return reading_; }

 private:
  std::string path_;
  std::string temp_;
  TGed7Reading reading_;
};
