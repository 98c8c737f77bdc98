#include "html/HtmlPersonSheet.h"

#include "core/DateFormat.h"
#include "core/Media.h"
#include "core/Paths.h"
#include "db/AhnenDB.h"
#include "db/Person.h"
#include "html/HtmlEscape.h"
#include "html/HtmlFrame.h"
#include "html/PhotoCopier.h"
#include "html/PictureLink.h"

namespace {

// Fills the sheet's table field by field: one or two label/value pairs a row.
class TSheetRows {
 public:
  TSheetRows(THtmlPage& page, bool twoColumns) : page_(page), perRow_(twoColumns ? 2 : 1) {}
  int Columns() const { return perRow_ * 2; }

  // value is markup; an empty value leaves the field out.
  void Field(const std::string& label, const std::string& cssClass, const std::string& value) {
    if (value.empty()) return;
    if (inRow_ == 0) page_ << "<tr>";
    page_ << "<td class=\"label\">" << HtmlSpan("feldname", HtmlText(label)) << "</td><td class=\"wert\">"
          << HtmlSpan(cssClass, value) << "</td>";
    if (++inRow_ == perRow_) EndRow();
  }
  // A field over the whole width.
  void Wide(const std::string& label, const std::string& markup) {
    EndRow();
    page_ << "<tr><td class=\"label\">" << HtmlSpan("feldname", HtmlText(label)) << "</td><td class=\"wert\" colspan=\""
          << (Columns() - 1) << "\">" << markup << "</td></tr>\n";
  }
  void Spacer() {
    EndRow();
    SpacerRow(page_, Columns());
  }
  void EndRow() {
    if (inRow_ == 0) return;
    for (; inRow_ < perRow_; ++inRow_) page_ << "<td></td><td></td>";
    page_ << "</tr>\n";
    inRow_ = 0;
  }

 private:
  THtmlPage& page_;
  int perRow_;
  int inRow_ = 0;
};

std::string EventValue(const std::string& cls, int qualifier, const std::string& date, const std::string& place,
                       const std::string& source) {
  std::string s;
  if (date != kNoDate) s = HtmlSpan(cls, HtmlText(FormatQualifiedDate(qualifier, date)));
  if (!place.empty()) s += (s.empty() ? "" : HtmlSpan("feldname", " in ")) + HtmlSpan(cls, HtmlText(place));
  if (s.empty()) return {};
  if (!source.empty())
    s += " " + HtmlSpan("feldname", "(Quelle: ") + HtmlSpan("quelle", HtmlText(source)) + HtmlSpan("feldname", ")");
  return s;
}

void RelativesTable(THtmlPage& page, const std::vector<std::string>& rows) {
  page << "<table class=\"verwandte\">";
  for (const std::string& r : rows) page << r;
  page << "</table>";
}

void MediaRows(THtmlPage& page, const std::vector<const TMedia*>& media, const THtmlSheetContext& ctx) {
  std::string rows;
  auto title = [](const TMedia& m) { return HtmlSpan("mediatitel", HtmlText(m.Title)); };
  if (ctx.settings.alleMedia)
    for (const TMedia* m : media) {
      if (IsImageFile(m->File)) continue;
      const std::string path = ctx.photos.Place(m->fullPath());
      const std::string name = HtmlSpan("filename", HtmlText(ExtractFileName(MediaFullPath(m->File))));
      rows += "<tr><td>" + title(*m) + "</td><td>" +
              (path.empty() ? name : "<a href=\"" + UrlPath(path) + "\">" + name + "</a>") + "</td></tr>\n";
    }
  for (const TMedia* m : media) {
    if (!IsImageFile(m->File)) continue;
    const std::string cell =
        PictureLink(ctx.photos, *m, "style=\"height:" + std::to_string(ctx.settings.fotoHoehe) + "px\"");
    rows += "<tr><td>" + title(*m) + "</td><td>" + cell + "</td></tr>\n";
  }
  if (rows.empty()) return;
  page << "<table class=\"media\">\n" << rows << "</table>";
}

}  // namespace

std::string SheetTitle(const THtmlSettings& settings, const TPersonDetail& p) {
  return "Karteiblatt " + settings.titel + "<br>" + p.nameDatesPlace();
}

