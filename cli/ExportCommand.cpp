#include "cli/ExportCommand.h"

#include <iostream>

#include "cli/ToolSession.h"
#include "core/Configuration.h"
#include "core/TerminalProgress.h"
#include "db/AhnenDB.h"
#include "db/PersonSelection.h"
#include "exchange/gedcom/GedExport.h"
#include "exchange/gedcom/GedZip.h"

namespace {

// The window's message list on standard output, the terminal's progress
// line for the record being written.
class TPrintedProgress : public IGedRunReport {
 public:
  // The export steps its bar round and round, once per record (no total is
  // known beforehand): a percent of that says nothing on the line, and drawn
  // at every record it would flood the terminal. The record named in the
  // status shows how far the export is.
  void Progress(int, int) override {}
  void Status(const std::string& text) override { line_.Status(text); }
  void AddMessage(const std::string& text) override {
    line_.ClearLine();
    std::cout << text << std::endl;
  }

 private:
  TTerminalProgress line_;
};

}  // namespace

bool ExportCommand(const std::vector<std::string>& args, int& status) {
  if (args.size() < 2) return false;
  TGedExportOptions options;
  std::string charsetGiven;
  for (std::size_t i = 2; i < args.size(); ++i) {
    if (args[i] == "--selected") {
      options.SelectedOnly = true;
    } else if (args[i] == "--gedcom" && i + 1 < args.size()) {
      const std::string version = args[++i];
      if (version != "7" && version != "7.0" && version != "5" && version != "5.5") {
        std::cerr << "Unbekannte GEDCOM-Version \"" << version << "\": möglich sind 5.5 und 7.\n";
        status = 2;
        return true;
      }
      options.Gedcom7 = version[0] == '7';
    } else if (args[i] == "--charset" && i + 1 < args.size()) {
      charsetGiven = args[i + 1];
      if (!ParseGedCharset(args[++i], options.Charset)) {
        std::cerr << "Unbekannter Zeichensatz \"" << args[i] << "\": möglich sind ANSI, ANSEL und UTF-8.\n";
        status = 2;
        return true;
      }
    } else {
      // Name the word before the usage: the HTML command's "--zeichensatz" is an easy slip here.
      std::cerr << "Unbekannte oder unvollständige Angabe \"" << args[i] << "\".\n";
      return false;
    }
  }
  // GEDCOM 7.0 knows UTF-8 only: a wish for another set is not met in silence.
  if ((options.Gedcom7 || IsGedZipName(args[1])) && !charsetGiven.empty() && options.Charset != TGedEncoding::Utf8)
    std::cerr << "Der Zeichensatz \"" << charsetGiven << "\" gilt nicht für GEDCOM 7.0: die Datei wird in UTF-8 "
                 "geschrieben.\n";
  TToolSession session(args[0]);
  options.Submitter = SubmitterFromConfig(*Config);
  if (options.SelectedOnly) LoadDatabaseSelection();
  TPrintedProgress progress;
  if (IsGedZipName(args[1])) RunGedZipExport(*AhnenDB, args[1], options, progress);
  else RunGedExport(*AhnenDB, args[1], options, progress);
  status = 0;
  return true;
}
