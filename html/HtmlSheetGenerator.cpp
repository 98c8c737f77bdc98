#include "html/HtmlSheetGenerator.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>

#include "core/Paths.h"
#include "core/RunProgress.h"
#include "db/AhnenDB.h"
#include "db/Iterators.h"
#include "db/PersonSelection.h"
#include "db/RelativesIndex.h"
#include "db/SourceRegister.h"
#include "html/HtmlAlbumPage.h"
#include "html/HtmlCitations.h"
#include "html/HtmlFrame.h"
#include "html/HtmlIndexPages.h"
#include "html/HtmlOutputRun.h"
#include "html/HtmlPersonLinks.h"
#include "html/HtmlPersonSheet.h"
#include "html/HtmlSearchPage.h"
#include "html/HtmlStartPage.h"
#include "html/OutputDirectory.h"
#include "html/PagedPage.h"
#include "html/PhotoCopier.h"
#include "html/SheetFiles.h"
#include "html/StyleSheet.h"
#include "html/TableParts.h"

namespace {

// How often a long loop lets events run and looks at the cancel button.
constexpr int kStepsBetweenChecks = 200;
// The sheets after which the parents' and grandparents' entries made are
// let go.
constexpr int kRelativeEntriesKept = 100000;

const char* kPageTitles[kSheetPageCount] = {"Vornamen ",
                                            "Familiennamen ",
                                            "Ortsnamenverzeichnis ",
                                            "Bürgerortsverzeichnis ",
                                            "Quellenverzeichnis ",
                                            "Fotoalbum ",
                                            "Berufsverzeichnis ",
                                            "Personenliste sortiert nach Geburt bzw. Taufe ",
                                            "Personenliste sortiert nach Vorname ",
                                            "Personenliste sortiert nach Nachname ",
                                            "Personenliste sortiert nach Tod bzw. Bestattung ",
                                            "Personenliste sortiert nach Bürgerort ",
                                            "Personenliste sortiert nach Quelle ",
                                            "Personenliste sortiert nach Beruf ",
                                            "Personenliste sortiert nach Ort ",
                                            ""};

// Runs the pages of one run; the indexes live as long as it.
class TSheetRun {
 public:
  TSheetRun(TAhnenDB& db, const THtmlSettings& s, const THtmlSheetOptions& o, std::string dir, IRunProgress& progress)
      : db_(db),
        s_(s),
        o_(o),
        dir_(IncludeTrailingSeparator(dir)),
        progress_(progress),
        living_(db, o.living),
        links_(s, o.compactForm, o.extension),
        photos_(dir_, s.fotosKopieren, s.thumbnails),
        startPage_(StartPageFile(o.extension)) {
    links_.SetLiving(&living_);
  }

  bool Collect() {
    const int total = db_.RecordCount(TableId::Person);
    // A run over the whole database reads every partner and child at once;
    // the persons that index holds are the ones the lists name.
    if (!o_.selectedOnly) relatives_ = std::make_unique<TRelativesIndex>(db_);
    TPersonIterator it(db_, PersonOrderIndex(o_.order));
    int seen = 0;
    progress_.Status("Personen werden gelesen");
    for (auto p = it.first(); p; p = it.next()) {
      if (++seen % kStepsBetweenChecks == 0) {
        progress_.Progress(seen, total * 2);
        if (progress_.StopWanted()) return false;
      }
      if (o_.selectedOnly && !IsSelected(p->Id)) continue;
      if (o_.pages[hpSheets]) links_.AddSheet(p->Id);
      const TPerson* shown = relatives_ ? relatives_->PersonOf(p->Id) : nullptr;
      if (!shown) shown = &ix_.Keep(*p);
      const bool hidden = living_.Hidden(p->Id);
      if (hidden) living_.Redact(*p);
      ix_.Collect(*p, *shown, o_, s_.quellenTrenner, !(hidden && living_.NameAsLiving()));
    }
    ix_.Finish();
    if (o_.pages[hpAlbum] || (o_.pages[hpSheets] && s_.fotosZeigen)) ReadMedia();
    return true;
  }

