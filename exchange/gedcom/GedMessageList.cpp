#include "exchange/gedcom/GedMessageList.h"

#include <cstdio>
#include <filesystem>

#include "core/Errors.h"
#include "core/FileHelpers.h"
#include "core/ReplacingFile.h"

namespace {

EInOutError NotWritten(const std::string& path) {
  return EInOutError("Die Meldungsliste \"" + path + "\" kann nicht geschrieben werden.");
}

}  // namespace

TGedMessageList::TGedMessageList(const std::string& path) : path_(path), temporary_(path.empty()) {
  if (temporary_) path_ = TempFileName();
  out_.open(path_, std::ios::binary | std::ios::trunc);
  // UTF-8, so that names outside code page 1252 stay as they were; the
  // byte-order mark tells editors so.
  out_ << "\xEF\xBB\xBF";
  if (!out_) {
    if (temporary_) std::remove(path_.c_str());
    throw NotWritten(path_);
  }
}

TGedMessageList::~TGedMessageList() {
  out_.close();
  if (temporary_) std::remove(path_.c_str());
}

void TGedMessageList::Add(const std::string& message) {
  out_ << message << "\r\n";
  ++count_;
}

void TGedMessageList::Flush() {
  out_.flush();
  if (!out_) throw NotWritten(path_);
}

void TGedMessageList::SaveAs(const std::string& path) {
  Flush();
  std::error_code same;
  if (std::filesystem::equivalent(path, path_, same)) return;
  std::ifstream in(path_, std::ios::binary);
  TReplacingFile target(path, "Die Meldungsliste \"" + path + "\" kann nicht geschrieben werden.", true);
  char buffer[1 << 16];
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0)
    target.Write(std::string_view(buffer, static_cast<std::size_t>(in.gcount())));
  if (in.bad()) throw NotWritten(path);
  target.Commit();
}
