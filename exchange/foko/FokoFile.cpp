#include "exchange/foko/FokoFile.h"

#include <algorithm>

#include "core/CodePage.h"
#include "core/TextFile.h"
#include "core/TextHelpers.h"
#include "core/Transliteration.h"
#include "core/Utf8.h"
#include "exchange/foko/FokoTable.h"

namespace {

// In 1252 (see TransliterateFor1252), padded with blanks to width
// characters and cut to it. A ";" inside would split the field for a reader.
std::string Field(const std::string& text, std::size_t width, TTransliterationNotes& notes) {
  std::string out = utf8::Truncate(notes.Take(text), width);
  std::replace(out.begin(), out.end(), ';', ',');
  out.append(width - utf8::Length(out), ' ');
  return out;
}

}  // namespace

std::string FokoAssociationCode(const std::string& gvText) {
  const std::string t = TrimBlanksTabsAndLineBreaks(gvText);
  const std::size_t blank = t.find(' ');
  return blank == std::string::npos ? std::string() : TrimBlanksTabsAndLineBreaks(t.substr(0, blank));
}

std::string FokoLine(const TSurnameRow& row, const std::string& gvText, const std::string& mnrText,
                     TTransliterationNotes& notes) {
  using C = TFokoTable;
  const auto field = [&](const std::string& text, std::size_t width) { return Field(text, width, notes); };
  return field(FokoAssociationCode(gvText), 3) + ";" + field(mnrText, 4) + ";" + field(row[C::Name], 32) + ";" +
         field(row[C::Bek], 2) + ";" + field(row[C::Staat], 3) + ";" + field(row[C::PlzKz], 6) + ";" +
         field(row[C::Ort], 24) + ";" + field(row[C::Ter], 3) + ";" + field(row[C::MK], 1) + field(row[C::MKZ], 1) +
         ";" + field(row[C::Von], 4) + ";" + field(row[C::Bis], 4);
}

std::string WriteFokoFile(const std::string& path, const TSurnameRows& rows, const std::string& gvText,
                          const std::string& mnrText) {
  TTransliterationNotes notes;
  std::string text;
  for (const TSurnameRow& row : rows) text += FokoLine(row, gvText, mnrText, notes) + "\r\n";
  WriteFileBytesAtomic(path, cp1252::FromUtf8(text));
  return notes.Report();
}

std::string FokoFileMessage(const std::string& path) { return "FOKO-Datei " + path + " wurde erstellt."; }