  // Writes one page kind; false when cancelled. The lists come before the
  // directories, which link into the lists' parts.
  bool WritePage(THtmlSheetPage kind) {
    if (kind == hpSheets) return WriteSheets();
    if (IsList(kind)) {
      auto paged = std::make_unique<THtmlPagedPage>(SheetPageFile(kind, o_.extension), o_.pageBytes);
      WriteList(*paged, kind);
      pages_ += paged->Save(dir_, kPageTitles[kind] + s_.titel, s_.footer);
      lists_[kind] = std::move(paged);
      return !progress_.StopWanted();
    }
    // The directories and the album grow with the database too.
    const std::size_t units = kind == hpAlbum ? AlbumRowsPerPage(s_.fotoSpalten) : 0;
    THtmlPagedPage page(SheetPageFile(kind, o_.extension), o_.pageBytes, units);
    auto list = [&](THtmlSheetPage l) -> THtmlListFile {
      const auto it = lists_.find(l);
      if (it == lists_.end()) return {};
      const THtmlPagedPage* paged = it->second.get();
      return [paged](const std::string& anchor) { return paged->FileOf(anchor); };
    };
    switch (kind) {
      case hpFirstNames:
        WriteDirectoryPage(page, {"Vornamenverzeichnis ", " verschiedene Vornamen gefunden."}, s_.titel, ix_.firstNames,
                           list(hpListFirstName), startPage_);
        break;
      case hpLastNames:
        WriteDirectoryPage(page, {"Familiennamenverzeichnis ", " verschiedene Familiennamen gefunden."}, s_.titel,
                           ix_.lastNames, list(hpListLastName), startPage_);
        break;
      case hpPlaces:
        WriteDirectoryPage(page, {"Ortsnamenverzeichnis ", " verschiedene Ortsnamen gefunden."}, s_.titel, ix_.places,
                           list(hpListPlace), startPage_);
        break;
      case hpBuergerorte:
        WriteDirectoryPage(page, {"Bürgerortsverzeichnis ", " verschiedene Bürgerorte gefunden."}, s_.titel,
                           ix_.buergerorte, list(hpListBuergerort), startPage_);
        break;
      case hpSources:
        WriteDirectoryPage(page, {"Quellenverzeichnis ", " verschiedene Quellen gefunden."}, s_.titel, ix_.sources,
                           list(hpListSource), startPage_,
                           [this](const std::string& key) { return SourcePageOf(key); });
        break;
      case hpOccupations:
        WriteDirectoryPage(page, {"Berufsverzeichnis ", " verschiedene Berufe gefunden."}, s_.titel, ix_.occupations,
                           list(hpListOccupation), startPage_);
        break;
      case hpAlbum:
        pictures_ = WriteAlbumPage(page, s_, ix_.allPersons, media_, photos_, links_, startPage_,
                                   [this](const TPerson& p) -> const TPerson& {
                                     // A caption names the person as a sheet does, cut alike.
                                     album_ = ReadWhole(p);
                                     if (living_.Hidden(p.Id)) living_.Redact(*album_);
                                     return *album_;
                                   });
        break;
      default: break;
    }
    pages_ += page.Save(dir_, kPageTitles[kind] + s_.titel, s_.footer);
    return !progress_.StopWanted();
  }

  static bool IsList(THtmlSheetPage kind) { return kind >= hpListBirth && kind <= hpListPlace; }

  void WriteStartPage() {
    THtmlPage page;
    WritePageHead(page, s_.titel);
    std::unique_ptr<TPerson> start;
    std::string target;
    if (o_.showStartPerson && o_.startPerson > 0) {
      target = links_.Target(o_.startPerson);
      if (!target.empty()) {
        std::unique_ptr<TPersonDetail> p = db_.getPersonDetail(o_.startPerson);
        living_.Redact(*p);
        start = std::move(p);
      }
    }
    WriteStartPageBody(page, s_.titel, start.get(), target, o_.pages, o_.extension);
    WritePageFoot(page, s_.footer);
    page.Save(dir_ + startPage_);
    ++pages_;
  }

