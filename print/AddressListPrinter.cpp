/*
 * Builds, prints and exports the address list. Search fills entries_ with the persons marked for
 * correspondence, or AddPersons adds chosen ones. PrintBody then reads each entry's details again,
 * lays the address blocks out as rows of Columns() blocks and mirrors each line into the text file
 * when one is written. WriteCsv writes one record per entry, and Salutation and Surname serve both
 * forms.
 */
#include "print/AddressListPrinter.h"

#include "core/Clock.h"
#include "core/Configuration.h"
#include "core/CsvText.h"
#include "core/DateFormat.h"
#include "core/Dates.h"
#include "core/RunProgress.h"
#include "core/Sex.h"
#include "core/TextFile.h"
#include "db/AhnenDB.h"
#include "db/Iterators.h"
#include "print/PagePrinter.h"
#include "print/PrintTextFile.h"

namespace {

std::string Salutation(const TPersonDetail& p) {
  return p.Geschlecht == sexMale ? "Herr" : p.Geschlecht == sexFemale ? "Frau" : "";
}

// The married name stands in for the surname when it is given: Famname Huber over Nachname Meier
// gives Huber.
std::string Surname(const TPersonDetail& p) { return p.Famname.empty() ? p.Nachname : p.Famname; }

}  // namespace

std::string TAddressListPrinter::ListTitle(const TPerson*) const {
  return "Adressliste vom " + FormatDate(DateFromDateTime(Now()));
}

const TDruckListOptions& TAddressListPrinter::ListOptions() const { return config_.DruckAllgemeineList; }

std::string TAddressListPrinter::Search(IRunProgress& progress) {
  entries_.clear();
  TPersonIterator it(db_, "vorname");
  bool full = false;
  for (auto p = it.first(); p; p = it.next()) {
    if (!p->Korrespondenz) continue;
    // The limit is checked only once a further marked person turns up, so exactly 5000 marked
    // persons do not count as full.
    if (entries_.size() >= kLimit) {
      full = true;
      break;
    }
    entries_.push_back(TListEntry{p->listText(), p->Id});
    if (progress.StopWanted()) break;
  }
  return CountStatus(entries_.size(), full, " Personen gefunden.",
                     " Personen angezeigt. Weitere Personen erfüllen das Suchkriterium.");
}

int TAddressListPrinter::AddPersons(const std::vector<int>& ids) {
  int n = 0;
  for (int id : ids) {
    std::unique_ptr<TPerson> p = db_.getPerson(id);
    // Ids with no person are skipped and not counted in the result.
    if (!p || p->Id <= 0) continue;
    AddEntry(TListEntry{p->listText(), p->Id});
    ++n;
  }
  return n;
}

std::vector<std::string> TAddressListPrinter::AddressBlock(const TPersonDetail& p, bool salutation, bool telephone) {
  std::vector<std::string> lines;
  // The salutation, street, place, country and telephone lines are kept even when empty. Only an
  // empty name is left out, so blocks differ in length by at most that line.
  if (salutation) lines.push_back(Salutation(p));
  const std::string name = (p.Vorname.empty() ? "" : p.Vorname + " ") + Surname(p);
  if (!name.empty()) lines.push_back(name);
  lines.push_back(p.Strasse);
  // Postcode and place share a line: 8000 and Zürich give "8000 Zürich", and without a postcode
  // only the place is shown.
  lines.push_back((p.PLZ.empty() ? "" : p.PLZ + " ") + p.AdressOrt);
  lines.push_back(p.Land);
  if (telephone) lines.push_back(p.Telefon);
  lines.push_back("");
  return lines;
}

std::string TAddressListPrinter::CsvRecord(const TPersonDetail& p, bool salutation, bool telephone) {
  std::vector<std::string> fields;
  if (salutation) fields.push_back(Salutation(p));
  // The Famname slot carries Surname, so the fields run salutation, first name, surname, street,
  // postcode, place, country, telephone, leaving out the optional ones that are not chosen.
  for (const std::string* f : {&p.Vorname, &p.Famname, &p.Strasse, &p.PLZ, &p.AdressOrt, &p.Land})
    fields.push_back(f == &p.Famname ? Surname(p) : *f);
  if (telephone) fields.push_back(p.Telefon);
  return CsvLine(fields);
}

void TAddressListPrinter::WriteCsv(const std::string& path) const {
  const TDruckListOptions& o = ListOptions();
  std::vector<std::string> lines;
  for (const TListEntry& e : entries_) {
    std::unique_ptr<TPersonDetail> p = db_.getPersonDetail(e.id);
    if (p && p->Id > 0) lines.push_back(CsvRecord(*p, o.Salutation(), o.Phone()));
  }
  WriteTextLines(path, lines);
}

void TAddressListPrinter::PrintBody() {
  CopyOptions();
  SetupPage();
  SetDataFont(dataFont_);
  const TDruckListOptions& o = ListOptions();
  const int columns = std::max(1, o.Columns());
  ICanvas& c = Canvas();
  int y = page_.top;
  // Each pass takes the next Columns() entries: with 3 columns and 7 entries the rows hold 3, 3
  // and 1 blocks.
  for (std::size_t first = 0; first < entries_.size(); first += columns) {
    CheckStop();
    std::vector<std::vector<std::string>> row;
    std::size_t height = 0;
    for (std::size_t i = first; i < entries_.size() && i < first + columns; ++i) {
      std::unique_ptr<TPersonDetail> p = db_.getPersonDetail(entries_[i].id);
      // A person who no longer exists leaves an empty block in its column.
      row.push_back(p && p->Id > 0 ? AddressBlock(*p, o.Salutation(), o.Phone()) : std::vector<std::string>{});
      height = std::max(height, row.back().size());
    }
    // A row is one table line: it moves to the next page as a whole.
    if (y + static_cast<int>(height) * lineHeight_ > page_.bottom && y > page_.top) {
      // A row taller than the page is not moved while the page is still empty, so it starts at the
      // top. The text file gets a line break where the printout starts a new page.
      if (printer_->ToTextFile()) printer_->TextFile()->WriteLineBreak();
      else StartPage(titleText_);
      y = page_.top;
    }
    const int width = page_.Width() / columns;
    for (std::size_t line = 0; line < height; ++line) {
      std::string textLine;
      for (std::size_t col = 0; col < row.size(); ++col) {
        const std::string& text = line < row[col].size() ? row[col][line] : std::string();
        const int x = page_.left + static_cast<int>(col) * width;
        // Each block is clipped to its own column's width.
        c.TextClipped({x, page_.top, x + width, page_.bottom}, x, y, text);
        if (col > 0) textLine += '\t';
        textLine += text;
      }
      // Columns are separated by tabs in the text file, and the tabs left by empty blocks at the
      // end are cut off.
      if (printer_->ToTextFile()) {
        while (!textLine.empty() && textLine.back() == '\t') textLine.pop_back();
        printer_->TextFile()->WriteText(textLine);
        printer_->TextFile()->WriteLineBreak();
      }
      y += lineHeight_;
    }
  }
}
