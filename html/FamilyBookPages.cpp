#include "html/FamilyBookPages.h"

#include <algorithm>
#include <map>
#include <exception>
#include <set>
#include <thread>
#include <unordered_map>

#include "core/Configuration.h"
#include "core/DateFormat.h"
#include "core/Paths.h"
#include "core/RunProgress.h"
#include "core/TextCase.h"
#include "core/TextHelpers.h"
#include "core/Utf8.h"
#include "db/AhnenDB.h"
#include "db/Iterators.h"
#include "db/MediaIndex.h"
#include "db/PersonSelection.h"
#include "db/RelativesIndex.h"
#include "db/Schema.h"
#include "html/AncestorListOptions.h"
#include "html/FamilyEntry.h"
#include "html/FamilyNumbers.h"
#include "html/HtmlEscape.h"
#include "html/HtmlFrame.h"
#include "html/HtmlPage.h"
#include "html/HtmlPageFile.h"
#include "html/HtmlPersonLinks.h"
#include "html/HtmlSheetGenerator.h"
#include "html/HtmlSheetIndexes.h"
#include "html/LinkList.h"
#include "html/HtmlOutputRun.h"
#include "html/OutputDirectory.h"
#include "html/PagedPage.h"
#include "html/PersonCache.h"
#include "html/PhotoCopier.h"
#include "html/StyleSheet.h"

namespace {

struct TNoCaseLess {
  bool operator()(const std::string& a, const std::string& b) const { return AnsiCompareText(a, b) < 0; }
};

// A key with the distinct persons filed under it, in filing order; keys
// equal but for letter case are one, spelled as first filed.
class TKeyIndex {
 public:
  using TKeys = std::map<std::string, std::vector<int>, TNoCaseLess>;

  void File(const std::string& key, int id) {
    if (key.empty()) return;
    // Most filings repeat a spelling seen before: found by its bytes, the
    // comparisons without regard to case are left to new spellings.
    std::vector<int>*& ids = spelled_[key];
    if (!ids) ids = &keys_[key];
    // Each person is filed in one go, so a repeat can only be the last one.
    if (ids->empty() || ids->back() != id) ids->push_back(id);
  }
  const TKeys& Keys() const { return keys_; }

 private:
  TKeys keys_;
  std::unordered_map<std::string, std::vector<int>*> spelled_;
};

// Dates with one person each (the key ends in the id), sorted once when
// all are filed.
class TDateIndex {
 public:
  void File(std::string key, int id) { rows_.emplace_back(std::move(key), id); }
  const std::vector<std::pair<std::string, int>>& Sorted() {
    // Keys of ASCII without small letters (digits, dots, the id) compare
    // without regard to case as their bytes compare.
    const bool plain = std::all_of(rows_.begin(), rows_.end(), [](const auto& row) {
      return std::none_of(row.first.begin(), row.first.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u >= 0x80 || (u >= 'a' && u <= 'z');
      });
    });
    if (plain)
      std::stable_sort(rows_.begin(), rows_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    else
      std::stable_sort(rows_.begin(), rows_.end(),
                       [](const auto& a, const auto& b) { return AnsiCompareText(a.first, b.first) < 0; });
    return rows_;
  }

 private:
  std::vector<std::pair<std::string, int>> rows_;
};

class TBookRun {
 public:
  TBookRun(TAhnenDB& db, const THtmlSettings& s, const TFamilyBookOptions& o, const TFamilyBookPages& names,
           const std::string& dir)
      : s_(s),
        o_(o),
        names_(names),
        dir_(IncludeTrailingSeparator(dir)),
        living_(db, o.living),
        persons_(db),
        photos_(dir_, s.fotosKopieren, s.thumbnails),
        links_(s, o.compactEntries, o.extension) {
    // A book of the whole database reads every partner, child and medium at once.
    if (!o.selectedOnly) {
      relatives_ = std::make_unique<TRelativesIndex>(db);
      media_ = std::make_unique<TMediaIndex>(db);
      if (!o.living.showLiving) living_.UseLifeDates(relatives_->LifeDates());
    }
    persons_.SetFilter([this](TPersonDetail& p) {
      if (relatives_) relatives_->Fill(p);
      if (media_) media_->Fill(p);
      living_.Redact(p);
    });
    links_.SetLiving(&living_);
    for (const std::string& name : PlaceFilterNames(o.placeFilter)) filter_.insert(name);
    title_ = s.titel;
  }

