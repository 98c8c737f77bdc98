#include "html/HtmlPageFile.h"

#include "core/Errors.h"
#include "html/HtmlPage.h"

THtmlPageFile::THtmlPageFile(std::string path) : path_(std::move(path)) {
  file_ = std::fopen(path_.c_str(), "wb");
  if (!file_) Fail();
}

THtmlPageFile::~THtmlPageFile() {
  if (file_) std::fclose(file_);
}

void THtmlPageFile::Fail() { throw EInOutError("Datei " + path_ + " konnte nicht geschrieben werden!"); }

void THtmlPageFile::Append(THtmlPage& page) {
  const std::string bytes = EncodeHtmlPage(page.Text());
  page = THtmlPage();
  if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) Fail();
}

void THtmlPageFile::Close() {
  std::FILE* f = file_;
  file_ = nullptr;
  if (std::fclose(f) != 0) Fail();
}
