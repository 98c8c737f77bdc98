#include "html/AncestorListPages.h"

#include <exception>
#include <memory>
#include <thread>

#include "core/Configuration.h"
#include "core/DateFormat.h"
#include "core/Paths.h"
#include "core/RunProgress.h"
#include "core/TextCase.h"
#include "core/Utf8.h"
#include "db/AhnenDB.h"
#include "db/Iterators.h"
#include "db/PersonSelection.h"
#include "db/RelativesIndex.h"
#include "db/Schema.h"
#include "html/AncestorEntry.h"
#include "html/AncestorIndex.h"
#include "html/AncestorPageWriter.h"
#include "html/AncestorTree.h"
#include "html/HtmlEscape.h"
#include "html/HtmlFrame.h"
#include "html/HtmlOutputRun.h"
#include "html/HtmlPage.h"
#include "html/HtmlPersonLinks.h"
#include "html/HtmlPersonSheet.h"
#include "html/HtmlSheetGenerator.h"
#include "html/LinkList.h"
#include "html/OutputDirectory.h"
#include "html/PagedPage.h"
#include "html/PersonCache.h"
#include "html/PhotoCopier.h"
#include "html/SheetFiles.h"
#include "html/TableParts.h"

namespace {

std::string FirstChar(std::string_view s) {
  std::size_t end = 0;
  if (!s.empty()) utf8::Next(s, end);
  return std::string(s.substr(0, end));
}

std::string NameComma(const TPersonDetail& p) {
  return HtmlText(p.Nachname) + (p.Vorname.empty() ? "" : ", " + HtmlText(p.Vorname));
}

// A list row opens with the person's references, which the index writes
// when the row's part is saved: a person far up the tree has many kilobytes
// of them, and it stands in every list.
constexpr std::string_view kRefsOpen = "<tr><td class=\"refs\">";

// One run: the persons read, the indexes and references, the sheets to write.
class TRun {
 public:
  TRun(TAhnenDB& db, const THtmlSettings& s, const TAttributeSet& entrySet, const TAncestorListOptions& o,
       const TAncestorListPages& names, const std::string& dir)
      : db_(db),
        s_(s),
        o_(o),
        names_(names),
        dir_(IncludeTrailingSeparator(dir)),
        living_(db, o.living),
        persons_(db),
        index_(Places(o), o.extension),
        photos_(dir_, s.fotosKopieren, s.thumbnails),
        links_(s, true, o.extension) {
    context_.entrySet = entrySet;
    context_.settings = &s_;
    context_.links = &links_;
    context_.alternativDatum = Config && Config->AlternativDatum;
    context_.parentLink = o.parentLink;
    context_.sheets = o.personDoc;
    context_.photos = &photos_;
    context_.person = [this](int id) { return persons_.Get(id); };
    context_.cache = &entries_;
    // Every person as proband: every partner and child is read at once.
    if (!o.selectedOnly) relatives_ = std::make_unique<TRelativesIndex>(db);
    persons_.SetFilter([this](TPersonDetail& p) {
      if (relatives_) relatives_->FillPartners(p);
      living_.Redact(p);
    });
    links_.SetLiving(&living_);
  }

  // The walk's record of the proband spares reading it again.
  void Proband(std::unique_ptr<TPersonDetail> person);
  // The probands' pages are made: what only they needed goes before the
  // lists are made, the entries and, without sheets, every partner.
  void ProbandsDone();
  void WriteStartPage();
  void WriteProbandIndex();
  void WriteLists();
  void WriteSheets(IRunProgress& progress);
  // Returns once every page is on the disk.
  void Finish() { writer_.Finish(); }
  int Probands() const { return n_; }
  int Pages() const { return pages_; }
  int LivingHidden() const { return living_.HiddenCount(); }

