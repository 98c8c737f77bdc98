// The FOKO file: one line per table row, eleven fixed-width fields separated
// by ";" (97 characters), in code page 1252 with CR LF. The association code
// comes from the text of the association box, the member number as typed.
// Texts 1252 cannot hold are transliterated (TransliterateFor1252), so that
// every field keeps its width, and a ";" inside a field becomes ",".
#pragma once

#include <string>

#include "core/Transliteration.h"
#include "exchange/foko/SurnameTable.h"

// The association code of a box text "123 Verein ...": trimmed, up to its
// first blank, trimmed again; empty for a text without a blank.
std::string FokoAssociationCode(const std::string& gvText);
// One line without its CR LF, as UTF-8; every field exactly its width.
std::string FokoLine(const TSurnameRow& row, const std::string& gvText, const std::string& mnrText,
                     TTransliterationNotes& notes);
// Creates (or replaces) the file; throws EInOutError. Returns what the
// transliteration changed, to be shown once (empty when nothing).
std::string WriteFokoFile(const std::string& path, const TSurnameRows& rows, const std::string& gvText,
                          const std::string& mnrText);
// "FOKO-Datei " + path + " wurde erstellt."
std::string FokoFileMessage(const std::string& path);