  // The search page over the persons with sheets: a withheld person by
  // name only, one shown as "Lebende Person" not at all.
  void WriteSearch() {
    THtmlSearchFiles search(dir_, o_.pageBytes);
    auto year = [](const std::string& date) { return date.size() >= 4 ? std::atoi(date.substr(0, 4).c_str()) : 0; };
    for (const auto& [key, p] : ix_.allPersons) {
      const bool hidden = living_.Hidden(p->Id);
      if (hidden && living_.NameAsLiving()) continue;
      THtmlSearchEntry e;
      e.shown = p->Nachname.empty() ? p->Vorname : p->Nachname + ", " + p->Vorname;
      // The plain record is the stored one: a withheld person's other names stay off.
      e.names = p->Vorname + " " + p->Nachname + " " + (hidden ? std::string() : p->Famname);
      if (!hidden) {
        e.born = year(p->birthOrBaptismDate());
        e.died = year(p->deathOrBurialDate());
        const std::string span = p->lifeSpanText();
        if (!span.empty()) e.shown += " " + span;
      }
      e.file = SheetFile(p->Id, o_.extension);
      search.Add(e);
    }
    pages_ += search.Finish(s_.titel, s_.footer, o_.extension, startPage_);
  }

  int Persons() const { return static_cast<int>(ix_.allPersons.size()); }
  int Pages() const { return pages_; }
  int Pictures() const { return pictures_; }
  int LivingHidden() const { return living_.HiddenCount(); }

 private:
  void WriteList(THtmlPagedPage& page, THtmlSheetPage kind) {
    switch (kind) {
      case hpListBirth:
        WriteDateListPage(page, "Personenliste sortiert nach Geburts- bzw. Taufdatum ", s_.titel, ix_.birthList, links_,
                          startPage_);
        break;
      case hpListDeath:
        WriteDateListPage(page, "Personenliste sortiert nach Sterbe- bzw. Bestattungsdatum ", s_.titel, ix_.deathList,
                          links_, startPage_);
        break;
      case hpListFirstName:
        WriteKeyListPage(page, {"Personenliste sortiert nach Vornamen ", " verschiedene Vornamen gefunden."}, s_.titel,
                         ix_.firstNames, links_, startPage_);
        break;
      case hpListLastName:
        WriteKeyListPage(page, {"Personenliste sortiert nach Familiennamen ", " verschiedene Familiennamen gefunden."},
                         s_.titel, ix_.lastNames, links_, startPage_);
        break;
      case hpListPlace:
        WriteKeyListPage(page, {"Personenliste sortiert nach Ortsnamen ", " verschiedene Ortsnamen gefunden."},
                         s_.titel, ix_.places, links_, startPage_);
        break;
      case hpListBuergerort:
        WriteKeyListPage(page, {"Personenliste sortiert nach Bürgerort ", " verschiedene Bürgerorte gefunden."},
                         s_.titel, ix_.buergerorte, links_, startPage_);
        break;
      case hpListOccupation:
        WriteKeyListPage(page, {"Personenliste sortiert nach Berufen ", " verschiedene Berufe gefunden."}, s_.titel,
                         ix_.occupations, links_, startPage_);
        break;
      case hpListSource: WriteSourceListPage(page, s_.titel, ix_.sources, s_.quellenEbene, links_, startPage_); break;
      default: break;
    }
  }

  void ReadMedia() {
    TMediaIterator it(db_, "id");
    for (auto m = it.first(); m; m = it.next()) {
      if (o_.selectedOnly && !IsSelected(m->Id)) continue;
      if (living_.Hidden(m->Id)) continue;
      media_[m->Id].push_back(m.get());
      ownedMedia_.push_back(std::move(m));
    }
  }

  // The whole record of a person the indexes name by its plain one, read
  // again; one not found again keeps the plain fields the walk gave.
  std::unique_ptr<TPersonDetail> ReadWhole(const TPerson& plain) {
    std::unique_ptr<TPersonDetail> p = db_.getPersonDetail(plain.Id);
    if (p->Id != plain.Id || plain.Id <= 0) static_cast<TPerson&>(*p) = plain;
    return p;
  }

