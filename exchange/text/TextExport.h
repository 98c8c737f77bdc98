// The text export: the five main tables (Person, Ehe, Link, Media, Divers)
// as delimited text files for spreadsheets and desktop databases, and an
// info file, in code page 1252 with CR LF. Text and memo values are quoted
// with inner quotes doubled; every value, the last included, is followed by
// the separator. Before anything is written the user is asked whether
// existing files of the export may be replaced.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "db/Schema.h"

class IRunProgress;
class TAhnenDB;
class TConfiguration;

struct TTextExportOptions {
  bool fieldNames = true;    // "Feldnamen in erste Zeile"
  bool comments = true;      // "Kommentare mitspeichern": the memo fields
  bool lineFeedOnly = true;  // line breaks in values as LF (else CR LF)
  bool semicolon = true;     // ";" (else TAB)
  bool csv = true;           // ".csv" (else ".txt")

  std::string Extension() const { return csv ? ".csv" : ".txt"; }
  char Separator() const { return semicolon ? ';' : '\t'; }
};

// The files in the order they are written: person, ehe, link, media,
// diverse, then info, each with the extension.
std::vector<std::string> TextExportFiles(const TTextExportOptions& options);
// The table's text, field-name line included when chosen, as UTF-8, given
// to piece in parts of whole lines (about a megabyte each, so that a table
// of a million persons is never held whole); false when stopped.
bool TextExportTable(TAhnenDB& db, TableId table, const TTextExportOptions& options, IRunProgress& progress,
                     const std::function<void(std::string_view)>& piece);
// Title, "Name, Ort" of the program's user, the media directory.
std::vector<std::string> TextExportInfoLines(const TConfiguration& config);

// Writes all six files into dir (ending in '/'); false when the user did not
// want existing files replaced or the run was stopped (files written so far
// stay). Throws EInOutError when a file cannot be written. A file with
// characters code page 1252 cannot hold is written in UTF-8 with a
// byte-order mark instead, so that no character is lost; its name goes into
// utf8Files when given.
bool WriteTextExport(TAhnenDB& db, const std::string& dir, const TTextExportOptions& options,
                     const std::vector<std::string>& infoLines, IRunProgress& progress,
                     std::vector<std::string>* utf8Files = nullptr);
// The completion message naming the six files and the directory, and those
// written in UTF-8.
std::string TextExportMessage(const std::string& dir, const TTextExportOptions& options,
                              const std::vector<std::string>& utf8Files = {});
