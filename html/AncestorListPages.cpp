#include "html/AncestorListPages.h"

#include <memory>

#include "core/Configuration.h"
#include "core/DateFormat.h"
#include "core/Paths.h"
#include "core/Prompter.h"
#include "core/RunProgress.h"
#include "core/TextCase.h"
#include "core/Utf8.h"
#include "db/AhnenDB.h"
#include "db/Iterators.h"
#include "db/PersonSelection.h"
#include "db/Schema.h"
#include "html/AncestorEntry.h"
#include "html/AncestorIndex.h"
#include "html/AncestorTree.h"
#include "html/HtmlEscape.h"
#include "html/HtmlFrame.h"
#include "html/HtmlPage.h"
#include "html/ListFiles.h"
#include "html/OutputDirectory.h"
#include "html/PersonCache.h"
#include "html/PhotoCopier.h"
#include "html/StyleSheet.h"

namespace {

TAttributeSet SetOf(const std::vector<std::string>& texts) {
  TAttributeList list;
  for (const std::string& s : texts) {
    try {
      list.push_back(std::stoi(s));
    } catch (const std::exception&) {
      // a stored number that is not one is left out
    }
  }
  return AttributeSetOf(list);
}

std::string FirstChar(const std::string& s) {
  std::size_t end = 0;
  if (!s.empty()) utf8::Next(s, end);
  return s.substr(0, end);
}

std::string NameComma(const TPersonDetail& p) {
  return HtmlText(p.Nachname) + (p.Vorname.empty() ? "" : ", " + HtmlText(p.Vorname));
}

// A run: the collections and open pages of one generation of files.
class TRun {
 public:
  TRun(TAhnenDB& db, const TAncestorListOptions& o, const TAncestorListPages& names, const std::string& dir)
      : o_(o), names_(names), dir_(IncludeTrailingSeparator(dir)), persons_(db), index_(o.places, o.ext),
        photos_(dir_, Config && Config->GetOptionBool(15, false)) {
    context_.entrySet = SetOf(Config ? Config->DruckBaumList.Attribut : std::vector<std::string>{});
    context_.sheetSet = SetOf(Config ? Config->DruckOFB.Attribut : std::vector<std::string>{});
    context_.signs = CurrentHtmlSigns();
    context_.alternativDatum = Config && Config->AlternativDatum;
    context_.parentLink = o.parentLink;
    context_.showMedia = !Config || Config->GetOptionBool(14, true);
    context_.nonPictures = !Config || Config->GetOptionBool(17, true);
    context_.pictureHeight = Config ? Config->GetOptionInt(16, 150) : 150;
    context_.photos = &photos_;
    context_.person = [this](int id) { return persons_.Get(id); };
    context_.partnerSeen = [this](const TPersonDetail& partner) { partner_ = &partner; };
    title_ = Config ? Config->Titel : std::string();
  }

  void Proband(int id);
  void WriteStartPage();
  void WriteProbandIndex();
  void WriteLists();
  int Probands() const { return n_; }

 private:
  void Save(THtmlPage& page, const std::string& name) {
    WritePageFoot(page, o_.footer);
    page.Save(dir_ + name);
  }
  void WriteKeyList(TAncestorIndex::TList list, const std::string& file, const std::string& heading, int cells);
  void WriteDateList(TAncestorIndex::TList list, const std::string& file, const std::string& heading);

