#include "html/FamilyBookPages.h"

#include <algorithm>
#include <map>
#include <set>

#include "core/Configuration.h"
#include "core/DateFormat.h"
#include "core/Paths.h"
#include "core/RunProgress.h"
#include "core/TextCase.h"
#include "core/TextHelpers.h"
#include "core/Utf8.h"
#include "db/AhnenDB.h"
#include "db/Iterators.h"
#include "db/PersonSelection.h"
#include "db/Schema.h"
#include "html/HtmlSheetIndexes.h"
#include "html/AncestorListPages.h"
#include "html/FamilyEntry.h"
#include "html/FamilyNumbers.h"
#include "html/HtmlEscape.h"
#include "html/HtmlFrame.h"
#include "html/HtmlPage.h"
#include "html/HtmlPageFile.h"
#include "html/ListFiles.h"
#include "html/OutputDirectory.h"
#include "html/PersonCache.h"
#include "html/PhotoCopier.h"
#include "html/StyleSheet.h"

namespace {

struct TNoCaseLess {
  bool operator()(const std::string& a, const std::string& b) const { return AnsiCompareText(a, b) < 0; }
};
// A key with the distinct persons filed under it, in filing order.
using TKeyIndex = std::map<std::string, std::vector<int>, TNoCaseLess>;

void File(TKeyIndex& index, const std::string& key, int id) {
  if (key.empty()) return;
  std::vector<int>& ids = index[key];
  // Each person is filed in one go, so a repeat can only be the last one.
  if (ids.empty() || ids.back() != id) ids.push_back(id);
}

TAttributeSet SetOf(const std::vector<std::string>& texts) {
  TAttributeList list;
  for (const std::string& s : texts) {
    try {
      list.push_back(std::stoi(s));
    } catch (const std::exception&) {
    }
  }
  return AttributeSetOf(list);
}

class TBookRun {
 public:
  TBookRun(TAhnenDB& db, const TFamilyBookOptions& o, const TFamilyBookPages& names, const std::string& dir)
      : o_(o), names_(names), dir_(IncludeTrailingSeparator(dir)), persons_(db),
        photos_(dir_, Config && Config->GetOptionBool(15, false)) {
    for (const std::string& name : PlaceFilterNames(o.placeFilter)) filter_.insert(name);
    title_ = Config ? Config->Titel : std::string();
  }

  void Collect(std::unique_ptr<TPersonDetail> person);
  void Number() {
    std::stable_sort(book_.begin(), book_.end(), [](const auto& a, const auto& b) {
      return AnsiCompareText(a.first, b.first) < 0;
    });
    std::vector<const TPersonDetail*> persons;
    for (const auto& [key, p] : book_) persons.push_back(p);
    numbers_ = std::make_unique<TFamilyNumbers>(persons);
  }
  int WriteBook();
  void WriteIndexPages();
  void WriteStartPage();
  int Persons() const { return static_cast<int>(book_.size()); }