namespace {

// Three generations at a glance: the grandparents over the parents over the
// person, each linked where it has a sheet; an unknown one as an empty cell.
// A parent or grandparent as a plain record, as a read of the table gives
// it (the links show no more of it than that): from the run's persons where
// it holds them, else read; empty when there is no such person.
std::unique_ptr<TPerson> Relative(int id, const THtmlSheetContext& ctx) {
  if (id <= 0) return nullptr;
  if (ctx.person)
    if (const TPersonDetail* kept = ctx.person(id)) return std::make_unique<TPerson>(static_cast<const TPerson&>(*kept));
  std::unique_ptr<TPerson> read = ctx.db.getPerson(id);
  if (read && read->Id <= 0) read.reset();
  return read;
}

std::string AncestorTable(const TPerson& p, const TPerson* father, const TPerson* mother,
                          const THtmlSheetContext& ctx) {
  auto cell = [&](const TPerson* who, int span) {
    std::string c = "<td colspan=\"" + std::to_string(span) + "\">";
    c += who ? ctx.links.PersonRef(*who, true) : "&nbsp;";
    return c + "</td>";
  };
  std::unique_ptr<TPerson> grand[4];
  const TPerson* parents[2] = {father, mother};
  for (int i = 0; i < 2; ++i) {
    if (!parents[i]) continue;
    for (int j = 0; j < 2; ++j) {
      grand[2 * i + j] = Relative(j == 0 ? parents[i]->Vater : parents[i]->Mutter, ctx);
    }
  }
  std::string t = "<table class=\"ahnentafel\"><tr>";
  for (const auto& g : grand) t += cell(g.get(), 1);
  t += "</tr><tr>" + cell(father, 2) + cell(mother, 2) + "</tr><tr>";
  t += "<td colspan=\"4\" class=\"proband\">" + HtmlText(p.fullName()) + "</td></tr></table>";
  return t;
}

}  // namespace

