#include "html/HtmlPageFile.h"

#include "core/Errors.h"
#include "html/HtmlPage.h"

THtmlPageFile::THtmlPageFile(std::string path)
    : path_(path), file_(std::make_unique<TReplacingFile>(path, "Datei " + path + " konnte nicht geschrieben werden!", false)) {}

THtmlPageFile::~THtmlPageFile() = default;

void THtmlPageFile::Append(THtmlPage& page) {
  const std::string bytes = EncodeHtmlPage(page.Text(), CurrentHtmlCharset());
  page = THtmlPage();
  file_->Write(bytes);
}

void THtmlPageFile::Close() {
  const std::unique_ptr<TReplacingFile> file = std::move(file_);
  file->Commit();
  NoteHtmlFile(path_);
}
