// The lines of a file written anew from another (a GEDCOM 7.0 file as the
// 5.5 lines the import reads), each with the line of the original it came
// from, so that messages about the written file name the lines the user has.
// Held as runs (lines that follow their original one to one, or many lines
// of one original line), so that it stays small for a file of millions of lines.
#pragma once

#include <string>
#include <vector>

class TGedLineMap {
 public:
  // The next written lines, up to the count given, came from the original's
  // line; 0 for lines of no single original line (a header made anew).
  void Extend(long written, long original);
  bool Empty() const { return written_ == 0; }
  // The original line of a written one; the number itself beyond the map.
  long Original(long written) const;
  // Every "Zeile N" of a message with N as the original line.
  std::string InMessage(const std::string& text) const;

 private:
  struct TRun {
    long first;     // the first written line of the run
    long original;  // its original line
    bool counting;  // the run's next lines follow the next original lines
  };
  long OriginalInRun(const TRun& run, long written) const {
    return run.counting ? run.original + (written - run.first) : run.original;
  }

  std::vector<TRun> runs_;  // by first written line
  long written_ = 0;        // the last written line mapped
};
