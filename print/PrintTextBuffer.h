// The text file of the text-file mode, gathered in memory and written whole
// when the job has ended (the program's text-file encoding and CR LF line
// ends, through a temporary file), so a failed job leaves no half file.
#pragma once

#include <string>

#include "print/PrintTextFile.h"

class TPrintTextBuffer : public IPrintTextFile {
 public:
  void WriteText(const std::string& text) override { text_ += text; }
  void WriteLineBreak() override { text_ += '\n'; }

  // The text so far, lines ended by "\n".
  const std::string& Text() const { return text_; }
  // Throws EInOutError.
  void Save(const std::string& path) const;

 private:
  std::string text_;
};
