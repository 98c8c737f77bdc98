#include "html/FamilyEntry.h"

#include "core/DateFormat.h"
#include "core/Media.h"
#include "core/TextHelpers.h"
#include "db/Person.h"
#include "html/FamilyNumbers.h"
#include "html/HtmlEscape.h"
#include "html/HtmlFrame.h"
#include "html/HtmlPage.h"
#include "html/HtmlPersonLinks.h"
#include "html/HtmlPersonSheet.h"
#include "html/PhotoCopier.h"
#include "html/PictureLink.h"

namespace {

bool Has(const TAttributeSet& set, int attribute) { return set.test(static_cast<std::size_t>(attribute)); }

std::string EventText(int qualifier, const std::string& date, const std::string& place) {
  return THtmlPersonLinks::EventText(qualifier, date, place);
}

std::string Piece(const std::string& lead, const char* cssClass, const std::string& value) {
  return value.empty() ? std::string() : lead + HtmlSpan(cssClass, HtmlText(value));
}

}  // namespace

std::string TFamilyEntryWriter::Events(const TPersonDetail& p) const {
  std::string out;
  const bool church = Has(c_.settings->attributes, 102);
  for (const TLifeEventDef& e : LifeEvents()) {
    if (e.church && !church) continue;
    const std::string text = EventText(p.*e.qualifier, p.*e.date, p.*e.place);
    if (!text.empty())
      out += ", " + HtmlEventSign(*c_.settings, e.event) + " " + HtmlSpan(HtmlEventClass(e.event), HtmlText(text));
  }
  if (Has(c_.settings->attributes, 101)) {
    out += Piece(", ", "ausbildung", p.Ausbildung);
    out += Piece(", ", "beruf", p.Beruf);
  }
  return out;
}

std::string TFamilyEntryContext::BookFile(int n) const {
  if (familiesPerPage <= 0 || n <= 0) return book;
  const std::size_t dot = book.rfind('.');
  return book.substr(0, dot) + std::to_string((n - 1) / familiesPerPage + 1) + book.substr(dot);
}

std::string TFamilyEntryWriter::FamilyMarks(const std::vector<int>& numbers) const {
  std::string out;
  for (int n : numbers) {
    if (!out.empty()) out += " ";
    out += "<a href=\"" + UrlPath(c_.BookFile(n)) + "#" + std::to_string(n) + "\">" +
           HtmlSpan("personref", "«" + std::to_string(n) + "»") + "</a>";
  }
  return out;
}

std::string TFamilyEntryWriter::FamilyLinks(const std::vector<int>& numbers) const {
  std::string out;
  for (int n : numbers) {
    if (!out.empty()) out += ", ";
    out += "<a href=\"" + UrlPath(c_.BookFile(n)) + "#" + std::to_string(n) + "\">" +
           HtmlSpan("personref", std::to_string(n)) + "</a>";
  }
  return out;
}

std::string TFamilyEntryWriter::ParentFamilyLink(int id) const {
  const int n = c_.numbers ? c_.numbers->ParentFamily(id) : -1;
  if (n <= 0) return {};
  return " <a href=\"" + UrlPath(c_.BookFile(n)) + "#" + std::to_string(n) + "\">" +
         HtmlSpan("personref", "«aus " + std::to_string(n) + "»") + "</a>";
}

std::string TFamilyEntryWriter::PersonRef(int id, bool withSurname) const {
  const TPersonDetail* p = c_.person ? c_.person(id) : nullptr;
  if (!p) return {};
  const std::vector<int>* numbers = c_.numbers ? c_.numbers->Families(id) : nullptr;
  if (numbers) return HtmlSpan("personref", c_.links->EntryText(*p, true, withSurname) + " " + FamilyMarks(*numbers));
  return HtmlSpan("personref", c_.links->EntryText(*p, false, withSurname));
}

std::string TFamilyEntryWriter::Children(TPersonDetail& p, int partnerId, int n) {
  const std::vector<int> children = TFamilyNumbers::CommonChildren(p, partnerId);
  if (children.empty() || !Has(c_.settings->attributes, 28)) return {};
  std::string out = "<tr><td></td><td>" + HtmlSpan("feldname", "Kinder") + ":<ol class=\"kinder\">\n";
  for (int child : children) out += "<li>" + PersonRef(child, false) + "</li>\n";
  return out + "</ol></td></tr>\n";
}

void TFamilyEntryWriter::Media(THtmlPage& page, TPersonDetail& p) {
  std::string rows;
  auto place = [&](const TMedia& m) { return c_.photos ? c_.photos->Place(MediaFullPath(m.File)) : std::string(); };
  if (c_.settings->alleMedia)
    for (const auto& m : p.mediae()) {
      if (IsImageFile(m->File)) continue;
      const std::string path = place(*m);
      if (!path.empty())
        rows += "<tr><td>" + HtmlText(m->Title) + "</td><td><a href=\"" + UrlPath(path) + "\">" +
                HtmlSpan("filename", HtmlText(m->File)) + "</a></td></tr>\n";
    }
  for (const auto& m : p.mediae()) {
    if (!IsImageFile(m->File)) continue;
    // A picture not found is named as on the sheet; one found links the original.
    const std::string cell =
        c_.photos ? PictureLink(*c_.photos, *m, "height=\"" + std::to_string(c_.settings->fotoHoehe) + "\"")
                  : MissingMediaName(*m);
    rows += "<tr><td>" + HtmlSpan("mediatitel", HtmlText(m->Title)) + "</td><td>" + cell + "</td></tr>\n";
  }
  if (rows.empty()) return;
  page << "<tr><td></td><td>" << HtmlSpan("feldname", "Multimedia") << ":<table class=\"media\">\n"
       << rows << "</table></td></tr>\n";
}

