#include "exchange/foko/TinyTafelFile.h"

#include <chrono>
#include <cstdio>

#include "core/Clock.h"
#include "core/CodePage.h"
#include "core/TextFile.h"
#include "db/PrefixRange.h"
#include "exchange/foko/TinyTafelTable.h"
#include "exchange/gedcom/GedDates.h"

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
                                        const std::string& today) {
  std::vector<std::string> lines;
  auto header = [&](const char* tag, const std::string& setting) {
    const std::string t = TrimmedText(setting);
    if (!t.empty()) lines.push_back(tag + t);
  };
  header("N ", sender.Name);
  for (const std::string& a : sender.Adresse) header("A ", a);
  header("T ", sender.Telefon);
  for (std::size_t i = 0; i < 3; ++i) header("S ", sender.Mail[i]);  // the fourth is not written
  lines.push_back("F Orvelin 2.1");
  for (const std::string& t : sender.tinyText) header("R ", t);
  using C = TTinyTafelTable;
  for (const TSurnameRow& row : rows) {
    std::string line = row[C::SoundexCode] + " " + row[C::Von] + ":" + row[C::Bis] + " " + row[C::Name];
    if (!TrimmedText(row[C::OrtVon]).empty()) line += "\\" + row[C::OrtVon];
    if (!TrimmedText(row[C::OrtBis]).empty()) line += "/" + row[C::OrtBis];
    lines.push_back(std::move(line));
  }
  lines.push_back("W " + DateToGedcom(today, 0));
  return lines;
}

void WriteTinyTafelFile(const std::string& path, const TSurnameRows& rows, const TTinyTafelSender& sender) {
  std::string text;
  for (const std::string& line : TinyTafelLines(rows, sender, Today())) text += line + "\r\n";
  WriteFileBytesAtomic(path, cp1252::FromUtf8(text));
}

std::string TinyTafelFileMessage(const std::string& path) { return "Tiny-Tafel-Datei " + path + " wurde erstellt."; }
