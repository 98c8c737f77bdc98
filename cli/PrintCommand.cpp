/*
 * Parses the print command line into a TPrintRequest; a word that does not fit gives a message and
 * false so the usage follows. Ids and generations are then checked, the project opened and the
 * list's printer made. Persons come from --person, the stored selection, the top-ancestor search
 * or the printer's own search, and an empty result fails. The printer runs through a page printer
 * into a text buffer saved to the text file or into a PDF target; the address list may first write
 * a CSV file.
 */
#include "cli/PrintCommand.h"

#include <QGuiApplication>
#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>

#include "cli/GuiApplication.h"
#include "cli/PrintListOptions.h"
#include "cli/ToolSession.h"
#include "core/Clock.h"
#include "core/Configuration.h"
#include "core/LongDate.h"
#include "core/TerminalProgress.h"
#include "db/AhnenDB.h"
#include "db/PersonSelection.h"
#include "db/TopAncestorSearch.h"
#include "print/AddressListPrinter.h"
#include "print/ListPrinter.h"
#include "print/ListPrinters.h"
#include "print/PagePrinter.h"
#include "print/PrintTextBuffer.h"
#include "print/SearchListPrinter.h"
#include "render/PdfTarget.h"

namespace {

struct TPrintRequest {
  std::string project, list;
  std::vector<int> persons;
  bool selected = false;
  std::optional<int> generations;
  std::string pdf, text, csv;
  std::vector<std::pair<std::string, std::string>> options;  // of the list's window
};

// A whole decimal number from 0 to max, or nothing.
std::optional<int> Number(const std::string& text, int max) {
  // Nine digits at most keeps stoi within int: 999999999 is the largest text that reaches the max
  // check.
  if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
  const int n = std::stoi(text);
  if (n > max) return std::nullopt;
  return n;
}

// Yields status 1, so callers write status = Fail(...) and return true: the arguments fit but the
// run failed.
int Fail(const std::string& message) {
  std::cerr << message << '\n';
  return 1;
}

// Names what is wrong with the command line before the usage follows.
bool Wrong(const std::string& message) {
  std::cerr << message << '\n';
  return false;
}

}  // namespace