 private:
  static THtmlPlaceFields Places(const TAncestorListOptions& o) {
    return {o.placeOrt, o.placeBuergerort, o.placeGeburt, o.placeTaufe, o.placeTod, o.placeBestattung};
  }
  void Save(THtmlPage& page, const std::string& name) {
    WritePageFoot(page, s_.footer);
    writer_.Save(std::move(page), dir_ + name);
    ++pages_;
  }
  // The menu as every proband's page shows it twice, made once.
  const std::string& Navigation() {
    if (navigation_.empty()) {
      THtmlPage links;
      NavigationLinks(links, StartPageFile(o_.extension));
      navigation_ = links.Text();
    }
    return navigation_;
  }
  // A person of the pages gets a sheet when sheets are asked for.
  void Sheet(int id) {
    if (o_.personDoc && !links_.HasSheet(id)) {
      links_.AddSheet(id);
      sheets_.push_back(id);
    }
  }
  // The lists return the number of files they wrote. They only read the
  // run, so that two can be written at once.
  int WriteList(THtmlSheetPage kind) const;
  int WriteKeyList(TAncestorIndex::TList list, THtmlSheetPage file, const std::string& heading, int cells) const;
  int WriteDateList(TAncestorIndex::TList list, THtmlSheetPage file, const std::string& heading) const;

