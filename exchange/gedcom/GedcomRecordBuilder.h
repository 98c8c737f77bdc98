// Puts the lines of a GEDCOM file together into records, one level-0 line
// with its tree at a time, CONC and CONT joined, as they are read: whoever
// reads the lines hands each one in. Levels that jump, lines outside a record
// and a missing trailer are reported and repaired, never thrown.
#pragma once

#include <functional>
#include <vector>

#include "exchange/gedcom/GedcomLine.h"
#include "exchange/gedcom/GedcomLineParser.h"
#include "exchange/gedcom/GedcomProblem.h"

class TGedRecordBuilder {
 public:
  // Asked with the first line of each record whether to keep the lines below
  // it; those of a record not kept are checked and reported all the same.
  using TKeep = std::function<bool(const TGedLine& first)>;

  explicit TGedRecordBuilder(TGedProblemSink report, TKeep keep = {});
  TGedRecordBuilder(const TGedRecordBuilder&) = delete;
  TGedRecordBuilder& operator=(const TGedRecordBuilder&) = delete;

  // A readable line (physical line number, its parts, whether it ended in a
  // line end). True when it closed a record, which Completed() then holds
  // until the next call.
  bool Line(long number, const TGedLineParts& parts, bool terminated);
  // The end of the file at physical line lastLine: true when it closed a
  // record. Reports an empty file or a missing trailer.
  bool End(long lastLine);
  TGedRecord& Completed() { return completed_; }

 private:
  struct TOpen {
    int stated;  // the level as written in the file
    TGedLine* node;
  };

  void Start();
  void Attach(long number, const TGedLineParts& parts);
  void Close();

  TGedProblemSink report_;
  TKeep keep_;
  TGedRecord building_;
  TGedRecord completed_;
  bool open_ = false;      // building_ holds a record
  bool pending_ = false;   // building_ holds only the first line, kept undecided
  bool kept_ = false;
  std::vector<TGedLine> passed_;  // the open lines of a record not kept, one per depth
  std::vector<TOpen> path_;
  bool ended_ = false;
  bool sawRecord_ = false;
  bool sawTrailer_ = false;
  bool saidAfterTrailer_ = false;
};