void WritePersonSheet(THtmlPage& page, TPersonDetail& p, const std::vector<const TMedia*>& media,
                      const THtmlSheetContext& ctx) {
  const THtmlSettings& s = ctx.settings;
  page << "<h2 class=\"karteiblatttitle\">" << HtmlText(p.fullName()) << "</h2>\n";
  // A person without dates (a living one shown by name) gets no line of a lone dash.
  if (!p.birthText().empty() || !p.deathText().empty())
    page << "<h3 class=\"karteiblattsubtitle\"><i>" << HtmlText(p.birthText()) << " - " << HtmlText(p.deathText())
         << "</i></h3>\n";
  NavigationLinks(page, ctx.startPage);
  SeparatorLine(page);
  page.Line("<table class=\"karteiblatt\">");
  TSheetRows rows(page, s.zweispaltig);
  rows.Field("Name:", "nachname", HtmlText(p.Nachname));
  rows.Field("Vorname:", "vorname", HtmlText(p.Vorname));
  if (s.Has("Name durch Heirat")) rows.Field("Name durch Heirat:", "famname", HtmlText(p.Famname));
  if (s.Has("Datenbank-Id")) rows.Field("Datenbank-Nr:", "id", std::to_string(p.Id));
  if (s.Has("Kartei-Nr.")) rows.Field("Kartei-Nr:", "karteinr", HtmlText(p.KarteiNr));
  rows.Field("Lebensort:", "ort", HtmlText(p.Ort));
  if (s.Has("Bürgerort")) rows.Field("Bürgerort:", "buergerort", HtmlText(p.Buergerort));
  if (s.Has("Beruf & Ausbildung")) {
    rows.Field("Ausbildung:", "ausbildung", HtmlText(p.Ausbildung));
    rows.Field("Beruf:", "beruf", HtmlText(p.Beruf));
  }
  rows.Spacer();
  const bool churchEvents = s.Has("Taufe & Bestattung");
  for (const TLifeEventDef& e : LifeEvents()) {
    if (e.church && !churchEvents) continue;
    const char* cls = HtmlEventClass(e.event);
    rows.Field(std::string(e.name) + ":", cls, EventValue(cls, p.*e.qualifier, p.*e.date, p.*e.place, p.*e.source));
  }
  rows.Spacer();
  if (s.Has("Quellenangaben")) rows.Field("Quelle:", "quelle", HtmlText(p.Quelle));
  if (s.Has("Religion")) rows.Field("Religion:", "religion", HtmlText(p.Religion));
  if (s.Has("Todesursache")) rows.Field("Todesursache:", "todesursache", HtmlText(p.Todesursache));
  if (s.Has("Diverse Einträge"))
    for (const auto& d : p.diverse()) rows.Field(d->Title + ":", "diverses", HtmlText(d->Text));
  if (s.Has("Adresse")) {
    std::string a;
    if (!p.Strasse.empty()) a += HtmlSpan("strasse", HtmlText(p.Strasse)) + "<br>";
    if (!p.PLZ.empty()) a += HtmlSpan("plz", HtmlText(p.PLZ)) + " ";
    if (!p.AdressOrt.empty()) a += HtmlSpan("adressort", HtmlText(p.AdressOrt));
    if (!p.PLZ.empty() || !p.AdressOrt.empty()) a += "<br>";
    if (!p.Land.empty()) a += HtmlSpan("land", HtmlText(p.Land)) + "<br>";
    if (!p.Telefon.empty()) a += HtmlSpan("telefon", HtmlText(p.Telefon)) + "<br>";
    rows.Field("Adresse:", "adresse", a);
  }
  rows.EndRow();
  if (s.Has("Kommentar") && !p.Kommentar.empty()) {
    std::string c;
    for (const std::string& line : p.Kommentar) c += HtmlSpan("kommentar", HtmlText(line)) + "<br>";
    rows.Wide("Kommentar:", c);
  }
  const bool father = s.Has("Vater") && p.Vater > 0;
  const bool mother = s.Has("Mutter") && p.Mutter > 0;
  if (father || mother) rows.Spacer();
  std::unique_ptr<TPerson> f = father ? Relative(p.Vater, ctx) : nullptr;
  std::unique_ptr<TPerson> m = mother ? Relative(p.Mutter, ctx) : nullptr;
  if (f) rows.Wide("Vater:", ctx.links.PersonRef(*f, true));
  if (m) rows.Wide("Mutter:", ctx.links.PersonRef(*m, true));
  if (f || m) rows.Wide("Vorfahren:", AncestorTable(p, f.get(), m.get(), ctx));
  if (s.Has("Ehen, Partnerschaften") && !p.partners().Empty()) {
    rows.Spacer();
    std::vector<std::string> list;
    int i = 0;
    for (const auto& partner : p.partners())
      list.push_back("<tr><td class=\"nummer\"><i>" + HtmlSpan("feldname", std::to_string(++i)) + "</i></td><td>" +
                     ctx.links.PartnerRef(*partner) + "</td></tr>");
    THtmlPage cell;
    RelativesTable(cell, list);
    rows.Wide("Ehen/Partner:", cell.Text());
  }
  if (s.Has("Kinder") && !p.children().Empty()) {
    std::vector<std::string> list;
    int i = 0;
    for (const auto& child : p.children())
      list.push_back("<tr><td class=\"nummer\"><i>" + HtmlSpan("feldname", std::to_string(++i)) + "</i></td><td>" +
                     ctx.links.PersonRef(*child, false) + "</td></tr>");
    THtmlPage cell;
    RelativesTable(cell, list);
    rows.Wide("Kinder:", cell.Text());
  }
  if (s.Has("Weitere Beziehungen") && !p.links().Empty()) {
    std::vector<std::string> list;
    for (const auto& link : p.links()) {
      if (!link->Person || link->Person->Id == 0) continue;
      list.push_back("<tr><td class=\"nummer\">" + HtmlSpan("link", HtmlText(link->Text)) + ":&nbsp;</td><td>" +
                     ctx.links.PersonRef(*link->Person, true) + "</td></tr>");
    }
    if (!list.empty()) {
      THtmlPage cell;
      RelativesTable(cell, list);
      rows.Wide("Weitere Beziehungen:", cell.Text());
    }
  }
  if (s.fotosZeigen && !media.empty()) {
    THtmlPage cell;
    MediaRows(cell, media, ctx);
    if (!cell.Text().empty()) {
      rows.Spacer();
      rows.Wide("Multimedia:", cell.Text());
    }
  }
  page.Line("</table>");
  NavigationLinks(page, ctx.startPage);
}
