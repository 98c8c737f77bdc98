// The lines of a file written anew from another (a GEDCOM 7.0 file as the
// 5.5 lines the import reads), each with the line of the original it came
// from, so that messages about the written file name the lines the user has.
#pragma once

#include <string>
#include <vector>

class TGedLineMap {
 public:
  // The next written lines, up to the count given, came from the original's
  // line; 0 for lines of no single original line (a header made anew).
  void Extend(long written, long original);
  bool Empty() const { return origin_.empty(); }
  // The original line of a written one; the number itself beyond the map.
  long Original(long written) const;
  // Every "Zeile N" of a message with N as the original line.
  std::string InMessage(const std::string& text) const;

 private:
  std::vector<long> origin_;  // [written line - 1] -> original line
};
