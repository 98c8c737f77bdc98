// The Tiny Tafel file as readers of the format (version 1.6) take it: the
// "N" line first (always), the sender's other header lines (each only when
// its setting is not empty), "F Orvelin 2.1", the "R" texts, each header's
// text cut to 35 characters; the "Z" line with the number of data lines; one
// line per surname in fixed columns ("S530 1790 1881 Schmidt\Bern/Basel":
// the code, the two years each followed by its interest flag, blank here,
// blanks for a missing year); and "W" with the day's date in the GEDCOM
// form. Code page 1252 with CR LF; texts it cannot hold are transliterated.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/Transliteration.h"
#include "exchange/foko/SurnameTable.h"

inline constexpr std::size_t kTinyTafelHeaderText = 35;

struct TTinyTafelSender {
  std::string Name, Telefon;
  std::array<std::string, 4> Adresse, Mail, tinyText;
};

// The lines without their CR LF, as UTF-8; today is "yyyy.mm.dd".
std::vector<std::string> TinyTafelLines(const TSurnameRows& rows, const TTinyTafelSender& sender,
                                        const std::string& today, TTransliterationNotes& notes);
// Creates (or replaces) the file with today's date; throws EInOutError.
// Returns what the transliteration changed, to be shown once (or empty).
std::string WriteTinyTafelFile(const std::string& path, const TSurnameRows& rows, const TTinyTafelSender& sender);
// "Tiny-Tafel-Datei " + path + " wurde erstellt."
std::string TinyTafelFileMessage(const std::string& path);