  void Collect(std::unique_ptr<TPersonDetail> person);
  void Number() {
    std::stable_sort(book_.begin(), book_.end(),
                     [](const auto& a, const auto& b) { return AnsiCompareText(a.first, b.first) < 0; });
    std::vector<const TPersonDetail*> persons;
    for (const auto& [key, p] : book_) persons.push_back(p);
    numbers_ = std::make_unique<TFamilyNumbers>(persons);
    families_ = 0;
    // The partners are read on first use, as WriteBook reads them.
    for (const TPersonDetail* p : persons)
      families_ += std::max<int>(1, static_cast<int>(const_cast<TPersonDetail*>(p)->partners().Count()));
  }
  // The entries' context, once the book is numbered.
  void MakeContext();
  int WriteBook();
  // Reads only the numbers and the keys: may run beside WriteBook.
  void WriteIndexPages();
  void WriteStartPage();
  int Persons() const { return static_cast<int>(book_.size()); }
  int Pages() const { return pages_ + indexPages_; }
  int LivingHidden() const { return living_.HiddenCount(); }

 private:
  // Without places to leave out (as mostly), no place needs its upper case.
  bool Accepted(const std::string& place) const {
    return filter_.empty() || !filter_.count(AnsiUpperCase(TrimBlanksAndControls(place)));
  }
  void Save(THtmlPage& page, const std::string& name) {
    WritePageFoot(page, s_.footer);
    page.Save(dir_ + name);
    ++pages_;
  }
  std::vector<int> NumbersOf(const std::vector<int>& ids) const {
    // Every person's numbers, sorted once; a number shared by several
    // persons of the key stands once for each.
    std::vector<int> merged;
    for (int id : ids)
      if (const std::vector<int>* n = numbers_->Families(id)) merged.insert(merged.end(), n->begin(), n->end());
    std::sort(merged.begin(), merged.end());
    return merged;
  }
  void WriteKeyPage(const TKeyIndex& keys, THtmlSheetPage list, const std::string& heading, const std::string& count);
  void WriteDatePage(TDateIndex& dates, THtmlSheetPage list, const std::string& heading);