 private:
  bool Accepted(const std::string& place) const { return !filter_.count(AnsiUpperCase(Trim(place))); }
  void Save(THtmlPage& page, const std::string& name) {
    WritePageFoot(page, o_.footer);
    page.Save(dir_ + name);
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
  void WriteKeyPage(const TKeyIndex& index, THtmlList list, const std::string& heading, const std::string& count);
  void WriteDatePage(const TKeyIndex& index, THtmlList list, const std::string& heading);

  const TFamilyBookOptions& o_;
  const TFamilyBookPages& names_;
  std::string dir_;
  TPersonCache persons_;
  THtmlPhotoCopier photos_;
  std::set<std::string> filter_;
  std::string title_;
  std::vector<std::pair<std::string, const TPersonDetail*>> book_;  // key, person
  std::unique_ptr<TFamilyNumbers> numbers_;
  TKeyIndex places_, citizenship_, occupations_, firstNames_, familyNames_, births_, deaths_;
  std::unique_ptr<TFamilyEntryContext> context_;
};

void TBookRun::Collect(std::unique_ptr<TPersonDetail> person) {
  const TPersonDetail& p = *persons_.Put(std::move(person));
  const THtmlPlaceFields& f = o_.places;
  auto place = [&](bool on, const std::string& value) {
    if (on && !value.empty() && Accepted(value)) File(places_, value, p.Id);
  };
  place(f.lebensort, p.Ort);
  place(f.geburtsort, p.GeburtOrt);
  place(f.taufort, p.TaufeOrt);
  place(f.sterbeort, p.TodOrt);
  place(f.bestattungsort, p.BestattungOrt);
  place(f.buergerort, p.Buergerort);
  if (!p.Buergerort.empty() && Accepted(p.Buergerort)) File(citizenship_, p.Buergerort, p.Id);
  for (const std::string& k : SplitKeys(p.Beruf)) File(occupations_, k, p.Id);
  for (const std::string& k : SplitKeys(p.Ausbildung)) File(occupations_, k, p.Id);
  for (const std::string& k : SplitKeys(p.Vorname)) File(firstNames_, k, p.Id);
  for (const std::string& k : SplitKeys(p.Nachname)) File(familyNames_, k, p.Id);
  // Date keys end in the id, so each person stands on a row of its own.
  const std::string birth = p.birthOrBaptismDate();
  if (!birth.empty()) File(births_, birth + "$" + std::to_string(p.Id), p.Id);
  const std::string death = p.deathOrBurialDate();
  if (!death.empty()) File(deaths_, death + "$" + std::to_string(p.Id), p.Id);
  book_.emplace_back(p.Nachname + p.birthSortDate(), &p);
}

int TBookRun::WriteBook() {
  context_ = std::make_unique<TFamilyEntryContext>();
  TFamilyEntryContext& c = *context_;
  c.set = SetOf(Config ? Config->DruckOFB.Attribut : std::vector<std::string>{});
  c.signs = CurrentHtmlSigns();
  c.book = names_.BookPage();
  c.compact = o_.compactEntries;
  c.showMedia = !Config || Config->GetOptionBool(14, true);
  c.nonPictures = !Config || Config->GetOptionBool(17, true);
  c.pictureHeight = Config ? Config->GetOptionInt(16, 200) : 200;
  c.photos = &photos_;
  c.numbers = numbers_.get();
  c.person = [this](int id) { return persons_.Get(id); };
  TFamilyEntryWriter writer(c);

  THtmlPage page;
  WritePageHead(page, "Ortsfamilienbuch " + title_);
  page << "<h1 class=\"center\">Ortsfamilienbuch " << HtmlText(title_) << "</h1>\n";
  NavigationLinks(page, names_.StartPage());
  // The book of a large database runs to a hundred megabytes: it goes to
  // its file in pieces.
  THtmlPageFile file(dir_ + names_.BookPage());
  int n = 1;
  for (const auto& [key, cp] : book_) {
    TPersonDetail& p = const_cast<TPersonDetail&>(*cp);
    TPartners& partners = p.partners();
    if (partners.Empty()) {
      writer.Write(page, p, 1, nullptr, n++);
    } else {
      for (std::size_t i = 0; i < partners.Count(); ++i)
        writer.Write(page, p, static_cast<int>(i) + 1, &partners[i], n++);
    }
    if (page.Text().size() > (1u << 20)) file.Append(page);
  }
  NavigationLinks(page, names_.StartPage());
  WritePageFoot(page, o_.footer);
  file.Append(page);
  file.Close();
  return n - 1;
}

void TBookRun::WriteKeyPage(const TKeyIndex& index, THtmlList list, const std::string& heading,
                            const std::string& count) {
  TFamilyEntryWriter writer(*context_);
  THtmlPage page;
  WritePageHead(page, heading + title_);
  page << "<h1 class=\"center\">" << HtmlText(heading + title_) << "</h1>\n";
  page << "<div class=\"center\">" << static_cast<int>(index.size()) << count << "</div>\n";
  NavigationLinks(page, names_.StartPage());
  for (const auto& [key, ids] : index) {
    page << "<h3 id=\"" << AnchorName(key) << "\">" << HtmlText(key) << "</h3>\n";
    page << "<p class=\"personen\">" << writer.FamilyLinks(NumbersOf(ids)) << "</p>\n";
  }
  NavigationLinks(page, names_.StartPage());
  Save(page, ListFileName(list, o_.ext));
}

void TBookRun::WriteDatePage(const TKeyIndex& index, THtmlList list, const std::string& heading) {
  TFamilyEntryWriter writer(*context_);
  THtmlPage page;
  WritePageHead(page, heading + title_);
  page << "<h1 class=\"center\">" << HtmlText(heading + title_) << "</h1>\n";
  if (!index.empty()) {
    page << "<div class=\"center\">" << HtmlText(FormatDate(index.begin()->first.substr(0, 10))) << " bis "
         << HtmlText(FormatDate(index.rbegin()->first.substr(0, 10))) << "</div>\n";
    NavigationLinks(page, names_.StartPage());
    std::string previous;
    std::vector<std::string> years;
    for (const auto& [key, ids] : index) {
      const std::string decade = key.substr(0, 3);
      if (decade != "000" && decade != previous.substr(0, std::min<std::size_t>(3, previous.size())))
        years.push_back(key.substr(0, 4));
      previous = key;
    }
    page << "<div class=\"verzeichnisindex\">";
    for (const std::string& y : years) page << "<a href=\"#" << HtmlText(y) << "\">" << HtmlText(y) << "</a> ";
    page.Line("</div>");
    SeparatorLine(page);
    page.Line("<table class=\"datumliste\">");
    previous.clear();
    for (const auto& [key, ids] : index) {
      const std::string decade = key.substr(0, 3);
      const bool newDecade = decade != "000" && decade != previous.substr(0, std::min<std::size_t>(3, previous.size()));
      previous = key;
      if (newDecade)
        page << "<tr><td colspan=\"2\" class=\"dekade\" id=\"" << HtmlText(key.substr(0, 4)) << "\">"
             << HtmlText(key.substr(0, 4)) << "</td></tr>\n";
      if (key.compare(0, 10, kNoDate) == 0) continue;
      const std::vector<int> numbers = NumbersOf(ids);
      if (numbers.empty()) continue;
      page << "<tr><td class=\"datum\">" << HtmlText(FormatDate(key.substr(0, 10))) << "</td><td>"
           << writer.FamilyLinks(numbers) << "</td></tr>\n";
    }
    page.Line("</table>");
    NavigationLinks(page, names_.StartPage());
  }
  Save(page, ListFileName(list, o_.ext));
}

void TBookRun::WriteIndexPages() {
  const THtmlListChoice& l = o_.lists;
  if (l.byBirth) WriteDatePage(births_, hlBirth, "Geburts- und Taufdatumverzeichnis ");
  if (l.byFirstName) WriteKeyPage(firstNames_, hlFirstName, "Vornamenverzeichnis ", " verschiedene Vornamen gefunden.");
  if (l.byFamilyName)
    WriteKeyPage(familyNames_, hlFamilyName, "Familiennamenverzeichnis ", " verschiedene Familiennamen gefunden.");
  if (l.byDeath) WriteDatePage(deaths_, hlDeath, "Sterbe- bzw. Bestattungsdatumverzeichnis ");
  if (l.byCitizenship)
    WriteKeyPage(citizenship_, hlCitizenship, "Bürgerortsverzeichnis ", " verschiedene Bürgerorte gefunden.");
  if (l.byOccupation) WriteKeyPage(occupations_, hlOccupation, "Berufsverzeichnis ", " verschiedene Berufe gefunden.");
  if (l.byPlace) WriteKeyPage(places_, hlPlace, "Ortsverzeichnis ", " verschiedene Ortsnamen gefunden.");
}

void TBookRun::WriteStartPage() {
  THtmlPage page;
  WritePageHead(page, "Uebersicht Ortsfamilienbuch " + title_);
  page << "<h1 class=\"center\">Uebersicht Ortsfamilienbuch " << HtmlText(title_) << "</h1>\n";
  SeparatorLine(page);
  page << "<p class=\"center\"><a href=\"" << UrlPath(names_.BookPage()) << "\">Ortsfamilienbuch</a></p>\n";
  SeparatorLine(page);
  page.Line("<h3 class=\"indexsection\">Verzeichnisse</h3>");
  std::vector<std::pair<std::string, std::string>> links;
  const THtmlListChoice& l = o_.lists;
  const std::string& x = o_.ext;
  if (l.byFirstName) links.push_back({ListFileName(hlFirstName, x), "Vornamenverzeichnis"});
  if (l.byFamilyName) links.push_back({ListFileName(hlFamilyName, x), "Familienamenverzeichnis"});
  if (l.byPlace) links.push_back({ListFileName(hlPlace, x), "Ortsnamenverzeichnis"});
  if (l.byCitizenship) links.push_back({ListFileName(hlCitizenship, x), "Bürgerortsverzeichnis"});
  if (l.byOccupation) links.push_back({ListFileName(hlOccupation, x), "Berufsverzeichnis"});
  if (l.byBirth) links.push_back({ListFileName(hlBirth, x), "Geburtsdatum- bzw. Taufdatumverzeichnis"});
  if (l.byDeath) links.push_back({ListFileName(hlDeath, x), "Todesdatum- bzw. Bestattungsdatumverzeichnis"});
  WriteLinkTable(page, links);
  Save(page, names_.StartPage());
}

}  // namespace

std::vector<std::string> PlaceFilterNames(const std::string& textIn) {
  std::vector<std::string> names;
  std::string text = AnsiUpperCase(Trim(textIn));
  while (!text.empty()) {
    const std::size_t semi = text.find(';');
    if (semi == std::string::npos || semi == 0) {
      if (!Trim(text).empty()) names.push_back(Trim(text));
      break;
    }
    if (!Trim(text.substr(0, semi)).empty()) names.push_back(Trim(text.substr(0, semi)));
    text = Trim(text.substr(semi + 1));
  }
  return names;
}

TFamilyBookResult TFamilyBookPages::Run(const std::string& dir, IPrompter& prompter, IRunProgress& progress) {
  TFamilyBookResult result;
  const std::string ext = o_.ext;
  auto own = [this, ext](const std::string& name) {
    return name == StartPage() || name == BookPage() || IsListFileName(name, ext);
  };
  if (!PrepareOutputDirectory(dir, own, prompter)) return result;
  WriteStyleSheet(IncludeTrailingSeparator(dir), o_.style, prompter);
  result.written = true;

  TBookRun run(db_, o_, *this, dir);
  const int total = db_.RecordCount(TableId::Person);
  int done = 0;
  TPersonIterator it(db_, ProbandOrderIndex(o_.personOrder));
  for (std::unique_ptr<TPersonDetail> p = it.first(); p; p = it.next()) {
    if ((++done & 255) == 0) {
      progress.Progress(done, total);
      if (progress.StopWanted()) {
        result.cancelled = true;
        break;
      }
    }
    if (o_.selectedOnly && !IsSelected(p->Id)) continue;
    run.Collect(std::move(p));
  }
  progress.Status("Ortsfamilienbuch");
  run.Number();
  result.families = run.WriteBook();
  run.WriteIndexPages();
  run.WriteStartPage();
  progress.Status("");
  result.persons = run.Persons();
  return result;
}