  const TAncestorListOptions& o_;
  const TAncestorListPages& names_;
  std::string dir_;
  TPersonCache persons_;
  TAncestorIndex index_;
  THtmlPhotoCopier photos_;
  TAncestorEntryContext context_;
  const TPersonDetail* partner_ = nullptr;
  std::string title_;
  std::string probandRows_;
  int n_ = 0;
};

void TRun::Proband(int id) {
  const TPersonDetail* p = persons_.Get(id);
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
  probandRows_ += "<tr><td>" + who + "</td><td class=\"nummer\"><a href=\"" + UrlPart(file) + "\">" +
                  std::to_string(n) + "</a></td></tr>\n";

  std::string title = "Vorfahren " + p->fullName();
  if (!p->Buergerort.empty()) title += " von " + p->Buergerort;
  THtmlPage page;
  WritePageHead(page, title);
  page << "<table class=\"probandtitel\"><tr><td class=\"inverseNumber\">" << n << "</td><td><h1>"
       << HtmlText(title) << "</h1></td></tr></table>\n";
  NavigationLinks(page, names_.StartPage());
  page.Line("<table class=\"vorfahren\">");

  std::unique_ptr<TVorfahren> root = BuildAncestorTree(persons_, *p, o_.maximumGenerations);
  TAncestorEntryWriter writer(context_, o_.ebd);
  const int depth = TreeDepth(*root);
  for (int g = 0; g <= depth; ++g) {
    if (g > 0) page << "<tr class=\"generation\"><td colspan=\"2\">" << g << ". Generation</td></tr>\n";
    ForEachInGeneration(*root, g, [&](const TVorfahren& node) {
      const TPersonDetail& a = *node.person;
      const bool compact = o_.compactGenerations != 0 && o_.compactGenerations >= node.generation;
      index_.File(a, true);
      context_.partnerSeen = [&](const TPersonDetail& partner) {
        index_.File(partner, false);
        index_.AddPersonRef(partner.Id, n, node.kekule);
      };
      writer.WriteEntry(page, node, compact);
      index_.AddPersonRef(a.Id, n, node.kekule);
    });
  }
  page.Line("</table>");
  NavigationLinks(page, names_.StartPage());
  Save(page, file);
}

void TRun::WriteProbandIndex() {
  THtmlPage page;
  WritePageHead(page, "Probanden Vorfahrenliste");
  page.Line("<h2>Probanden Vorfahrenliste</h2>");
  page << "<table class=\"probanden\">\n" << probandRows_ << "</table>\n";
  NavigationLinks(page, names_.StartPage());
  Save(page, names_.ProbandIndex());
}

void TRun::WriteStartPage() {
  THtmlPage page;
  WritePageHead(page, "Vorfahrenliste " + title_);
  page << "<h1 class=\"center\">Vorfahrenliste " << HtmlText(title_) << "</h1>\n";
  page.Line("<h2 class=\"center\">Verzeichnisse</h2>");
  WriteLinkTable(page, {{names_.ProbandIndex(), "Probandenverzeichnis"}});
  SeparatorLine(page);
  page.Line("<h2 class=\"center\">Personenlisten</h2>");
  std::vector<std::pair<std::string, std::string>> links;
  const THtmlListChoice& l = o_.lists;
  if (l.byFirstName) links.push_back({ListFileName(hlFirstName, o_.ext), "Personen nach Vornamen sortiert"});
  if (l.byFamilyName) links.push_back({ListFileName(hlFamilyName, o_.ext), "Personen nach Familienamen sortiert"});
  if (l.byPlace) links.push_back({ListFileName(hlPlace, o_.ext), "Personen nach Ortsnamen sortiert"});
  if (l.byCitizenship) links.push_back({ListFileName(hlCitizenship, o_.ext), "Personen nach Bürgerort sortiert"});
  if (l.byOccupation) links.push_back({ListFileName(hlOccupation, o_.ext), "Personen nach Beruf sortiert"});
  if (l.byBirth) links.push_back({ListFileName(hlBirth, o_.ext), "Personen nach Geburt bzw. Taufe sortiert"});
  if (l.byDeath) links.push_back({ListFileName(hlDeath, o_.ext), "Personen nach Tod bzw. Bestattung sortiert"});
  WriteLinkTable(page, links);
  Save(page, names_.StartPage());
}

void TRun::WriteKeyList(TAncestorIndex::TList list, const std::string& file, const std::string& heading,
                        int cells) {
  THtmlPage page;
  WritePageHead(page, heading + title_);
  page << "<h1 class=\"center\">" << HtmlText(heading + title_) << "</h1>\n";
  NavigationLinks(page, names_.StartPage());
  page.Line("<div class=\"table-scroll\"><table class=\"personenliste\">");
  std::string initial;
  bool any = false;
  for (const TAncestorIndex::TEntry& e : index_.Sorted(list)) {
    const std::string first = FirstChar(e.display);
    // A lower-case initial never matches the group's upper-case one, so a
    // surname such as "von ..." opens a letter of its own.
    if (!any || first != initial) {
      initial = AnsiUpperCase(first);
      page << "<tr class=\"initiale\"><td class=\"inverseNumber\">" << HtmlText(initial)
           << "</td><td></td><td></td></tr>\n";
      any = true;
    }
    const std::vector<TPersonRef>* refs = index_.PersonRefs(e.person->Id);
    if (!refs) continue;
    const TPersonDetail& p = *e.person;
    page << "<tr><td class=\"refs\">" << index_.PersonRefLinks(*refs) << "</td>";
    if (cells == 0)
      page << "<td>" << HtmlText(e.display) << "</td><td>" << NameComma(p) << "</td>";
    else if (cells == 1)
      page << "<td>" << HtmlText(p.Vorname) << " " << HtmlText(p.Nachname) << "</td><td>" << HtmlText(p.Buergerort)
           << "</td>";
    else
      page << "<td>" << NameComma(p) << "</td><td>" << HtmlText(p.Buergerort) << "</td>";
    page.Line("</tr>");
  }
  page.Line("</table></div>");
  NavigationLinks(page, names_.StartPage());
  Save(page, file);
}

void TRun::WriteDateList(TAncestorIndex::TList list, const std::string& file, const std::string& heading) {
  THtmlPage page;
  WritePageHead(page, heading + title_);
  page << "<h1 class=\"center\">" << HtmlText(heading + title_) << "</h1>\n";
  const std::vector<TAncestorIndex::TEntry> entries = index_.Sorted(list);
  if (!entries.empty()) {
    page << "<div class=\"center\">" << HtmlText(FormatDate(entries.front().display)) << " bis "
         << HtmlText(FormatDate(entries.back().display)) << "</div>\n";
    NavigationLinks(page, names_.StartPage());
    // The decades: a new one where the first three digits change.
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < entries.size(); ++i) {
      const std::string decade = entries[i].display.substr(0, 3);
      if (decade != "000" && (i == 0 || decade != entries[i - 1].display.substr(0, 3))) starts.push_back(i);
    }
    page << "<div class=\"verzeichnisindex\">";
    for (std::size_t i : starts) {
      const std::string y = HtmlText(entries[i].display.substr(0, 4));
      page << "<a href=\"#" << y << "\">" << y << "</a> ";
    }
    page.Line("</div>");
    SeparatorLine(page);
    page.Line("<div class=\"table-scroll\"><table class=\"personenliste\">");
    std::size_t next = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
      const TAncestorIndex::TEntry& e = entries[i];
      if (next < starts.size() && starts[next] == i) {
        const std::string y = HtmlText(e.display.substr(0, 4));
        page << "<tr class=\"initiale\"><td class=\"inverseNumber\" id=\"" << y << "\">" << y
             << "</td><td></td><td></td></tr>\n";
        ++next;
      }
      const std::vector<TPersonRef>* refs = index_.PersonRefs(e.person->Id);
      if (!refs) continue;
      page << "<tr><td class=\"refs\">" << index_.PersonRefLinks(*refs) << "</td><td class=\"datum\">"
           << HtmlText(FormatDate(e.display.substr(0, 10))) << "</td><td>" << NameComma(*e.person) << "</td></tr>\n";
    }
    page.Line("</table></div>");
    NavigationLinks(page, names_.StartPage());
  }
  Save(page, file);
}

