#include "exchange/foko/TinyTafelFile.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "core/Clock.h"
#include "core/CodePage.h"
#include "core/EnglishDate.h"
#include "core/TextFile.h"
#include "core/TextHelpers.h"
#include "core/Utf8.h"
#include "exchange/foko/TinyTafelTable.h"

namespace {

std::string Today() {
  const auto days = std::chrono::floor<std::chrono::days>(Now());
  const std::chrono::year_month_day ymd{days};
  char buf[16];
  std::snprintf(buf, sizeof buf, "%04d.%02u.%02u", static_cast<int>(ymd.year()), static_cast<unsigned>(ymd.month()),
                static_cast<unsigned>(ymd.day()));
  return buf;
}

}  // namespace

std::vector<std::string> TinyTafelLines(const TSurnameRows& rows, const TTinyTafelSender& sender,
                                        const std::string& today, TTransliterationNotes& notes) {
  std::vector<std::string> lines;
  // A header's text has at most 35 characters (columns 3 to 37).
  auto headerLine = [&](const char* tag, const std::string& setting) {
    lines.push_back(tag + utf8::Truncate(notes.Take(TrimBlanksTabsAndLineBreaks(setting)), kTinyTafelHeaderText));
  };
  auto header = [&](const char* tag, const std::string& setting) {
    if (!TrimBlanksTabsAndLineBreaks(setting).empty()) headerLine(tag, setting);
  };
  headerLine("N ", sender.Name);  // the one header every reader requires, first
  for (const std::string& a : sender.Adresse) header("A ", a);
  header("T ", sender.Telefon);
  for (std::size_t i = 0; i < 3; ++i) header("S ", sender.Mail[i]);  // the fourth is not written
  lines.push_back("F Orvelin 2.1");
  for (const std::string& t : sender.tinyText) header("R ", t);
  lines.push_back("Z " + std::to_string(rows.size()));
  using C = TTinyTafelTable;
  // "\" and "/" start the places; inside a name or a place they would cut it.
  auto text = [&](const std::string& value) {
    std::string t = notes.Take(value);
    std::replace(t.begin(), t.end(), '\\', '-');
    std::replace(t.begin(), t.end(), '/', '-');
    return t;
  };
  // A year stands in its four columns, blanks where it is missing; the
  // column after each is the interest flag, here always "no particular".
  auto year = [](const std::string& y) {
    std::string t = utf8::Truncate(y, 4);
    t.append(4 - utf8::Length(t), ' ');
    return t;
  };
  for (const TSurnameRow& row : rows) {
    std::string code = utf8::Truncate(row[C::SoundexCode], 4);
    code.append(4 - utf8::Length(code), ' ');
    std::string line = code + " " + year(row[C::Von]) + " " + year(row[C::Bis]) + " " + text(row[C::Name]);
    if (!TrimBlanksTabsAndLineBreaks(row[C::OrtVon]).empty()) line += "\\" + text(row[C::OrtVon]);
    if (!TrimBlanksTabsAndLineBreaks(row[C::OrtBis]).empty()) line += "/" + text(row[C::OrtBis]);
    lines.push_back(std::move(line));
  }
  lines.push_back("W " + DateInEnglishWords(today).value_or(""));
  return lines;
}

std::string WriteTinyTafelFile(const std::string& path, const TSurnameRows& rows, const TTinyTafelSender& sender) {
  TTransliterationNotes notes;
  std::string text;
  for (const std::string& line : TinyTafelLines(rows, sender, Today(), notes)) text += line + "\r\n";
  WriteFileBytesAtomic(path, cp1252::FromUtf8(text));
  return notes.Report();
}

std::string TinyTafelFileMessage(const std::string& path) { return "Tiny-Tafel-Datei " + path + " wurde erstellt."; }
