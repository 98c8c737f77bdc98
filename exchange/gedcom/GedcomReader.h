// Streaming reader of GEDCOM records: one level-0 record at a time as a small
// tree, CONC and CONT joined. What is in the file is reported and repaired, never
// thrown, up to the real end; only an unreadable file throws EInOutError.
#pragma once

#include <fstream>
#include <functional>
#include <istream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "exchange/gedcom/GedcomLine.h"
#include "exchange/gedcom/GedcomLineParser.h"
#include "exchange/gedcom/GedcomLineSource.h"

class TGedReader {
 public:
  explicit TGedReader(const std::string& path, TGedProblemSink sink = {});
  // Reads from a stream the caller keeps alive.
  explicit TGedReader(std::istream& in, TGedProblemSink sink = {});
  TGedReader(const TGedReader&) = delete;
  TGedReader& operator=(const TGedReader&) = delete;

  // The next record; false at the end of the file. Lines before the first
  // level-0 line are reported and skipped.
  bool Next(TGedRecord& record);
  // The same, but the lines below the record's first line are kept only
  // when keep says so of that first line; the others are read, checked and
  // reported all the same. A quick look at a large file keeps what it shows.
  bool Next(TGedRecord& record, const std::function<bool(const TGedLine& first)>& keep);

  const TGedDecoder& Decoder() const { return source_.Decoder(); }
  long Lines() const { return source_.LineNumber(); }
  long Problems() const { return problems_; }

 private:
  struct TOpen {
    int stated;  // the level as written in the file
    TGedLine* node;
  };

  TGedReader(std::unique_ptr<std::ifstream> file, std::istream* in, TGedProblemSink sink);
  // whole: also the identifier and value of lines below level 0.
  bool ReadLine(TGedLine& line, bool whole);
  void Attach(std::vector<TOpen>& open, TGedLine&& line, bool keep);
  void Report(const TGedProblem& p);
  void AtEnd();

  std::unique_ptr<std::ifstream> file_;
  TGedProblemSink sink_;
  long problems_ = 0;
  TGedProblemSink counted_;  // counts, then passes on to sink_
  TGedLineSource source_;
  TGedLineParts parts_;           // the line being parsed, kept to reuse its buffers
  std::vector<TGedLine> passed_;  // the open lines of a record not kept, one per depth
  std::vector<TOpen> open_;
  TGedLine pending_;  // the level-0 line that ended the last record
  bool havePending_ = false;
  bool ended_ = false;
  bool sawRecord_ = false;
  bool sawTrailer_ = false;
  bool saidAfterTrailer_ = false;
};