  TAhnenDB& db_;
  const THtmlSettings& s_;
  const TAncestorListOptions& o_;
  const TAncestorListPages& names_;
  std::string dir_;
  TLivingPersons living_;
  std::unique_ptr<TRelativesIndex> relatives_;
  TPersonCache persons_;
  TAncestorIndex index_;
  THtmlPhotoCopier photos_;
  THtmlPersonLinks links_;
  TAncestorEntryContext context_;
  TAncestorEntryCache entries_;
  TPersonsById byId_{persons_};
  TAncestorTree tree_;
  std::vector<int> sheets_;
  // All persons as probands make a list as long as the database: its rows
  // go in as the probands come, its full parts out to the disk.
  THtmlPagedPage probandIndex_{names_.ProbandIndex(), o_.pageBytes};
  std::string navigation_;
  // The rows of the proband's page in hand, its memory kept for the next.
  TTableLayout layout_;
  std::vector<std::pair<std::size_t, std::int64_t>> kekules_;  // the entries' rows
  int n_ = 0;
  int pages_ = 0;
  // Last: its thread ends before the rest of the run goes.
  TAncestorPageWriter writer_;
};

void TRun::Proband(std::unique_ptr<TPersonDetail> person) {
  const TPersonDetail* p = persons_.Put(std::move(person));
  if (!p) return;
  const int n = ++n_;
  const std::string file = names_.ProbandPage(n);

  std::string who = HtmlText(p->Nachname);
  if (!p->Vorname.empty()) who += " " + HtmlText(p->Vorname);
  if (!p->Strasse.empty()) who += ", " + HtmlText(p->Strasse);
  std::string town = p->PLZ;
  if (!p->AdressOrt.empty()) town += (town.empty() ? "" : " ") + p->AdressOrt;
  if (!town.empty()) who += ", " + HtmlText(town);
  const std::string span = p->lifeSpanText();
  if (!span.empty()) who += " (" + HtmlText(span) + ")";
  probandIndex_.Unit("<tr><td>" + who + "</td><td class=\"nummer\"><a href=\"" + UrlPath(file) + "\">" +
                     std::to_string(n) + "</a></td></tr>\n");

  std::string title = "Vorfahren " + p->fullName();
  if (!p->Buergerort.empty()) title += " von " + p->Buergerort;
  THtmlPage page;
  WritePageHead(page, title);
  page << "<table class=\"probandtitel\"><tr><td class=\"inverseNumber\">" << n << "</td><td><h1>" << HtmlText(title)
       << "</h1></td></tr></table>\n";
  page << Navigation();
  // A proband of very many ancestors gets a page in parts, cut between the
  // rows: the references know each row's part as soon as it ends.
  TTableLayout& layout = layout_;
  layout.rows.clear();
  kekules_.clear();
  layout.tableOpen = page.Text().size();
  page.Line("<table class=\"vorfahren\">");
  layout.rowsStart = page.Text().size();
  TTableRowParts parts(o_.pageBytes);
  bool opensPart = false;  // the row just ended opens a part after the first
  auto rowEnded = [&](std::size_t start) {
    layout.rows.emplace_back().end = page.Text().size();
    const int before = parts.Parts();
    const int part = parts.Add(page.Text().size() - start);
    opensPart = part != before;
    return part;
  };

  tree_.Build(byId_, *p, o_.maximumGenerations);
  TAncestorEntryWriter writer(context_, o_.ebd);
  index_.StartProband(n);
  int generation = 0;
  std::string continued;
  std::vector<int> partners;
  for (const TAncestorNode& node : tree_.Nodes()) {
    if (node.generation != generation) {
      generation = node.generation;
      const std::size_t start = page.Text().size();
      page << "<tr class=\"generation\"><td colspan=\"2\">" << generation << ". Generation</td></tr>\n";
      rowEnded(start);
      continued = "<tr class=\"generation\"><td colspan=\"2\">" + std::to_string(generation) +
                  ". Generation (Fortsetzung)</td></tr>\n";
    }
    const TPersonDetail& a = *node.person;
    const bool compact = o_.compactGenerations != 0 && o_.compactGenerations >= node.generation;
    index_.File(a, true, !living_.Hidden(a.Id), !(living_.Hidden(a.Id) && living_.NameAsLiving()));
    Sheet(a.Id);
    // A partner's references lead to the entry of the ancestor whose line it stands on.
    partners.clear();
    context_.partnerSeen = [&](const TPersonDetail& partner) {
      index_.File(partner, false, !living_.Hidden(partner.Id), !(living_.Hidden(partner.Id) && living_.NameAsLiving()));
      partners.push_back(partner.Id);
      Sheet(partner.Id);
    };
    const std::size_t start = page.Text().size();
    writer.WriteEntry(page, node, compact);
    const int part = rowEnded(start);
    kekules_.push_back({layout.rows.size() - 1, node.kekule});
    // Only a row that opens a part takes the generation's heading.
    if (opensPart) {
      layout.rows.back().continuedAt = start;
      layout.rows.back().continued = continued;
    }
    index_.SetPart(part);
    for (int id : partners) index_.AddPersonRef(id, node.kekule);
    index_.AddPersonRef(a.Id, node.kekule);
  }
  layout.tableEnd = page.Text().size();
  page.Line("</table>");
  page << Navigation();
  if (parts.Parts() > 1) {
    for (const auto& [row, kekule] : kekules_) layout.rows[row].ids.push_back(std::to_string(kekule));
    WritePageFoot(page, s_.footer);
    // The parts are cut here; the pages before are saved behind.
    pages_ += SaveTableParts(page, layout, dir_, file, o_.pageBytes);
  } else {
    Save(page, file);
  }
}

void TRun::ProbandsDone() {
  entries_.Clear();
  if (o_.personDoc) return;
  relatives_.reset();
  persons_.ForEach([](TPersonDetail& p) { p.setPartners(nullptr); });
}

void TRun::WriteSheets(IRunProgress& progress) {
  const THtmlSheetContext ctx{s_,
                              links_,
                              photos_,
                              db_,
                              StartPageFile(o_.extension),
                              [this](int id) -> const TPerson* { return persons_.Get(id); },
                              o_.extension,
                              o_.pageBytes};
  TSheetFolders folders(dir_);
  for (int id : sheets_) {
    TPersonDetail& p = const_cast<TPersonDetail&>(*persons_.Get(id));
    if (relatives_) relatives_->FillChildren(p);
    std::vector<const TMedia*> media;
    if (s_.fotosZeigen)
      for (const auto& m : p.mediae()) media.push_back(m.get());
    THtmlPage page;
    const bool withheld = living_.Hidden(id);
    WriteSheetHead(page, s_, p, withheld);
    TTableLayout layout;
    WritePersonSheet(page, p, media, ctx, {}, withheld, &layout);
    WritePageFoot(page, s_.footer);
    const std::string file = folders.File(id, o_.extension);
    // A sheet too large for one file is cut here; the rest are saved behind.
    if (page.Text().size() > o_.pageBytes) {
      pages_ += SaveTableParts(page, layout, dir_, file, o_.pageBytes);
    } else {
      writer_.Save(std::move(page), dir_ + file);
      ++pages_;
    }
    if (pages_ % 64 == 0) progress.LetEventsRun();
  }
}

void TRun::WriteProbandIndex() {
  THtmlPagedPage& paged = probandIndex_;
  paged.Top().Line("<h2>Probanden Vorfahrenliste</h2>");
  paged.Container("<table class=\"probanden\">\n", "</table>\n");
  NavigationLinks(paged.Bottom(), StartPageFile(o_.extension));
  pages_ += paged.Save(dir_, "Probanden Vorfahrenliste", s_.footer);
}

void TRun::WriteStartPage() {
  THtmlPage page;
  WritePageHead(page, "Vorfahrenliste " + s_.titel);
  page << "<h1 class=\"indextitle\">Vorfahrenliste " << HtmlText(s_.titel) << "</h1>\n";
  WriteLinkList(page, "Verzeichnisse", {{names_.ProbandIndex(), "Probandenverzeichnis"}});
  SeparatorLine(page);
  std::vector<std::pair<std::string, std::string>> links;
  const std::pair<THtmlSheetPage, const char*> texts[] = {{hpListFirstName, "Personen nach Vornamen sortiert"},
                                                          {hpListLastName, "Personen nach Familienamen sortiert"},
                                                          {hpListPlace, "Personen nach Ortsnamen sortiert"},
                                                          {hpListBuergerort, "Personen nach Bürgerort sortiert"},
                                                          {hpListOccupation, "Personen nach Beruf sortiert"},
                                                          {hpListBirth, "Personen nach Geburt bzw. Taufe sortiert"},
                                                          {hpListDeath, "Personen nach Tod bzw. Bestattung sortiert"}};
  for (const auto& [kind, text] : texts)
    if (o_.pages[kind]) links.emplace_back(SheetPageFile(kind, o_.extension), text);
  WriteLinkList(page, "Personenlisten", links);
  Save(page, StartPageFile(o_.extension));
}

int TRun::WriteKeyList(TAncestorIndex::TList list, THtmlSheetPage file, const std::string& heading, int cells) const {
  THtmlPagedPage paged(SheetPageFile(file, o_.extension), o_.pageBytes);
  paged.Top() << "<h1 class=\"center\">" << HtmlText(heading + s_.titel) << "</h1>\n";
  NavigationLinks(paged.Top(), StartPageFile(o_.extension));
  NavigationLinks(paged.Bottom(), StartPageFile(o_.extension));
  paged.Container("<div class=\"table-scroll\"><table class=\"personenliste\">\n", "</table></div>\n");
  std::string initial;
  bool any = false;
  for (const TAncestorIndex::TEntry* entry : index_.Sorted(list)) {
    const TAncestorIndex::TEntry& e = *entry;
    const std::string first = FirstChar(e.Display());
    // A lower-case initial never matches the group's capital, so a surname
    // such as "von ..." opens a letter of its own.
    if (!any || first != initial) {
      initial = AnsiUpperCase(first);
      paged.Unit("<tr class=\"initiale\"><td colspan=\"3\"><span class=\"inverseNumber\">" + HtmlText(initial) +
                 "</span></td></tr>\n");
      any = true;
    }
    const int id = e.person->Id;
    if (!index_.HasRefs(id)) continue;
    const TPersonDetail& p = *e.person;
    std::string row = "</td>";
    if (cells == 0) row += "<td>" + HtmlText(e.Display()) + "</td><td>" + NameComma(p) + "</td>";
    else if (cells == 1)
      row += "<td>" + HtmlText(p.Vorname) + " " + HtmlText(p.Nachname) + "</td><td>" + HtmlText(p.Buergerort) + "</td>";
    else row += "<td>" + NameComma(p) + "</td><td>" + HtmlText(p.Buergerort) + "</td>";
    row += "</tr>\n";
    paged.Unit(
        std::string(kRefsOpen), index_.RefLinksBytes(id),
        [this, id](THtmlPage& page) { index_.WriteRefLinks(id, page); }, row);
  }
  return paged.Save(dir_, heading + s_.titel, s_.footer);
}

int TRun::WriteDateList(TAncestorIndex::TList list, THtmlSheetPage file, const std::string& heading) const {
  THtmlPagedPage paged(SheetPageFile(file, o_.extension), o_.pageBytes);
  THtmlPage& top = paged.Top();
  top << "<h1 class=\"center\">" << HtmlText(heading + s_.titel) << "</h1>\n";
  const std::vector<const TAncestorIndex::TEntry*> entries = index_.Sorted(list);
  if (!entries.empty()) {
    top << "<div class=\"center\">" << HtmlText(FormatDate(entries.front()->Display())) << " bis "
        << HtmlText(FormatDate(entries.back()->Display())) << "</div>\n";
    NavigationLinks(top, StartPageFile(o_.extension));
    NavigationLinks(paged.Bottom(), StartPageFile(o_.extension));
    // The decades: a new one where the first three digits change.
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < entries.size(); ++i) {
      const std::string_view decade = entries[i]->Display().substr(0, 3);
      if (decade != "000" && (i == 0 || decade != entries[i - 1]->Display().substr(0, 3))) starts.push_back(i);
    }
    paged.Container("<div class=\"table-scroll\"><table class=\"personenliste\">\n", "</table></div>\n");
    std::size_t next = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
      const TAncestorIndex::TEntry& e = *entries[i];
      if (next < starts.size() && starts[next] == i) {
        const std::string y = HtmlText(e.Display().substr(0, 4));
        paged.Unit("<tr class=\"initiale\"><td colspan=\"3\"><span class=\"inverseNumber\" id=\"" + y + "\">" + y +
                       "</span></td></tr>\n",
                   {y});
        ++next;
      }
      const int id = e.person->Id;
      if (!index_.HasRefs(id)) continue;
      const std::string row = "</td><td class=\"datum\">" + HtmlText(FormatDate(e.Display().substr(0, 10))) +
                              "</td><td>" + NameComma(*e.person) + "</td></tr>\n";
      paged.Unit(
          std::string(kRefsOpen), index_.RefLinksBytes(id),
          [this, id](THtmlPage& page) { index_.WriteRefLinks(id, page); }, row);
    }
    THtmlPage& ix = paged.Index();
    ix << "<div class=\"verzeichnisindex\">";
    for (std::size_t i : starts) {
      const std::string y = HtmlText(entries[i]->Display().substr(0, 4));
      ix << "<a href=\"" << UrlPath(paged.FileOf(y)) << "#" << y << "\">" << y << "</a> ";
    }
    ix.Line("</div>");
    SeparatorLine(ix);
  }
  return paged.Save(dir_, heading + s_.titel, s_.footer);
}