void TRun::WriteLists() {
  const THtmlListChoice& l = o_.lists;
  const std::string& x = o_.ext;
  if (l.byBirth) WriteDateList(TAncestorIndex::Births, ListFileName(hlBirth, x), "Geburts- und Taufdatumverzeichnis ");
  if (l.byFirstName) WriteKeyList(TAncestorIndex::FirstNames, ListFileName(hlFirstName, x), "Vornamenverzeichnis ", 1);
  if (l.byFamilyName)
    WriteKeyList(TAncestorIndex::FamilyNames, ListFileName(hlFamilyName, x), "Familiennamenverzeichnis ", 2);
  if (l.byDeath)
    WriteDateList(TAncestorIndex::Deaths, ListFileName(hlDeath, x), "Sterbe- bzw. Bestattungsdatumverzeichnis ");
  if (l.byCitizenship)
    WriteKeyList(TAncestorIndex::Citizenship, ListFileName(hlCitizenship, x), "Bürgerortsverzeichnis ", 0);
  if (l.byOccupation) WriteKeyList(TAncestorIndex::Occupations, ListFileName(hlOccupation, x), "Berufsverzeichnis ", 0);
  if (l.byPlace) WriteKeyList(TAncestorIndex::Places, ListFileName(hlPlace, x), "Ortsverzeichnis ", 0);
}

}  // namespace

std::string ProbandOrderIndex(int order) {
  switch (order) {
    case 0: return "id";
    case 2: return "Vorname1";
    case 3: return "KarteiNr";
    case 4: return "Wohnort";
    case 5: return "Buergerort";
    default: return "Nachname1";
  }
}

TAncestorListResult TAncestorListPages::Run(const std::string& dir, IPrompter& prompter, IRunProgress& progress) {
  TAncestorListResult result;
  const std::string ext = o_.ext;
  auto own = [this, ext](const std::string& name) {
    return name == StartPage() || name == ProbandIndex() || IsNumberedPage(name, "vorfahren", ext) ||
           IsListFileName(name, ext);
  };
  if (!PrepareOutputDirectory(dir, own, prompter)) return result;
  WriteStyleSheet(IncludeTrailingSeparator(dir), o_.style, prompter);
  result.written = true;

  TRun run(db_, o_, *this, dir);
  const int total = db_.RecordCount(TableId::Person);
  int done = 0;
  TPersonIterator it(db_, ProbandOrderIndex(o_.probandOrder));
  for (std::unique_ptr<TPersonDetail> p = it.first(); p; p = it.next()) {
    progress.Progress(++done, total);
    if (o_.selectedOnly && !IsSelected(p->Id)) continue;
    progress.Status(p->fullName());
    run.Proband(p->Id);
    if (progress.StopWanted()) {
      result.cancelled = true;
      break;
    }
  }
  run.WriteStartPage();
  run.WriteProbandIndex();
  run.WriteLists();
  progress.Status("");
  result.probands = run.Probands();
  return result;
}
