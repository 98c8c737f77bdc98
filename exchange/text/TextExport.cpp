/*
 * Writes the five main tables and an info file as delimited text. Each table is read twice through
 * TextExportTable, which streams its rows in key order as UTF-8 pieces made of whole lines. The
 * first pass only tests whether code page 1252 can hold every piece. The second writes the pieces
 * through a TReplacingFile, either converted to 1252 or kept as UTF-8 behind a byte-order mark.
 * MayReplace asks once before anything is read, and TextExportMessage reports the result, naming
 * the files written in UTF-8.
 */
#include "exchange/text/TextExport.h"

#include "core/CodePage.h"
#include "core/Configuration.h"
#include "core/Paths.h"
#include "core/Prompter.h"
#include "core/ReplacingFile.h"
#include "core/RunProgress.h"
#include "core/TextFile.h"
#include "core/TextHelpers.h"
#include "db/AhnenDB.h"

namespace {

struct TExportedTable {
  TableId table;
  const char* name;
};

// This order sets both the order of writing and the names TextExportFiles lists, so the replace
// prompt checks exactly the files that get written.
constexpr TExportedTable kTables[] = {{TableId::Person, "person"},
                                      {TableId::Ehe, "ehe"},
                                      {TableId::Link, "link"},
                                      {TableId::Media, "media"},
                                      {TableId::Divers, "diverse"}};

// With lineFeedOnly, the value a"b followed by CR LF and c comes out quoted as a""b, LF, c; only
// CR bytes are dropped, so a lone CR vanishes too.
std::string Quoted(const std::string& value, bool lineFeedOnly) {
  std::string out = "\"";
  for (char c : value) {
    if (c == '\r' && lineFeedOnly) continue;
    out += c;
    if (c == '"') out += '"';
  }
  return out + "\"";
}

// Memo fields are kept only when comments are wanted. The order of def.fields is preserved, since
// the SELECT columns and the header line are built from this list and read back by index.
std::vector<const TFieldDef*> ExportedFields(const TTableDef& def, const TTextExportOptions& options) {
  std::vector<const TFieldDef*> fields;
  for (const TFieldDef& f : def.fields)
    if (f.type != FieldType::Memo || options.comments) fields.push_back(&f);
  return fields;
}

// Asks before any existing file of the export is replaced.
bool MayReplace(const std::string& dir, const TTextExportOptions& options) {
  std::string existing;
  for (const std::string& name : TextExportFiles(options))
    if (FileExists(dir + name)) existing += (existing.empty() ? "\"" : ", \"") + name + "\"";
  if (existing.empty()) return true;
  return ConfirmYesNo("Im Verzeichnis \"" + dir + "\" gibt es bereits " + existing +
                      ". Sollen diese Dateien ersetzt werden?");
}

}  // namespace

std::vector<std::string> TextExportFiles(const TTextExportOptions& options) {
  std::vector<std::string> names;
  for (const TExportedTable& t : kTables) names.push_back(t.name + options.Extension());
  names.push_back("info" + options.Extension());
  return names;
}

bool TextExportTable(TAhnenDB& db, TableId table, const TTextExportOptions& options, IRunProgress& progress,
                     const std::function<void(std::string_view)>& piece) {
  // 1 << 20 is 1048576 bytes. A piece is handed over only after a whole line, so it may pass this
  // size by one line, and no UTF-8 sequence is ever split between pieces.
  constexpr std::size_t kPiece = 1 << 20;
  const TTableDef& def = TableDef(table);
  const std::vector<const TFieldDef*> fields = ExportedFields(def, options);
  const char s = options.Separator();
  std::string out, select;
  for (const TFieldDef* f : fields) {
    select += (select.empty() ? "\"" : ", \"") + std::string(f->name) + "\"";
    // Field names are not quoted, and each is followed by the separator, just like the values in
    // data lines.
    if (options.fieldNames) out += std::string(f->name) + s;
  }
  if (options.fieldNames) out += "\r\n";
  // Ordering by the key field gives both reading passes of WriteTextExport the same rows in the
  // same order.
  TStatement st(db.Connection(),
                "SELECT " + select + " FROM " + def.Qualified() + " ORDER BY \"" + def.keyField + "\"");
  const int total = db.RecordCount(table);
  int done = 0;
  while (st.Step()) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
      const int col = static_cast<int>(i);
      switch (fields[i]->type) {
        case FieldType::Alpha:
        case FieldType::Memo: out += Quoted(st.Text(col), options.lineFeedOnly); break;
        case FieldType::Logical:
          // A null logical or number value leaves the place between its separators empty.
          if (!st.IsNull(col)) out += st.Bool(col) ? "True" : "False";
          break;
        default:
          if (!st.IsNull(col)) out += std::to_string(st.Int64(col));
      }
      out += s;
    }
    out += "\r\n";
    if (out.size() >= kPiece) {
      piece(out);
      out.clear();
    }
    // Progress and the stop request are checked only every 2048 rows, so a stop can take up to
    // 2047 more rows. A stopped run never hands its pending text to piece.
    if (++done % 2048 == 0) {
      progress.Progress(done, total);
      if (progress.StopWanted()) return false;
    }
  }
  // Whatever is left, under a megabyte, is flushed after the last row; an empty table without a
  // field-name line makes no call at all.
  if (!out.empty()) piece(out);
  return true;
}

