#include "html/HtmlPage.h"

#include <cstdio>

#include "core/CodePage.h"
#include "core/Errors.h"

std::string EncodeHtmlPage(std::string_view utf8) {
  const std::string bytes = cp1252::FromUtf8(utf8);
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 24);
  for (char c : bytes) {
    if (c == '\r') continue;
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

void THtmlPage::Save(const std::string& path) const {
  const std::string bytes = EncodeHtmlPage(text_);
  // Thousands of sheets are written per run; a plain write keeps that fast.
  // A page cut short by a crash is written again by the next run.
  std::FILE* f = std::fopen(path.c_str(), "wb");
  bool ok = f != nullptr;
  if (ok) ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  if (f && std::fclose(f) != 0) ok = false;
  if (!ok) throw EInOutError("Datei " + path + " konnte nicht geschrieben werden!");
}