int TRun::WriteList(THtmlSheetPage kind) const {
  switch (kind) {
    case hpListBirth: return WriteDateList(TAncestorIndex::Births, kind, "Geburts- und Taufdatumverzeichnis ");
    case hpListFirstName: return WriteKeyList(TAncestorIndex::FirstNames, kind, "Vornamenverzeichnis ", 1);
    case hpListLastName: return WriteKeyList(TAncestorIndex::FamilyNames, kind, "Familiennamenverzeichnis ", 2);
    case hpListDeath: return WriteDateList(TAncestorIndex::Deaths, kind, "Sterbe- bzw. Bestattungsdatumverzeichnis ");
    case hpListBuergerort: return WriteKeyList(TAncestorIndex::Citizenship, kind, "Bürgerortsverzeichnis ", 0);
    case hpListOccupation: return WriteKeyList(TAncestorIndex::Occupations, kind, "Berufsverzeichnis ", 0);
    case hpListPlace: return WriteKeyList(TAncestorIndex::Places, kind, "Ortsverzeichnis ", 0);
    default: return 0;
  }
}

void TRun::WriteLists() {
  // Every person's row names every page it stands on: the lists are as
  // large as the pages together. The place list, the largest, and the
  // occupations are written on a second thread while the others are written
  // here.
  std::vector<THtmlSheetPage> here, there;
  for (THtmlSheetPage kind : kPersonLists)
    if (o_.pages[kind]) (kind == hpListPlace || kind == hpListOccupation ? there : here).push_back(kind);
  int therePages = 0;
  std::exception_ptr thereFailed;
  std::thread other([&] {
    try {
      for (THtmlSheetPage kind : there) therePages += WriteList(kind);
    } catch (...) {
      thereFailed = std::current_exception();
    }
  });
  try {
    for (THtmlSheetPage kind : here) pages_ += WriteList(kind);
  } catch (...) {
    other.join();
    throw;
  }
  other.join();
  if (thereFailed) std::rethrow_exception(thereFailed);
  pages_ += therePages;
}

}  // namespace

