/*
 * Streams a large page into a TReplacingFile in encoded pieces; Close then commits it to the
 * current run.
 */
#include "html/HtmlPageFile.h"

#include "core/Errors.h"
#include "html/HtmlPage.h"

THtmlPageFile::THtmlPageFile(std::string path)
    : path_(path),
      file_(std::make_unique<TReplacingFile>(path, "Datei " + path + " konnte nicht geschrieben werden!", false,
                                             HtmlPagesInPlace())) {}

THtmlPageFile::~THtmlPageFile() = default;

void THtmlPageFile::Append(THtmlPage& page) {
  bytes_.clear();
  AppendEncodedHtmlPage(bytes_, page.Text(), CurrentHtmlCharset());
  page.Clear();
  file_->Write(bytes_);
}

void THtmlPageFile::Close() {
  // Taken out of the member, the file is released once committed, whether CommitHtmlFile returns
  // or throws.
  const std::unique_ptr<TReplacingFile> file = std::move(file_);
  CommitHtmlFile(*file, path_);
}
