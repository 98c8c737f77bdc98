// The Tiny Tafel file: the sender's header lines (each only when its setting
// is not empty), "F Orvelin 2.1", the "R" texts, one line per surname
// ("S530 1790:1881 Schmidt\Bern/Basel") and "W" with the day's date in the
// GEDCOM form; code page 1252 with CR LF.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "exchange/foko/SurnameTable.h"

struct TTinyTafelSender {
  std::string Name, Telefon;
  std::array<std::string, 4> Adresse, Mail, tinyText;
};

// The lines without their CR LF, as UTF-8; today is "yyyy.mm.dd".
std::vector<std::string> TinyTafelLines(const TSurnameRows& rows, const TTinyTafelSender& sender,
                                        const std::string& today);
// Creates (or replaces) the file with today's date; throws EInOutError.
void WriteTinyTafelFile(const std::string& path, const TSurnameRows& rows, const TTinyTafelSender& sender);
// "Tiny-Tafel-Datei " + path + " wurde erstellt."
std::string TinyTafelFileMessage(const std::string& path);