TAttributeSet TreeListAttributes() {
  TAttributeList list;
  if (Config)
    for (const std::string& n : Config->DruckBaumList.Attribut) {
      char* end = nullptr;
      const long v = std::strtol(n.c_str(), &end, 10);
      if (end != n.c_str()) list.push_back(static_cast<int>(v));
    }
  return AttributeSetOf(list);
}

TAncestorListPages::TAncestorListPages(TAhnenDB& db, THtmlSettings settings, TAttributeSet entrySet,
                                       TAncestorListOptions options)
    : db_(db), settings_(std::move(settings)), entrySet_(entrySet), o_(std::move(options)) {}

TAncestorListResult TAncestorListPages::Run(const std::string& dirArg, IPrompter& prompter, IRunProgress& progress) {
  TAncestorListResult result;
  const std::string dir = IncludeTrailingSeparator(dirArg);
  const std::string ext = o_.extension;
  auto own = [this, ext](const std::string& name) {
    return IsPagePart(name, ProbandIndex()) || IsNumberedPage(name, "vorfahren", ext) ||
           IsSheetGeneratorFile(name, ext);
  };
  THtmlOutputRun output(dir, kAncestorListGenerator, settings_.charset);
  if (!output.Prepare(own, prompter)) {
    result.status = TAncestorListResult::Declined;
    return result;
  }
  std::array<bool, kSheetPageCount> listed{};
  for (THtmlSheetPage kind : kPersonLists) listed[kind] = o_.pages[kind];
  output.SetMenu(HtmlMenu(listed, ext, "Probanden", ProbandIndex()));
  WriteStyleSheet(dir, o_.style, prompter);

  TRun run(db_, settings_, entrySet_, o_, *this, dir);
  const int total = db_.RecordCount(TableId::Person);
  int done = 0;
  TPersonIterator it(db_, PersonOrderIndex(o_.order));
  for (std::unique_ptr<TPersonDetail> p = it.first(); p; p = it.next()) {
    // Most persons of a large database are passed over: the window hears
    // of them now and then, of every proband at once.
    ++done;
    const bool proband = !o_.selectedOnly || IsSelected(p->Id);
    const bool report = proband || done % 256 == 0;
    if (report) progress.Progress(done, total);
    if (proband) {
      progress.Status(p->fullName());
      run.Proband(std::move(p));
    }
    if (report && progress.StopWanted()) {
      result.status = TAncestorListResult::Cancelled;
      break;
    }
  }
  run.ProbandsDone();
  progress.Status("Personenlisten");
  run.WriteStartPage();
  // The lists are saved here: no page is saved on two threads at once.
  run.Finish();
  run.WriteProbandIndex();
  run.WriteLists();
  run.WriteSheets(progress);
  run.Finish();
  progress.Status("");
  result.probands = run.Probands();
  result.pages = run.Pages();
  result.livingHidden = run.LivingHidden();
  result.startPage = dir + StartPageFile(ext);
  output.Finish(result.status == TAncestorListResult::Written);
  return result;
}
