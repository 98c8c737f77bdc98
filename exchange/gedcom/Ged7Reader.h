// Reads the records of a GEDCOM file into the same trees as TGedReader,
// with less work per line, for files in which TGedReader finds nothing to
// report: a 7.0 file as programs write it. At the first thing TGedReader
// would report (a line it must repair, a level jump, a missing TRLR) the
// reading stops; Failed() tells, and the caller reads the file again with
// TGedReader, which reports and repairs. What the decoder reports goes to
// the sink as with TGedReader.
#pragma once

#include <fstream>
#include <string>
#include <vector>

#include "exchange/gedcom/GedcomLine.h"
#include "exchange/gedcom/GedcomLineParser.h"
#include "exchange/gedcom/GedcomLineSource.h"

class TGed7Reader {
 public:
  // Throws EInOutError when the file cannot be opened.
  explicit TGed7Reader(const std::string& path, TGedProblemSink sink = {});
  TGed7Reader(const TGed7Reader&) = delete;
  TGed7Reader& operator=(const TGed7Reader&) = delete;

  // The next record; false at the end of the file and when reading failed.
  bool Next(TGedRecord& record);
  bool Failed() const { return failed_; }

 private:
  struct TOpen {
    int stated;
    TGedLine* node;
  };

  // The next line into parts_; false at the end and when reading failed.
  bool ReadParts();
  void Assign(TGedLine& line, int level) const;
  // parts_ below the open lines, or into the value of the last one.
  bool Attach();
  bool Fail();

  std::ifstream file_;
  TGedLineSource source_;
  TGedLineParts parts_;
  std::vector<TOpen> open_;
  TGedLine pending_;  // the level-0 line that ended the last record
  bool havePending_ = false;
  bool ended_ = false;
  bool failed_ = false;
  bool sawRecord_ = false;
  bool sawTrailer_ = false;
};
