#include "cli/ImportCommand.h"

#include <iostream>
#include <memory>

#include "cli/ToolSession.h"
#include "core/Prompter.h"
#include "core/TerminalProgress.h"
#include "core/DisplaySettings.h"
#include "exchange/gedcom/GedImport.h"
#include "exchange/gedcom/GedZip.h"


namespace {

constexpr const char* kFailureLine = "Fehler: ";

// The terminal's progress line, the message list (and with --ausfuehrlich
// every record) on standard output.
class TConsoleProgress : public IGedRunReport {
 public:
  explicit TConsoleProgress(bool verbose) : verbose_(verbose) {}
  void Progress(int done, int total) override { line_.Progress(done, total); }
  void Status(const std::string& text) override {
    if (verbose_ && !text.empty()) Print(text);
    line_.Status(text);
  }
  // The failure the run adds to its list before it throws is printed once,
  // as every command's failure, on standard error.
  void AddMessage(const std::string& text) override {
    if (!text.starts_with(kFailureLine)) Print(text);
  }

 private:
  void Print(const std::string& text) {
    line_.ClearLine();
    std::cout << text << std::endl;
  }

  bool verbose_;
  TTerminalProgress line_;
};

// Unknown tags keep their own names, as when the user leaves the name empty.
class TTagsAsTheyAre : public IGedTagNamer {
 public:
  std::string NameTag(const std::string&, const std::string&) override { return {}; }
};

// Answers the question before adding to existing data as the option says.
class TMergePrompter : public IPrompter {
 public:
  TMergePrompter(bool merge, IPrompter& others) : merge_(merge), others_(others) {}
  PromptAnswer Ask(PromptKind kind, const std::string& text, PromptButtons buttons) override {
    if (text != kGedMergeQuestion) return others_.Ask(kind, text, buttons);
    asked = true;
    return merge_ ? PromptAnswer::Yes : PromptAnswer::Cancel;
  }
  bool asked = false;

 private:
  bool merge_;
  IPrompter& others_;
};

class TPrompterScope {
 public:
  explicit TPrompterScope(IPrompter& p) : old_(Prompter()) { SetPrompter(&p); }
  ~TPrompterScope() { SetPrompter(&old_); }

 private:
  IPrompter& old_;
};

}  // namespace

int ImportCommand(const std::vector<std::string>& args) {
  if (args.size() < 2) return 2;
  bool merge = false, verbose = false;
  std::string listFile;
  TGedImportOptions o;
  int dos = -1;  // as the pre-scan finds it
  for (std::size_t i = 2; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--ergaenzen") merge = true;
    else if (a == "--kommentar") o.UserDefTags = TUserDefTags::Kommentar;
    else if (a == "--ignorieren") o.UserDefTags = TUserDefTags::Ignorieren;
    else if (a == "--ohne-refn") o.ReadRefnTags = false;
    else if (a == "--ahnenwin") o.AhnenWinFields = true;
    else if (a == "--dos") dos = 1;
    else if (a == "--kein-dos") dos = 0;
    else if (a == "--nationalitaet") o.NationalityToBuergerort = false;
    else if (a == "--ausfuehrlich") verbose = true;
    else if (a == "--meldungsliste" && i + 1 < args.size()) listFile = args[++i];
    else return 2;
  }
  TToolSession session(args[0]);
  session.RequireWritable();
  // A GEDZIP archive brings its media into the database's media directory.
  std::unique_ptr<TGedZipImport> zip;
  std::unique_ptr<TGedImport> plain;
  if (IsGedZipName(args[1])) zip = std::make_unique<TGedZipImport>(args[1], DisplaySettings().mediaDir);
  else plain = std::make_unique<TGedImport>(args[1]);
  TGedImport& import = zip ? zip->Import() : *plain;
  if (dos >= 0) o.ConvertDosToAnsi = dos == 1;
  else o.ConvertDosToAnsi = import.Options().ConvertDosToAnsi;
  import.Options() = o;

  for (const std::string& line : import.DateiInfo()) std::cout << line << '\n';
  std::cout << '\n';
  TMergePrompter prompter(merge, Prompter());
  const TPrompterScope scope(prompter);
  TTagsAsTheyAre namer;
  // The list is written as the import goes, complete however it ends.
  if (!listFile.empty()) import.SetMessageFile(listFile);
  TGedImportResult r;
  {
    // Gone before the counts are printed: its line is cleared then.
    TConsoleProgress progress(verbose);
    r = import.Run(progress, &namer);
  }
  if (!r.started) {
    std::cerr << "Die Datenbank enthält bereits Daten; mit --ergaenzen werden sie um die GEDCOM-Daten ergänzt.\n"
                 "Die GEDCOM-Datei wurde nicht eingelesen.\n";
    return 1;
  }
  if (r.cancelled) return 1;
  if (zip)
    for (const std::string& line : zip->CopyMedia()) std::cout << line << '\n';
  std::cout << "\nNeue Personen: " << r.counts.persons << "\nNeue Ehen: " << r.counts.marriages
            << "\nNeue weitere Verbindungen: " << r.counts.links << "\nNeue Multimediaeinträge: " << r.counts.media
            << "\nNeue Einträge Diverses: " << r.counts.diverses << "\nGelesene Zeilen: " << r.lines << '\n';
  return 0;
}