  bool WriteSheets() {
    // The lists and directories are written (only the sources' comes after
    // the sheets): what they alone needed goes first.
    links_.ForgetListRefs();
    ix_.ForgetWrittenIndexes();
    for (auto it = lists_.begin(); it != lists_.end();)
      it = it->first == hpListSource ? std::next(it) : lists_.erase(it);
    // Parents and grandparents come from the persons read for the indexes.
    std::vector<const TPerson*> byId;
    for (const auto& [key, person] : ix_.allPersons) {
      const auto id = static_cast<std::size_t>(std::max(0, person->Id));
      if (id >= byId.size()) byId.resize(id + 1, nullptr);
      byId[id] = person;
    }
    const THtmlSheetContext ctx{s_,
                                links_,
                                photos_,
                                db_,
                                startPage_,
                                [&byId](int id) -> const TPerson* {
                                  return id > 0 && static_cast<std::size_t>(id) < byId.size() ? byId[id] : nullptr;
                                },
                                o_.extension,
                                o_.pageBytes,
                                [this](const TPartner& m) { return !living_.MarriageHidden(m); }};
    const std::vector<const TMedia*> none;
    const int total = Persons();
    int done = 0;
    progress_.Status("Karteiblätter werden geschrieben");
    // One page's memory serves every sheet.
    THtmlPage page;
    TSheetFolders folders(dir_);
    TTableLayout layout;
    for (const auto& [key, person] : ix_.allPersons) {
      // Read for this sheet only, with its relatives, and freed after.
      const std::unique_ptr<TPersonDetail> read = ReadWhole(*person);
      TPersonDetail& p = *read;
      if (relatives_) relatives_->Fill(p);
      // A living person's citations stay off the pages as its other data do.
      const std::vector<THtmlCitation> citations =
          living_.Hidden(p.Id) ? std::vector<THtmlCitation>{} : SheetCitations(db_, p, s_, ShownMarriages(p));
      NoteCiter(p, citations);
      living_.Redact(p);
      const auto it = media_.find(p.Id);
      page.Clear();
      const bool withheld = living_.Hidden(p.Id);
      WriteSheetHead(page, s_, p, withheld);
      WritePersonSheet(page, p, it == media_.end() ? none : it->second, ctx, citations, withheld, &layout);
      WritePageFoot(page, s_.footer);
      pages_ += SaveTableParts(page, layout, dir_, folders.File(p.Id, o_.extension), o_.pageBytes);
      if (++done % kStepsBetweenChecks == 0) {
        progress_.Progress(total + done, total * 2);
        if (progress_.StopWanted()) return false;
      }
      // The sheets come in birth order: siblings and cousins, who share the
      // parents' and grandparents' entries made, lie close together. Older
      // entries go, so that a million sheets do not keep them all.
      if (done % kRelativeEntriesKept == 0) std::deque<THtmlSheetContext::TRelativeEntry>().swap(ctx.relatives);
    }
    return WriteSourcePages();
  }

  // The page of the source a directory key cites, when a sheet cites it.
  std::string SourcePageOf(const std::string& key) {
    const std::vector<TCitation> cited = CitationsFromText(key);
    if (cited.empty()) return {};
    const int id = FindSource(db_, cited.front().title);
    return sourcePages_.count(id) ? SourcePageFile(id, o_.extension) : std::string();
  }

  // The marriages whose data p's sheet shows.
  std::vector<const TEheRec*> ShownMarriages(TPersonDetail& p) {
    std::vector<const TEheRec*> shown;
    if (s_.Has("Ehen, Partnerschaften"))
      for (const auto& m : p.partners())
        if (!living_.MarriageHidden(*m)) shown.push_back(m.get());
    return shown;
  }

  // The sheet of p cites: p goes on the pages of its sources, once each,
  // with where it cites them. The row goes onto the source's page at once:
  // a source of a million citers keeps only its last part in memory.
  void NoteCiter(const TPersonDetail& p, const std::vector<THtmlCitation>& citations) {
    std::vector<std::pair<int, THtmlSourceCiter>> cited;  // by source, in the citations' order
    for (const THtmlCitation& c : citations) {
      if (c.citation.source <= 0) continue;
      auto it = std::find_if(cited.begin(), cited.end(), [&](const auto& s) { return s.first == c.citation.source; });
      if (it == cited.end()) it = cited.insert(cited.end(), {c.citation.source, {links_.PersonRef(p, true), {}}});
      it->second.where.push_back(c.citation.page.empty() ? c.label : std::string(c.label) + ": " + c.citation.page);
    }
    for (const auto& [id, citer] : cited) {
      std::unique_ptr<THtmlPagedPage>& page = sourcePages_[id];
      if (!page) page = std::make_unique<THtmlPagedPage>(SourcePageFile(id, o_.extension), o_.pageBytes);
      AddSourceCiter(*page, citer);
    }
  }