  const THtmlSettings& s_;
  const TFamilyBookOptions& o_;
  const TFamilyBookPages& names_;
  std::string dir_;
  TLivingPersons living_;
  std::unique_ptr<TRelativesIndex> relatives_;
  std::unique_ptr<TMediaIndex> media_;
  TPersonCache persons_;
  THtmlPhotoCopier photos_;
  THtmlPersonLinks links_;
  std::set<std::string> filter_;
  std::string title_;
  std::vector<std::pair<std::string, const TPersonDetail*>> book_;  // key, person
  std::unique_ptr<TFamilyNumbers> numbers_;
  int families_ = 0;
  TKeyIndex places_, citizenship_, occupations_, firstNames_, familyNames_;
  TDateIndex births_, deaths_;
  std::unique_ptr<TFamilyEntryContext> context_;
  int pages_ = 0;
  int indexPages_ = 0;  // counted apart: written beside the book
};

void TBookRun::Collect(std::unique_ptr<TPersonDetail> person) {
  const TPersonDetail& p = *persons_.Put(std::move(person));
  auto place = [&](bool on, const std::string& value) {
    if (on && !value.empty() && Accepted(value)) places_.File(value, p.Id);
  };
  place(o_.placeOrt, p.Ort);
  place(o_.placeGeburt, p.GeburtOrt);
  place(o_.placeTaufe, p.TaufeOrt);
  place(o_.placeTod, p.TodOrt);
  place(o_.placeBestattung, p.BestattungOrt);
  place(o_.placeBuergerort, p.Buergerort);
  if (!p.Buergerort.empty() && Accepted(p.Buergerort)) citizenship_.File(p.Buergerort, p.Id);
  for (const std::string& k : SplitKeys(p.Beruf)) occupations_.File(k, p.Id);
  for (const std::string& k : SplitKeys(p.Ausbildung)) occupations_.File(k, p.Id);
  // "Lebende Person" in place of a name is no name of the indexes.
  if (!(living_.Hidden(p.Id) && living_.NameAsLiving())) {
    for (const std::string& k : SplitKeys(p.Vorname)) firstNames_.File(k, p.Id);
    for (const std::string& k : SplitKeys(p.Nachname)) familyNames_.File(k, p.Id);
  }
  // Date keys end in the id, so each person stands on a row of its own.
  const std::string birth = p.birthOrBaptismDate();
  if (!birth.empty()) births_.File(birth + "$" + std::to_string(p.Id), p.Id);
  const std::string death = p.deathOrBurialDate();
  if (!death.empty()) deaths_.File(death + "$" + std::to_string(p.Id), p.Id);
  book_.emplace_back(p.Nachname + p.birthSortDate(), &p);
}

void TBookRun::MakeContext() {
  context_ = std::make_unique<TFamilyEntryContext>();
  TFamilyEntryContext& c = *context_;
  c.settings = &s_;
  c.links = &links_;
  c.book = names_.BookPage();
  // A book of more families than a page holds is split by family numbers.
  const int perPage = std::max(1, o_.familiesPerPage);
  c.familiesPerPage = families_ > perPage ? perPage : 0;
  c.photos = &photos_;
  c.numbers = numbers_.get();
  c.person = [this](int id) { return persons_.Get(id); };
}

int TBookRun::WriteBook() {
  TFamilyEntryContext& c = *context_;
  const int perPage = std::max(1, o_.familiesPerPage);
  const bool split = c.familiesPerPage > 0;
  TFamilyEntryWriter writer(c);

  const int parts = split ? (families_ + perPage - 1) / perPage : 1;
  auto range = [&](int part) {
    const int first = (part - 1) * perPage + 1;
    return std::to_string(first) + " bis " + std::to_string(std::min(families_, first + perPage - 1));
  };
  // The first and the last surname of each page, for the overview.
  std::vector<std::pair<std::string, std::string>> surnames(static_cast<std::size_t>(parts));
  // Links to the index and to the neighbouring pages of the book.
  auto partLinks = [&](THtmlPage& page, int part) {
    if (!split) return;
    page << "<nav class=\"teile\">";
    if (part > 1)
      page << "<a href=\"" << UrlPath(c.BookFile((part - 2) * perPage + 1)) << "\" rel=\"prev\">&laquo; Familien "
           << range(part - 1) << "</a> ";
    page << "<a href=\"" << UrlPath(names_.BookPage()) << "\">Übersicht</a>";
    if (part < parts)
      page << " <a href=\"" << UrlPath(c.BookFile(part * perPage + 1)) << "\" rel=\"next\">Familien "
           << range(part + 1) << " &raquo;</a>";
    page.Line("</nav>");
  };

  int n = 1;
  int part = 0;
  THtmlPage page;
  std::unique_ptr<THtmlPageFile> file;
  auto open = [&](int number) {
    part = split ? (number - 1) / perPage + 1 : 1;
    const std::string heading =
        split ? "Ortsfamilienbuch " + title_ + ", Familien " + range(part) : "Ortsfamilienbuch " + title_;
    WritePageHead(page, heading);
    page << "<h1 class=\"center\">" << HtmlText(heading) << "</h1>\n";
    NavigationLinks(page, StartPageFile(o_.extension));
    partLinks(page, part);
    // One page of a large unsplit book can still run to many megabytes:
    // it goes to its file in pieces.
    file = std::make_unique<THtmlPageFile>(dir_ + (split ? c.BookFile(number) : names_.BookPage()));
  };
  auto close = [&] {
    partLinks(page, part);
    NavigationLinks(page, StartPageFile(o_.extension));
    WritePageFoot(page, s_.footer);
    file->Append(page);
    file->Close();
    ++pages_;
  };
  auto entry = [&](TPersonDetail& p, int i, const TPartner* r) {
    if (!file || (split && (n - 1) % perPage == 0 && n > 1)) {
      if (file) close();
      open(n);
    }
    if (split && !p.Nachname.empty() && part >= 1 && part <= parts) {
      auto& [first, last] = surnames[static_cast<std::size_t>(part - 1)];
      if (first.empty()) first = p.Nachname;
      last = p.Nachname;
    }
    writer.Write(page, p, i, r, n++);
    if (page.Text().size() > (1u << 20)) file->Append(page);
  };
  for (const auto& [key, cp] : book_) {
    TPersonDetail& p = const_cast<TPersonDetail&>(*cp);
    TPartners& partners = p.partners();
    if (partners.Empty()) {
      entry(p, 1, nullptr);
    } else {
      for (std::size_t i = 0; i < partners.Count(); ++i) entry(p, static_cast<int>(i) + 1, &partners[i]);
    }
  }
  if (!file) open(1);
  close();
  if (split) {
    THtmlPage index;
    WritePageHead(index, "Ortsfamilienbuch " + title_);
    index << "<h1 class=\"center\">Ortsfamilienbuch " << HtmlText(title_) << "</h1>\n";
    NavigationLinks(index, StartPageFile(o_.extension));
    index << "<p class=\"center\">" << families_ << " Familien</p>\n";
    index.Line("<ul class=\"indexlinks\">");
    for (int part = 1; part <= parts; ++part) {
      index << "<li><a href=\"" << UrlPath(c.BookFile((part - 1) * perPage + 1)) << "\">Familien " << range(part)
            << "</a>";
      const auto& [first, last] = surnames[static_cast<std::size_t>(part - 1)];
      if (!first.empty())
        index << ": " << HtmlSpan("nachname", HtmlText(first == last ? first : first + " – " + last));
      index << "</li>\n";
    }
    index.Line("</ul>");
    NavigationLinks(index, StartPageFile(o_.extension));
    Save(index, names_.BookPage());
  }
  return n - 1;
}

void TBookRun::WriteKeyPage(const TKeyIndex& keys, THtmlSheetPage list, const std::string& heading,
                            const std::string& count) {
  const TKeyIndex::TKeys& index = keys.Keys();
  TFamilyEntryWriter writer(*context_);
  THtmlPagedPage paged(SheetPageFile(list, o_.extension), o_.pageBytes);
  THtmlPage& top = paged.Top();
  top << "<h1 class=\"center\">" << HtmlText(heading + title_) << "</h1>\n";
  top << "<div class=\"center\">" << static_cast<int>(index.size()) << count << "</div>\n";
  NavigationLinks(top, StartPageFile(o_.extension));
  NavigationLinks(paged.Bottom(), StartPageFile(o_.extension));
  // A key of very many families goes on in pieces, one that opens a part
  // under its heading with "(Fortsetzung)".
  constexpr std::size_t kBatch = 256;
  for (const auto& [key, ids] : index) {
    const std::string anchor = AnchorName(key);
    const std::string continued = "<h3>" + HtmlText(key + " (Fortsetzung)") + "</h3>\n";
    const std::vector<int> numbers = NumbersOf(ids);
    std::string unit = "<h3 id=\"" + anchor + "\">" + HtmlText(key) + "</h3>\n<p class=\"personen\">";
    bool first = true;
    for (std::size_t from = 0; from < numbers.size() || first;) {
      const std::size_t to = std::min(numbers.size(), from + kBatch);
      unit += writer.FamilyLinks(std::vector<int>(numbers.begin() + static_cast<std::ptrdiff_t>(from),
                                                  numbers.begin() + static_cast<std::ptrdiff_t>(to)));
      from = to;
      if (from < numbers.size() && unit.size() < paged.PieceBytes()) {
        unit += ", ";
        continue;
      }
      unit += "</p>\n";
      paged.Unit(std::move(unit), first ? std::vector<std::string>{anchor} : std::vector<std::string>{},
                 first ? std::string() : continued);
      first = false;
      unit = "<p class=\"personen\">";
    }
  }
  indexPages_ += paged.Save(dir_, heading + title_, s_.footer);
}

void TBookRun::WriteDatePage(TDateIndex& dates, THtmlSheetPage list, const std::string& heading) {
  const std::vector<std::pair<std::string, int>>& index = dates.Sorted();
  TFamilyEntryWriter writer(*context_);
  THtmlPagedPage paged(SheetPageFile(list, o_.extension), o_.pageBytes);
  THtmlPage& top = paged.Top();
  top << "<h1 class=\"center\">" << HtmlText(heading + title_) << "</h1>\n";
  if (!index.empty()) {
    top << "<div class=\"center\">" << HtmlText(FormatDate(index.begin()->first.substr(0, 10))) << " bis "
        << HtmlText(FormatDate(index.rbegin()->first.substr(0, 10))) << "</div>\n";
    NavigationLinks(top, StartPageFile(o_.extension));
    paged.Container("<table class=\"datumliste\">\n", "</table>\n");
    std::string previous;
    std::vector<std::string> years;
    for (const auto& [key, id] : index) {
      const std::string decade = key.substr(0, 3);
      const bool newDecade = decade != "000" && decade != previous.substr(0, std::min<std::size_t>(3, previous.size()));
      previous = key;
      std::string row;
      std::vector<std::string> anchors;
      if (newDecade) {
        const std::string year = key.substr(0, 4);
        years.push_back(year);
        anchors.push_back(AnchorName(year));
        row += "<tr><td colspan=\"2\" class=\"dekade\" id=\"" + AnchorName(year) + "\">" + HtmlText(year) +
               "</td></tr>\n";
      }
      if (key.compare(0, 10, kNoDate) != 0) {
        const std::vector<int> numbers = NumbersOf({id});
        if (!numbers.empty())
          row += "<tr><td class=\"datum\">" + HtmlText(FormatDate(key.substr(0, 10))) + "</td><td>" +
                 writer.FamilyLinks(numbers) + "</td></tr>\n";
      }
      if (!row.empty()) paged.Unit(std::move(row), anchors);
    }
    THtmlPage& ix = paged.Index();
    ix << "<div class=\"verzeichnisindex\">";
    for (const std::string& y : years)
      ix << "<a href=\"" << UrlPath(paged.FileOf(AnchorName(y))) << "#" << AnchorName(y) << "\">" << HtmlText(y)
         << "</a> ";
    ix.Line("</div>");
    SeparatorLine(ix);
    NavigationLinks(paged.Bottom(), StartPageFile(o_.extension));
  }
  indexPages_ += paged.Save(dir_, heading + title_, s_.footer);
}

void TBookRun::WriteIndexPages() {
  for (THtmlSheetPage kind : kPersonLists) {
    if (!o_.pages[kind]) continue;
    switch (kind) {
      case hpListBirth: WriteDatePage(births_, kind, "Geburts- und Taufdatumverzeichnis "); break;
      case hpListFirstName:
        WriteKeyPage(firstNames_, kind, "Vornamenverzeichnis ", " verschiedene Vornamen gefunden.");
        break;
      case hpListLastName:
        WriteKeyPage(familyNames_, kind, "Familiennamenverzeichnis ", " verschiedene Familiennamen gefunden.");
        break;
      case hpListDeath: WriteDatePage(deaths_, kind, "Sterbe- bzw. Bestattungsdatumverzeichnis "); break;
      case hpListBuergerort:
        WriteKeyPage(citizenship_, kind, "Bürgerortsverzeichnis ", " verschiedene Bürgerorte gefunden.");
        break;
      case hpListOccupation:
        WriteKeyPage(occupations_, kind, "Berufsverzeichnis ", " verschiedene Berufe gefunden.");
        break;
      case hpListPlace: WriteKeyPage(places_, kind, "Ortsverzeichnis ", " verschiedene Ortsnamen gefunden."); break;
      default: break;
    }
  }
}

void TBookRun::WriteStartPage() {
  THtmlPage page;
  WritePageHead(page, "Uebersicht Ortsfamilienbuch " + title_);
  page << "<h1 class=\"indextitle\">Uebersicht Ortsfamilienbuch " << HtmlText(title_) << "</h1>\n";
  SeparatorLine(page);
  page << "<p class=\"center\"><a href=\"" << UrlPath(names_.BookPage()) << "\">Ortsfamilienbuch</a></p>\n";
  SeparatorLine(page);
  std::vector<std::pair<std::string, std::string>> links;
  const std::pair<THtmlSheetPage, const char*> texts[] = {
      {hpListFirstName, "Vornamenverzeichnis"},
      {hpListLastName, "Familienamenverzeichnis"},
      {hpListPlace, "Ortsnamenverzeichnis"},
      {hpListBuergerort, "Bürgerortsverzeichnis"},
      {hpListOccupation, "Berufsverzeichnis"},
      {hpListBirth, "Geburtsdatum- bzw. Taufdatumverzeichnis"},
      {hpListDeath, "Todesdatum- bzw. Bestattungsdatumverzeichnis"}};
  for (const auto& [kind, text] : texts)
    if (o_.pages[kind]) links.emplace_back(SheetPageFile(kind, o_.extension), text);
  WriteLinkList(page, "Verzeichnisse", links);
  Save(page, StartPageFile(o_.extension));
}

}  // namespace