bool PrintCommand(const std::vector<std::string>& args, int& status) {
  if (args.size() < 2) return Wrong("Es fehlen die Projektdatei oder die Liste.");
  TPrintRequest r{args[0], args[1]};
  const std::vector<std::string> names = ListPrinterNames();
  if (std::find(names.begin(), names.end(), r.list) == names.end())
    return Wrong("Unbekannte Liste \"" + r.list + "\".");
  std::vector<std::string> idTexts;
  std::string generationsText;
  for (std::size_t i = 2; i < args.size(); ++i) {
    const std::string& a = args[i];
    const bool hasValue = i + 1 < args.size();
    const TListOption* option = FindListOption(r.list, a);
    // Each flag is taken once. --pdf and --text exclude each other because each needs both still
    // empty, and --csv is taken only for the address list. Anything else, a list option missing
    // its value included, ends in Wrong.
    if (a == "--person" && hasValue) idTexts.push_back(args[++i]);
    else if (a == "--selected" && !r.selected) r.selected = true;
    else if (a == "--generations" && hasValue && generationsText.empty()) generationsText = args[++i];
    else if (a == "--pdf" && hasValue && r.pdf.empty() && r.text.empty()) r.pdf = args[++i];
    else if (a == "--text" && hasValue && r.pdf.empty() && r.text.empty()) r.text = args[++i];
    else if (a == "--csv" && hasValue && r.csv.empty() && r.list == "adressliste") r.csv = args[++i];
    else if (option && option->takesValue && hasValue) r.options.emplace_back(a, args[++i]);
    else if (option && !option->takesValue) r.options.emplace_back(a, "");
    else
      return Wrong("Unbekannte, doppelte oder unvollständige Angabe \"" + a + "\" für die Liste \"" + r.list + "\".");
  }
  // A CSV file alone is a whole request, e.g. "adressliste --csv a.csv" writes only the CSV and
  // returns before printing.
  if (r.pdf.empty() && r.text.empty() && r.csv.empty()) return Wrong("Es fehlt --pdf DATEI oder --text DATEI.");
  // The top-ancestor list and the empty card take no persons; the lists
  // without a text file take no --text. Known before the project is opened.
  const TListKind kind = ListKindOf(r.list);
  const bool search = r.list == "spitzenahnen";
  const bool noPersons = search || r.list == "karteikarte-leer" || !kind.takesDrops;
  if (noPersons && (!idTexts.empty() || r.selected))
    return Wrong("Die Liste \"" + r.list + "\" nimmt keine Personen (--person, --selected).");
  if (!r.text.empty() && !kind.textFile)
    return Wrong("Die Liste \"" + r.list + "\" kann nicht als Textdatei geschrieben werden.");

  for (const std::string& t : idTexts) {
    const auto id = Number(t, 2147483647);
    // Number accepts 0, so id 0 is refused here; "007" passes as 7.
    if (!id || *id == 0) {
      status = Fail("Ungültige Personen-Id \"" + t + "\".");
      return true;
    }
    r.persons.push_back(*id);
  }
  if (!generationsText.empty()) {
    r.generations = Number(generationsText, 999);
    if (!r.generations) {
      status = Fail("Ungültige Anzahl Generationen \"" + generationsText + "\": erlaubt sind 0 bis 999.");
      return true;
    }
  }

  // A Qt GUI application is made only for PDF output, and before the session opens; text and CSV
  // runs go without one.
  std::unique_ptr<QGuiApplication> app = r.pdf.empty() ? nullptr : MakeGuiApplication();
  TToolSession session(r.project);
  std::unique_ptr<TListPrinter> printer = MakeListPrinter(r.list, *AhnenDB, *Config);
  // Non-null only for printers that search themselves; it decides below whether persons are added
  // to the printer or set on it.
  auto* searching = dynamic_cast<TSearchListPrinter*>(printer.get());
  if (r.generations) printer->SetGenerationLimit(*r.generations);
  for (const auto& [option, value] : r.options) {
    const std::string bad = ApplyListOption(*printer, option, value);
    if (!bad.empty()) {
      status = Fail(bad);
      return true;
    }
  }

  TTerminalProgress progress;
  // Uses the print-person-list options of the configuration; the ids found become the persons to
  // print.
  if (search) {
    const TTopAncestorResult found =
        FindTopAncestors(*AhnenDB, TTopAncestorCriteria::FromOptions(Config->DruckPersonList), progress);
    r.persons = found.ids;
    progress.ClearLine();
    std::cout << found.StatusText() << '\n';
    if (r.persons.empty()) {
      status = Fail("Es gibt nichts zu drucken.");
      return true;
    }
  } else if (r.list != "karteikarte-leer") {
    // A given id that does not exist fails the run, while ids from the stored selection that no
    // longer exist are skipped.
    for (int id : r.persons)
      if (!AhnenDB->personExists(id)) {
        status = Fail("Person konnte in der Datenbank nicht gefunden werden! (Id " + std::to_string(id) + ")");
        return true;
      }
    if (r.selected) {
      LoadDatabaseSelection();
      for (int id : SelectedIds())
        if (AhnenDB->personExists(id)) r.persons.push_back(id);
    }
    if (searching && r.persons.empty()) {
      // the window's search button
      const std::string found = searching->Search(progress);
      progress.ClearLine();
      std::cout << found << '\n';
    } else if (searching) {
      // persons dropped onto the window
      searching->AddPersons(r.persons);
    }
    // For a searching printer its entries count, since its search fills them rather than
    // r.persons.
    if (searching ? searching->Entries().empty() : r.persons.empty()) {
      status = Fail("Es gibt nichts zu drucken.");
      return true;
    }
  }
  // --csv is accepted only for adressliste, so the printer here is taken to be the address-list
  // printer.
  if (!r.csv.empty()) static_cast<TAddressListPrinter&>(*printer).WriteCsv(r.csv);
  if (r.pdf.empty() && r.text.empty()) {
    status = 0;
    return true;
  }
  // Searching printers already hold their entries; the others get the persons in the order
  // collected: given ids first, then the selection.
  if (!searching) printer->SetPersons(r.persons);

  if (!r.text.empty()) {
    TPrintTextBuffer text;
    TPagePrinter pagePrinter(text);
    // The text file's settings get no date, while the PDF's settings carry the current long date
    // and supply the document's title.
    pagePrinter.SetSettings(printer->JobSettings(true, ""));
    printer->Run(pagePrinter, progress);
    text.Save(r.text);
  } else {
    const TPrintJobSettings settings = printer->JobSettings(false, LongDateText(Now()));
    // The page printer applies the margins of the print settings.
    TPdfTarget pdf(r.pdf, TPageSetup{}, settings.title);
    TPagePrinter pagePrinter(pdf);
    pagePrinter.SetSettings(settings);
    printer->Run(pagePrinter, progress);
  }
  status = 0;
  return true;
}
