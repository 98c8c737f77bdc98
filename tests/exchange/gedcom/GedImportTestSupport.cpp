/*
 * Support for the GEDCOM import tests. Import writes the given bytes to a new numbered file in the
 * test directory, builds a TGedImport for it, overlays the fixture's options and optional
 * write-behind, runs it with the recording progress and namer, and keeps the importer as last_ so
 * a test can ask it about messages afterwards; ImportFile does the same for a file from the corpus
 * directory. The remaining helpers read persons, marriages and diverse entries back in Id order,
 * search the recorded messages, export the database again for comparisons, and swap in a
 * configuration with a fresh database.
 */
#include "tests/exchange/gedcom/GedImportTestSupport.h"

#include <filesystem>
#include <fstream>

#include "core/Configuration.h"
#include "db/Schema.h"
#include "exchange/gedcom/GedExport.h"
#include "exchange/gedcom/GedTagNames.h"
#include "tests/exchange/gedcom/ExchangeTestSupport.h"

// Tag names are forgotten before each test, after the database setup.
void GedImportTest::SetUp() {
  DbTest::SetUp();
  ForgetTagNames();
}

// The body must end with a line end, since TRLR is appended directly.
std::string GedImportTest::Ged(const std::string& body) { return "0 HEAD\n1 CHAR UTF-8\n" + body + "0 TRLR\n"; }

TGedImportResult GedImportTest::Import(const std::string& bytes) {
  // files_ gives each import its own file, import1.ged, import2.ged and so on, so a test may
  // import several times.
  const std::string name = "import" + std::to_string(++files_) + ".ged";
  dir.Write(name, bytes);
  last_ = std::make_unique<TGedImport>(dir.File(name));
  // The pre-scan's ConvertDosToAnsi is saved before the fixture's options replace all options, and
  // is put back when keepDosDefault is set.
  const bool dos = last_->Options().ConvertDosToAnsi;
  last_->Options() = options;
  if (keepDosDefault) last_->Options().ConvertDosToAnsi = dos;
  if (writeBehind) last_->WriteBehind(*writeBehind);
  return last_->Run(progress, &namer);
}

std::vector<std::unique_ptr<TPersonDetail>> GedImportTest::AllPersons() {
  std::vector<std::unique_ptr<TPersonDetail>> all;
  // Ids are collected first and each person is then loaded by getPersonDetail, in ascending Id
  // order.
  TStatement st(db().Connection(), "SELECT \"Id\" FROM " + TableDef(TableId::Person).Qualified() + " ORDER BY \"Id\"");
  std::vector<int> ids;
  while (st.Step()) ids.push_back(st.Int(0));
  for (int id : ids) all.push_back(db().getPersonDetail(id));
  return all;
}

namespace {

struct TQuietExport : IGedRunReport {
  void AddMessage(const std::string&) override {}
};

}  // namespace

// Exports as UTF-8 in GEDCOM 7 or 5 format with messages discarded, then drops every CR; trimmed
// removes each space before a line end, so "1 X  \n" becomes "1 X\n".
std::string GedImportTest::Exported(bool seven, bool trimmed) {
  TGedExportOptions o;
  o.Charset = TGedEncoding::Utf8;
  o.Gedcom7 = seven;
  TQuietExport quiet;
  const std::string file = seven ? "seven.ged" : "five.ged";
  RunGedExport(db(), dir.File(file), o, quiet);
  std::string out;
  for (char c : dir.Read(file))
    if (c != '\r') out += c;
  if (trimmed)
    for (std::size_t at = out.find(" \n"); at != std::string::npos; at = out.find(" \n", at)) out.erase(at, 1);
  return out;
}

TGedImportResult GedImportTest::ImportFile(const std::string& path) {
  last_ = std::make_unique<TGedImport>(CorpusDir() + "/" + path);
  const bool dos = last_->Options().ConvertDosToAnsi;
  last_->Options() = options;
  if (keepDosDefault) last_->Options().ConvertDosToAnsi = dos;
  if (writeBehind) last_->WriteBehind(*writeBehind);
  return last_->Run(progress, &namer);
}

namespace {

std::unique_ptr<TPersonDetail> OnlyOne(std::vector<std::unique_ptr<TPersonDetail>> all, const std::string& vorname,
                                       const std::string* nachname) {
  std::unique_ptr<TPersonDetail> found;
  const std::string name = vorname + (nachname ? " /" + *nachname + "/" : std::string());
  for (auto& p : all) {
    // Persons whose first name differs, or whose surname differs when one is given, are skipped; a
    // second match fails the test and the last match is returned.
    if (p->Vorname != vorname || (nachname && p->Nachname != *nachname)) continue;
    EXPECT_FALSE(found) << "more than one person named " << name;
    found = std::move(p);
  }
  EXPECT_TRUE(found) << "no person named " << name;
  // With no match an empty TPersonDetail is returned, so the caller can still read its fields
  // after the failed expectation.
  return found ? std::move(found) : std::make_unique<TPersonDetail>();
}

}  // namespace

std::unique_ptr<TPersonDetail> GedImportTest::Person(const std::string& vorname) {
  return OnlyOne(AllPersons(), vorname, nullptr);
}

std::unique_ptr<TPersonDetail> GedImportTest::Person(const std::string& vorname, const std::string& nachname) {
  return OnlyOne(AllPersons(), vorname, &nachname);
}

std::vector<TEheRec> GedImportTest::AllMarriages() {
  std::vector<TEheRec> all;
  TStatement st(db().Connection(), "SELECT \"Id\" FROM " + TableDef(TableId::Ehe).Qualified() + " ORDER BY \"Id\"");
  std::vector<int> ids;
  while (st.Step()) ids.push_back(st.Int(0));
  for (int id : ids) all.push_back(*db().getMarriage(id));
  return all;
}

std::vector<std::string> GedImportTest::DiversesOf(int id) {
  TPerson p;
  p.Id = id;
  std::vector<std::string> out;
  const auto entries = db().getDiverse(p);
  for (const auto& d : *entries) out.push_back(d->Title + ": " + d->Text);
  return out;
}

// Substring search over all recorded messages.
bool GedImportTest::Said(const std::string& part) const {
  for (const std::string& m : progress.messages)
    if (m.find(part) != std::string::npos) return true;
  return false;
}

std::string GedImportTest::AllMessages() const {
  std::string all;
  for (const std::string& m : progress.messages) all += m + "\n";
  return all;
}

// The current configuration is closed and dropped before the directory name and the project file
// name/Test.ov with title name are created.
void GedImportTest::NewDatabase(const std::string& name) {
  Config->CloseDatabase();
  Config.reset();
  std::filesystem::create_directories(dir.File(name));
  Config = std::make_unique<TConfiguration>(WriteProject("[Allgemein]\nTitel=" + name + "\n", name + "/Test.ov"));
}
