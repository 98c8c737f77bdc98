#include "print/PrintTextBuffer.h"

#include "core/TextFile.h"

// Puts "\r" before each "\n", encodes the whole text and writes it in one call to
// WriteFileBytesAtomic.
void TPrintTextBuffer::Save(const std::string& path) const {
  std::string crlf;
  crlf.reserve(text_.size() + text_.size() / 16);
  for (char ch : text_) {
    if (ch == '\n') crlf += '\r';
    crlf += ch;
  }
  WriteFileBytesAtomic(path, EncodeTextFile(crlf));
}
