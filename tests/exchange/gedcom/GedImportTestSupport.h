// Fixture of the import tests: a fresh database (DbTest), GEDCOM text written
// to a file and imported with recorded progress and scripted tag names, and
// lookups of the persons, marriages and entries that arrived.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "exchange/gedcom/GedImport.h"
#include "tests/db/DbTestSupport.h"

struct TRecordedImport : IGedRunReport {
  void Status(const std::string& text) override { entries.push_back(text); }
  void AddMessage(const std::string& text) override { messages.push_back(text); }
  // Whole percents, a repeat of the last one left out.
  void Progress(int done, int total) override {
    const int percent = total > 0 ? static_cast<int>(100LL * done / total) : 0;
    if (percents.empty() || percents.back() != percent) percents.push_back(percent);
  }
  void LetEventsRun() override { ++eventRuns; }
  bool CancelRequested() override { return cancelAfter >= 0 && ++asked > cancelAfter; }

  std::vector<std::string> entries, messages;
  std::vector<int> percents;
  int eventRuns = 0;
  int asked = 0;
  int cancelAfter = -1;  // records after which the user cancels; -1: never
};

struct TScriptedNamer : IGedTagNamer {
  std::string NameTag(const std::string& tag, const std::string& sample) override {
    asked.push_back(tag + "|" + sample);
    const auto it = names.find(tag);
    return it == names.end() ? std::string() : it->second;
  }
  std::map<std::string, std::string> names;
  std::vector<std::string> asked;  // "tag|sample"
};

class GedImportTest : public DbTest {
 protected:
  void SetUp() override;

  // A file of the lines between "0 HEAD / 1 CHAR UTF-8" and "0 TRLR".
  static std::string Ged(const std::string& body);
  // Writes the text (as bytes) and imports it; options are changed before
  // the run by the caller through `options`.
  TGedImportResult Import(const std::string& bytes);
  // The import object of the last Import, to look at its message list.
  TGedImport& Last() { return *last_; }

  // Closes the open database and opens a new, empty one in dir/name.
  void NewDatabase(const std::string& name);

  // Imports a file of the public corpus (path relative to it).
  TGedImportResult ImportFile(const std::string& path);

  // The person with this first name, or these names (there must be exactly one).
  std::unique_ptr<TPersonDetail> Person(const std::string& vorname);
  std::unique_ptr<TPersonDetail> Person(const std::string& vorname, const std::string& nachname);
  std::vector<std::unique_ptr<TPersonDetail>> AllPersons();
  std::vector<TEheRec> AllMarriages();
  // "title: text" of the person's free-form entries, in table order.
  std::vector<std::string> DiversesOf(int id);
  // The database exported in UTF-8 (5.5, or 7.0 when seven), line ends as
  // "\n"; trimmed: without the blank the 5.5 writer ends an empty value with.
  std::string Exported(bool seven, bool trimmed = false);
  // True when some message contains part.
  bool Said(const std::string& part) const;
  std::string AllMessages() const;

  TGedImportOptions options;
  std::optional<bool> writeBehind;  // TGedImport::WriteBehind, when set
  bool keepDosDefault = true;       // take ConvertDosToAnsi from the pre-scan
  TRecordedImport progress;
  TScriptedNamer namer;

 private:
  std::unique_ptr<TGedImport> last_;
  int files_ = 0;
};