void TFamilyEntryWriter::Write(THtmlPage& page, TPersonDetail& p, int i, const TPartner* r, int n) {
  const TAttributeSet& s = c_.settings->attributes;
  const bool first = i == 1;
  const std::string nr = std::to_string(n);
  page << "<table class=\"familie\" id=\"" << nr << "\">\n";
  page << "<tr><td></td><td class=\"famkopf\">" << HtmlSpan("nachname", HtmlText(p.surnameText())) << "</td></tr>\n";
  page << "<tr><td class=\"nr\">" << nr << "</td><td>" << HtmlSpan("vorname", HtmlText(p.Vorname))
       << ParentFamilyLink(p.Id) << Events(p);
  if (first && Has(s, 21))
    for (std::size_t j = 0; j < p.Kommentar.size(); ++j)
      page << (j == 0 ? ", " : "<br>") << HtmlSpan("kommentar", HtmlText(p.Kommentar[j]));
  if (Has(s, 0)) page << ", " << HtmlSpan("id", "[" + std::to_string(p.Id) + "]");
  page << Piece(", Ort ", "ort", p.Ort);
  if (first) {
    if (Has(s, 5)) page << Piece(", Bürgerort ", "buergerort", p.Buergerort);
    if (Has(s, 3)) page << Piece(", Familienname ", "famname", p.Famname);
    if (Has(s, 6)) page << Piece(", Nr.", "karteinr", p.KarteiNr);
    if (Has(s, 19)) page << Piece(", ", "quelle", p.Quelle);
    if (Has(s, 18)) page << Piece(", ", "religion", p.Religion);
    if (Has(s, 20)) page << Piece(", ", "todesursache", p.Todesursache);
    if (Has(s, 22)) {
      TDiverse& diverse = p.diverse();
      for (std::size_t j = diverse.Count(); j-- > 0;)
        page << ", " << HtmlSpan("feldname", HtmlText(diverse[j].Title)) << ": "
             << HtmlSpan("diverses", HtmlText(diverse[j].Text));
    }
    if (Has(s, 103) &&
        !(p.Strasse.empty() && p.PLZ.empty() && p.AdressOrt.empty() && p.Land.empty() && p.Telefon.empty())) {
      page << HtmlSpan("feldname", ", Adresse:") << Piece(" ", "strasse", p.Strasse) << Piece(" ", "plz", p.PLZ)
           << Piece(" ", "adressort", p.AdressOrt) << Piece(" ", "land", p.Land) << Piece(" ", "telefon", p.Telefon);
    }
  }
  page.Line("</td></tr>");
  if (first) page << Children(p, 0, n);
  if (r) {
    const std::string marriage = EventText(r->HeiratZusatz, r->Heirat, r->HeiratOrt);
    if (!marriage.empty())
      page << "<tr><td></td><td>" << HtmlMarriageSign(*c_.settings) << " " << HtmlSpan("heirat", HtmlText(marriage))
           << "</td></tr>\n";
    const std::string divorce = EventText(r->ScheidungZusatz, r->Scheidung, r->ScheidungOrt);
    if (!divorce.empty())
      page << "<tr><td></td><td>" << HtmlDivorceSign(*c_.settings) << " " << HtmlSpan("scheidung", HtmlText(divorce))
           << "</td></tr>\n";
    const int partnerId = r->Partner ? r->Partner->Id : 0;
    const TPersonDetail* q = partnerId > 0 && c_.person ? c_.person(partnerId) : nullptr;
    page << "<tr><td class=\"nr\">&amp;</td><td>";
    if (!q) {
      page << HtmlSpan("feldname", HtmlText(kUnknownPartner));
    } else {
      page << HtmlSpan("nachname", HtmlText(q->surnameText())) << " " << HtmlSpan("vorname", HtmlText(q->Vorname))
           << ParentFamilyLink(q->Id) << Events(*q);
      if (first && Has(s, 21))
        for (std::size_t j = 0; j < q->Kommentar.size(); ++j)
          page << (j == 0 ? ", " : "<br>") << HtmlSpan("kommentar", HtmlText(q->Kommentar[j]));
      if (Has(s, 0)) page << ", " << HtmlSpan("id", "[" + std::to_string(q->Id) + "]");
      if (Has(s, 3)) page << Piece(", ", "famname", q->Famname);
      if (Has(s, 6)) page << Piece(", ", "karteinr", q->KarteiNr);
      page << Piece(", ", "ort", q->Ort);
      if (Has(s, 5)) page << Piece(", ", "buergerort", q->Buergerort);
      if (Has(s, 19)) page << Piece(", ", "quelle", q->Quelle);
      if (Has(s, 18)) page << Piece(", ", "religion", q->Religion);
      if (Has(s, 20)) page << Piece(", ", "todesursache", q->Todesursache);
      // Q's own families, where it is in the book.
      if (const std::vector<int>* own = c_.numbers ? c_.numbers->Families(q->Id) : nullptr)
        page << " " << FamilyMarks(*own);
    }
    page.Line("</td></tr>");
    if (partnerId > 0) page << Children(p, partnerId, n);
  }
  if (first && Has(s, 24) && !p.links().Empty()) {
    page << "<tr><td></td><td>" << HtmlSpan("feldname", "Weitere Beziehungen") << ":<ul class=\"beziehungen\">\n";
    for (const auto& link : p.links())
      page << "<li>" << HtmlSpan("link", HtmlText(link->Text)) << ": " << PersonRef(link->Id2, true) << "</li>\n";
    page.Line("</ul></td></tr>");
  }
  if (first && c_.settings->fotosZeigen) Media(page, p);
  page.Line("</table>");
}