std::vector<std::string> TextExportInfoLines(const TConfiguration& config) {
  // The user's place is the last address line given ("8000 Zürich").
  std::string place;
  for (const std::string& a : config.Adresse)
    if (!TrimBlanksTabsAndLineBreaks(a).empty()) place = TrimBlanksTabsAndLineBreaks(a);
  return {config.Titel, TrimBlanksTabsAndLineBreaks(config.Name) + ", " + place, config.MediaDir};
}

bool WriteTextExport(TAhnenDB& db, const std::string& dir, const TTextExportOptions& options,
                     const std::vector<std::string>& infoLines, IRunProgress& progress,
                     std::vector<std::string>* utf8Files) {
  // The user is asked before the first table is read, so refusing writes nothing.
  if (!MayReplace(dir, options)) return false;
  // Every character kept: 1252 where it fits, UTF-8 (said in the message) where not.
  const auto write = [&](const std::string& name, const std::string& text) {
    // The info text is small enough to test whole; only the table files need two passes.
    if (!cp1252::CanEncode(text) && utf8Files) utf8Files->push_back(name);
    WriteFileBytesAtomic(dir + name, EncodeTextFile(text));
  };
  for (const TExportedTable& t : kTables) {
    const std::string name = t.name + options.Extension();
    progress.Status(name);
    // Read twice, never held whole: first whether 1252 holds every
    // character, then written in the code the first reading chose.
    bool fits = true;
    if (!TextExportTable(db, t.table, options, progress,
                         [&](std::string_view text) { fits = fits && cp1252::CanEncode(text); }))
      return false;
    TReplacingFile file(dir + name, "Die Datei \"" + dir + name + "\" kann nicht geschrieben werden.", true);
    if (!fits) {
      if (utf8Files) utf8Files->push_back(name);
      // Written ahead of any content as the UTF-8 byte-order mark.
      file.Write("\xEF\xBB\xBF");
    }
    if (!TextExportTable(db, t.table, options, progress, [&](std::string_view text) {
          // Converting piece by piece works because every piece ends at a line end.
          if (fits) file.Write(cp1252::FromUtf8(text));
          else file.Write(text);
        }))
      return false;
    // A stop in either pass returns before Commit; the files of earlier tables were already
    // committed.
    file.Commit();
  }
  std::string info;
  for (const std::string& line : infoLines) info += line + "\r\n";
  write("info" + options.Extension(), info);
  progress.Status("");
  return true;
}

std::string TextExportMessage(const std::string& dir, const TTextExportOptions& options,
                              const std::vector<std::string>& utf8Files) {
  const std::string x = options.Extension();
  std::string text = "Text-Dateien \"person" + x + "\", \"ehe" + x + "\", \"media" + x + "\", " + "\"link" + x +
                     "\", \"diverse" + x + "\", \"info" + x + "\" wurden im Verzeichnis \"" + dir + "\" erstellt.";
  if (utf8Files.empty()) return text;
  std::string names;
  for (const std::string& name : utf8Files) names += (names.empty() ? "\"" : ", \"") + name + "\"";
  // The wording follows the count: one file gives "Die Datei … enthält … wurde", and two or more
  // give the plural forms.
  return text + (utf8Files.size() == 1 ? "\n\nDie Datei " : "\n\nDie Dateien ") + names +
         (utf8Files.size() == 1 ? " enthält" : " enthalten") +
         " Zeichen, die der Zeichensatz Windows-1252 nicht kennt, und " + (utf8Files.size() == 1 ? "wurde" : "wurden") +
         " deshalb in UTF-8 geschrieben (mit Byte-Order-Mark, so dass Tabellenprogramme sie erkennen).";
}