  // One page for each source a sheet cites.
  bool WriteSourcePages() {
    for (auto& [id, page] : sourcePages_) {
      const std::optional<TSourceRecord> source = GetSource(db_, id);
      if (!source) continue;
      WriteSourcePageFrame(*page, *source, true, startPage_);
      pages_ += page->Save(dir_, "Quelle " + source->title, s_.footer);
      if (progress_.StopWanted()) return false;
    }
    return true;
  }

  TAhnenDB& db_;
  const THtmlSettings& s_;
  const THtmlSheetOptions& o_;
  std::string dir_;
  IRunProgress& progress_;
  TLivingPersons living_;
  THtmlPersonLinks links_;
  THtmlPhotoCopier photos_;
  std::string startPage_;
  std::unique_ptr<TRelativesIndex> relatives_;
  THtmlSheetIndexes ix_;
  std::unique_ptr<TPersonDetail> album_;  // the caption's record in hand
  THtmlMediaMap media_;
  std::vector<std::unique_ptr<TMedia>> ownedMedia_;
  std::map<THtmlSheetPage, std::unique_ptr<THtmlPagedPage>> lists_;
  // By source: its page, the persons whose sheets cite it added in the
  // order of the sheets.
  std::map<int, std::unique_ptr<THtmlPagedPage>> sourcePages_;
  int pages_ = 0;
  int pictures_ = 0;
};

}  // namespace

std::string PersonOrderIndex(const std::string& choice) {
  if (choice == "Datenbank-Id") return "id";
  if (choice == "Vorname") return "Vorname1";
  if (choice == "Karteinummer") return "KarteiNr";
  if (choice == "Ort") return "Wohnort";
  if (choice == "Bürgerort") return "Buergerort";
  return "Nachname1";
}

std::string DefaultWebDir(const std::string& dbPath) {
  const std::string base = IncludeTrailingSeparator(dbPath);
  for (int n = 1;; ++n) {
    const std::string candidate = base + "web" + std::to_string(n);
    if (!std::filesystem::exists(candidate)) return candidate;
  }
}

THtmlSheetGenerator::THtmlSheetGenerator(TAhnenDB& db, THtmlSettings settings, THtmlSheetOptions options)
    : db_(db), settings_(std::move(settings)), options_(std::move(options)) {
  settings_.footer.homePageUrl = options_.homePageUrl;
  settings_.footer.homePageText = options_.homePageText;
}

THtmlSheetResult THtmlSheetGenerator::Run(const std::string& dir, IPrompter& prompter, IRunProgress& progress) {
  THtmlSheetResult result;
  const std::string ext = options_.extension;
  THtmlOutputRun output(dir, kSheetGenerator, settings_.charset);
  if (!output.Prepare([&](const std::string& name) { return IsSheetGeneratorFile(name, ext); }, prompter)) {
    result.status = THtmlSheetResult::Declined;
    return result;
  }
  THtmlOutputRun::TMenu menu = HtmlMenu(options_.pages, ext);
  if (options_.pages[hpSheets]) menu.emplace_back("Suche", SearchPageFile(ext));
  output.SetMenu(std::move(menu));
  WriteStyleSheet(IncludeTrailingSeparator(dir), options_.style, prompter);
  // The run's persons and indexes go before the folder's list is written.
  auto owned = std::make_unique<TSheetRun>(db_, settings_, options_, dir, progress);
  TSheetRun& run = *owned;
  result.startPage = IncludeTrailingSeparator(dir) + StartPageFile(ext);
  bool finished = run.Collect();
  if (finished) {
    run.WriteStartPage();
    // The source directory links the source pages, which the sheets make.
    const bool sourcesLast = options_.pages[hpSources] && options_.pages[hpSheets];
    for (bool lists : {true, false})
      for (int k = 0; k < kSheetPageCount && finished; ++k) {
        const auto kind = static_cast<THtmlSheetPage>(k);
        if (sourcesLast && kind == hpSources) continue;
        if (options_.pages[k] && TSheetRun::IsList(kind) == lists) finished = run.WritePage(kind);
      }
    if (finished && sourcesLast) finished = run.WritePage(hpSources);
    if (finished && options_.pages[hpSheets]) run.WriteSearch();
  }
  progress.Status("");
  result.status = finished ? THtmlSheetResult::Written : THtmlSheetResult::Cancelled;
  result.persons = run.Persons();
  result.pages = run.Pages();
  result.pictures = run.Pictures();
  result.livingHidden = run.LivingHidden();
  owned.reset();
  output.Finish(finished);
  return result;
}