std::vector<std::string> PlaceFilterNames(const std::string& textIn) {
  std::vector<std::string> names;
  std::string text = AnsiUpperCase(TrimBlanksAndControls(textIn));
  while (!text.empty()) {
    const std::size_t semi = text.find(';');
    if (semi == std::string::npos || semi == 0) {
      if (!TrimBlanksAndControls(text).empty()) names.push_back(TrimBlanksAndControls(text));
      break;
    }
    if (!TrimBlanksAndControls(text.substr(0, semi)).empty())
      names.push_back(TrimBlanksAndControls(text.substr(0, semi)));
    text = TrimBlanksAndControls(text.substr(semi + 1));
  }
  return names;
}

TFamilyBookPages::TFamilyBookPages(TAhnenDB& db, THtmlSettings settings, TFamilyBookOptions options)
    : db_(db), settings_(std::move(settings)), o_(std::move(options)) {
  settings_.fotoHoehe = Config ? Config->GetOptionInt(16, 200) : 200;
}

TFamilyBookResult TFamilyBookPages::Run(const std::string& dirArg, IPrompter& prompter, IRunProgress& progress) {
  TFamilyBookResult result;
  const std::string dir = IncludeTrailingSeparator(dirArg);
  const std::string ext = o_.extension;
  auto own = [this, ext](const std::string& name) {
    return IsPagePart(name, BookPage()) || IsNumberedPage(name, "ofb", ext) || IsSheetGeneratorFile(name, ext);
  };
  THtmlOutputRun output(dir, kFamilyBookGenerator, settings_.charset);
  if (!output.Prepare(own, prompter)) {
    result.status = TFamilyBookResult::Declined;
    return result;
  }
  // The book's own pages are only the index pages of person lists.
  std::array<bool, kSheetPageCount> listed{};
  for (THtmlSheetPage kind : kPersonLists) listed[kind] = o_.pages[kind];
  output.SetMenu(HtmlMenu(listed, ext, "Familienbuch", BookPage()));
  WriteStyleSheet(dir, o_.style, prompter);

  TBookRun run(db_, settings_, o_, *this, dir);
  const int total = db_.RecordCount(TableId::Person);
  int done = 0;
  TPersonIterator it(db_, PersonOrderIndex(o_.order));
  for (std::unique_ptr<TPersonDetail> p = it.first(); p; p = it.next()) {
    if ((++done & 255) == 0) {
      progress.Progress(done, total);
      if (progress.StopWanted()) {
        result.status = TFamilyBookResult::Cancelled;
        break;
      }
    }
    if (o_.selectedOnly && !IsSelected(p->Id)) continue;
    run.Collect(std::move(p));
  }
  progress.Status("Ortsfamilienbuch");
  run.Number();
  run.MakeContext();
  {
    // The index pages need only the numbers: on the second core they are
    // written while the book is.
    std::exception_ptr indexFailure;
    std::thread indexes([&] {
      try {
        run.WriteIndexPages();
      } catch (...) {
        indexFailure = std::current_exception();
      }
    });
    try {
      result.families = run.WriteBook();
    } catch (...) {
      indexes.join();
      throw;
    }
    indexes.join();
    if (indexFailure) std::rethrow_exception(indexFailure);
  }
  run.WriteStartPage();
  progress.Status("");
  result.persons = run.Persons();
  result.pages = run.Pages();
  result.livingHidden = run.LivingHidden();
  result.startPage = dir + StartPageFile(ext);
  output.Finish(result.status == TFamilyBookResult::Written);
  return result;
}
