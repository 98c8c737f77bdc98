// The text file a page printer writes instead of pages (its text-file mode):
// printouts mirror every drawn fragment and line break into it. The owner
// decides the file's encoding and line ends.
#pragma once

#include <string>

class IPrintTextFile {
 public:
  virtual ~IPrintTextFile() = default;
  virtual void WriteText(const std::string& text) = 0;
  virtual void WriteLineBreak() = 0;
};
