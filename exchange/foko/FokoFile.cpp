#include "exchange/foko/FokoFile.h"

#include "core/CodePage.h"
#include "core/TextFile.h"
#include "core/Utf8.h"
#include "db/PrefixRange.h"
#include "exchange/foko/FokoTable.h"

namespace {

// Padded with blanks to width characters and cut to it.
std::string Field(const std::string& text, std::size_t width) {
  std::string out = utf8::Truncate(text, width);
  out.append(width - utf8::Length(out), ' ');
  return out;
}

}  // namespace

std::string FokoAssociationCode(const std::string& gvText) {
  const std::string t = TrimmedText(gvText);
  const std::size_t blank = t.find(' ');
  return blank == std::string::npos ? std::string() : TrimmedText(t.substr(0, blank));
}

std::string FokoLine(const TSurnameRow& row, const std::string& gvText, const std::string& mnrText) {
  using C = TFokoTable;
  return Field(FokoAssociationCode(gvText), 3) + ";" + Field(mnrText, 4) + ";" + Field(row[C::Name], 32) + ";" +
         Field(row[C::Bek], 2) + ";" + Field(row[C::Staat], 3) + ";" + Field(row[C::PlzKz], 6) + ";" +
         Field(row[C::Ort], 24) + ";" + Field(row[C::Ter], 3) + ";" + Field(row[C::MK], 1) + Field(row[C::MKZ], 1) +
         ";" + Field(row[C::Von], 4) + ";" + Field(row[C::Bis], 4);
}

void WriteFokoFile(const std::string& path, const TSurnameRows& rows, const std::string& gvText,
                   const std::string& mnrText) {
  std::string text;
  for (const TSurnameRow& row : rows) text += FokoLine(row, gvText, mnrText) + "\r\n";
  WriteFileBytesAtomic(path, cp1252::FromUtf8(text));
}

std::string FokoFileMessage(const std::string& path) { return "FOKO-Datei " + path + " wurde erstellt."; }
