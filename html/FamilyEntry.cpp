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

std::string EventText(int qualifier, const std::string& date, const std::string& place) {
  return THtmlPersonLinks::EventText(qualifier, date, place);
}

std::string Piece(const std::string& lead, const char* cssClass, const std::string& value) {
  return value.empty() ? std::string() : lead + HtmlSpan(cssClass, HtmlText(value));
}

// lead and the value in a span, nothing for an empty value.
void AppendPiece(std::string& out, std::string_view lead, const char* cssClass, const std::string& value) {
  if (value.empty()) return;
  out += lead;
  AppendHtmlTextSpan(out, cssClass, value);
}

}  // namespace

TFamilyEntryWriter::TFamilyEntryWriter(const TFamilyEntryContext& context) : c_(context) {
  if (c_.settings)
    for (const TLifeEventDef& e : LifeEvents())
      signs_[static_cast<int>(e.event)] = ", " + HtmlEventSign(*c_.settings, e.event) + " ";
}

void TFamilyEntryWriter::AppendEvents(std::string& out, const TPersonDetail& p) const {
  const bool church = HasAttribute(c_.settings->attributes, attrTaufeBestattung);
  for (const TLifeEventDef& e : LifeEvents()) {
    if (e.church && !church) continue;
    const std::string text = EventText(p.*e.qualifier, p.*e.date, p.*e.place);
    AppendPiece(out, signs_[static_cast<int>(e.event)], HtmlEventClass(e.event), text);
  }
  if (HasAttribute(c_.settings->attributes, attrBerufAusbildung)) {
    AppendPiece(out, ", ", "ausbildung", p.Ausbildung);
    AppendPiece(out, ", ", "beruf", p.Beruf);
  }
}

std::string TFamilyEntryWriter::Events(const TPersonDetail& p) const {
  std::string out;
  AppendEvents(out, p);
  return out;
}

std::string TFamilyEntryContext::BookFile(int n) const {
  if (familiesPerPage <= 0 || n <= 0) return book;
  const std::size_t dot = book.rfind('.');
  return book.substr(0, dot) + std::to_string((n - 1) / familiesPerPage + 1) + book.substr(dot);
}

void TFamilyEntryWriter::AppendFamilyLink(std::string& out, int n) const {
  // The book's page of a number as a link's path, made once per page: the
  // index pages link every family.
  out += "<a href=\"";
  if (n <= 0) {
    AppendUrlPath(out, c_.BookFile(n));
  } else {
    const std::size_t page = c_.familiesPerPage > 0 ? static_cast<std::size_t>((n - 1) / c_.familiesPerPage) : 0;
    if (page >= bookPaths_.size()) bookPaths_.resize(page + 1);
    std::string& path = bookPaths_[page];
    if (path.empty()) AppendUrlPath(path, c_.BookFile(n));
    out += path;
  }
  out += '#';
  out += std::to_string(n);
  out += "\">";
}

void TFamilyEntryWriter::AppendFamilyNumbers(std::string& out, const std::vector<int>& numbers,
                                             std::string_view separator, std::string_view before,
                                             std::string_view after) const {
  bool first = true;
  for (int n : numbers) {
    if (!first) out += separator;
    first = false;
    AppendFamilyLink(out, n);
    out += "<span class=\"personref\">";
    out += before;
    out += std::to_string(n);
    out += after;
    out += "</span></a>";
  }
}

void TFamilyEntryWriter::AppendFamilyMarks(std::string& out, const std::vector<int>& numbers) const {
  AppendFamilyNumbers(out, numbers, " ", "«", "»");
}

std::string TFamilyEntryWriter::FamilyMarks(const std::vector<int>& numbers) const {
  std::string out;
  AppendFamilyMarks(out, numbers);
  return out;
}

std::string TFamilyEntryWriter::FamilyLinks(const std::vector<int>& numbers) const {
  std::string out;
  AppendFamilyNumbers(out, numbers, ", ", "", "");
  return out;
}

std::string TFamilyEntryWriter::ParentFamilyLink(int id) const {
  const int n = c_.numbers ? c_.numbers->ParentFamily(id) : -1;
  if (n <= 0) return {};
  std::string out = " ";
  AppendFamilyLink(out, n);
  out += "<span class=\"personref\">«aus ";
  out += std::to_string(n);
  out += "»</span></a>";
  return out;
}

const std::string& TFamilyEntryWriter::PersonRef(int id, bool withSurname) const {
  static const std::string none;
  const TPersonDetail* p = c_.person ? c_.person(id) : nullptr;
  if (!p || id <= 0) return none;
  std::deque<std::string>& refs = refs_[withSurname ? 1 : 0];
  if (static_cast<std::size_t>(id) >= refs.size()) refs.resize(static_cast<std::size_t>(id) + 1);
  std::string& ref = refs[static_cast<std::size_t>(id)];
  if (!ref.empty()) return ref;
  const std::vector<int>* numbers = c_.numbers ? c_.numbers->Families(id) : nullptr;
  if (numbers) {
    std::string inner = c_.links->EntryText(*p, true, withSurname);
    inner += ' ';
    AppendFamilyMarks(inner, *numbers);
    ref = HtmlSpan("personref", inner);
  } else {
    ref = HtmlSpan("personref", c_.links->EntryText(*p, false, withSurname));
  }
  return ref;
}

std::string TFamilyEntryWriter::Children(TPersonDetail& p, int partnerId, int n) {
  const std::vector<int> children = TFamilyNumbers::CommonChildren(p, partnerId);
  if (children.empty() || !HasAttribute(c_.settings->attributes, attrKinder)) return {};
  std::string out = "<tr><td></td><td><span class=\"feldname\">Kinder</span>:<ol class=\"kinder\">\n";
  for (int child : children) {
    out += "<li>";
    out += PersonRef(child, false);
    out += "</li>\n";
  }
  out += "</ol></td></tr>\n";
  return out;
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
  std::string& out = page.Markup();
  page << "<table class=\"familie\" id=\"" << nr << "\">\n<tr><td></td><td class=\"famkopf\">";
  page.PlainSpan("nachname", p.surnameText()) << "</td></tr>\n<tr><td class=\"nr\">" << nr << "</td><td>";
  page.PlainSpan("vorname", p.Vorname) << ParentFamilyLink(p.Id);
  AppendEvents(out, p);
  if (first && HasAttribute(s, attrKommentar))
    for (std::size_t j = 0; j < p.Kommentar.size(); ++j)
      page << (j == 0 ? ", " : "<br>") << HtmlSpan("kommentar", HtmlText(p.Kommentar[j]));
  if (HasAttribute(s, attrId)) page << ", " << HtmlSpan("id", "[" + std::to_string(p.Id) + "]");
  AppendPiece(out, ", Ort ", "ort", p.Ort);
  if (first) {
    if (HasAttribute(s, attrBuergerort)) page << Piece(", Bürgerort ", "buergerort", p.Buergerort);
    if (HasAttribute(s, attrFamname)) page << Piece(", Familienname ", "famname", p.Famname);
    if (HasAttribute(s, attrKarteiNr)) page << Piece(", Nr.", "karteinr", p.KarteiNr);
    if (HasAttribute(s, attrQuelle)) page << Piece(", ", "quelle", p.Quelle);
    if (HasAttribute(s, attrReligion)) page << Piece(", ", "religion", p.Religion);
    if (HasAttribute(s, attrTodesursache)) page << Piece(", ", "todesursache", p.Todesursache);
    if (HasAttribute(s, attrDiverses)) {
      TDiverse& diverse = p.diverse();
      for (std::size_t j = diverse.Count(); j-- > 0;)
        page << ", " << HtmlSpan("feldname", HtmlText(diverse[j].Title)) << ": "
             << HtmlSpan("diverses", HtmlText(diverse[j].Text));
    }
    if (HasAttribute(s, attrAdresse) &&
        !(p.Strasse.empty() && p.PLZ.empty() && p.AdressOrt.empty() && p.Land.empty() && p.Telefon.empty())) {
      page << HtmlSpan("feldname", ", Adresse:") << Piece(" ", "strasse", p.Strasse) << Piece(" ", "plz", p.PLZ)
           << Piece(" ", "adressort", p.AdressOrt) << Piece(" ", "land", p.Land) << Piece(" ", "telefon", p.Telefon);
    }
  }
  page.Line("</td></tr>");
  if (first) page << Children(p, 0, n);
  if (r) {
    const std::string marriage = EventText(r->HeiratZusatz, r->Heirat, r->HeiratOrt);
    if (!marriage.empty()) {
      page << "<tr><td></td><td>" << HtmlMarriageSign(*c_.settings) << " ";
      page.PlainSpan("heirat", marriage) << "</td></tr>\n";
    }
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
      page.PlainSpan("nachname", q->surnameText()) << " ";
      page.PlainSpan("vorname", q->Vorname) << ParentFamilyLink(q->Id);
      AppendEvents(out, *q);
      if (first && HasAttribute(s, attrKommentar))
        for (std::size_t j = 0; j < q->Kommentar.size(); ++j)
          page << (j == 0 ? ", " : "<br>") << HtmlSpan("kommentar", HtmlText(q->Kommentar[j]));
      if (HasAttribute(s, attrId)) page << ", " << HtmlSpan("id", "[" + std::to_string(q->Id) + "]");
      if (HasAttribute(s, attrFamname)) page << Piece(", ", "famname", q->Famname);
      if (HasAttribute(s, attrKarteiNr)) page << Piece(", ", "karteinr", q->KarteiNr);
      AppendPiece(out, ", ", "ort", q->Ort);
      if (HasAttribute(s, attrBuergerort)) page << Piece(", ", "buergerort", q->Buergerort);
      if (HasAttribute(s, attrQuelle)) page << Piece(", ", "quelle", q->Quelle);
      if (HasAttribute(s, attrReligion)) page << Piece(", ", "religion", q->Religion);
      if (HasAttribute(s, attrTodesursache)) page << Piece(", ", "todesursache", q->Todesursache);
      // Q's own families, where it is in the book.
      if (const std::vector<int>* own = c_.numbers ? c_.numbers->Families(q->Id) : nullptr) {
        out += ' ';
        AppendFamilyMarks(out, *own);
      }
    }
    page.Line("</td></tr>");
    if (partnerId > 0) page << Children(p, partnerId, n);
  }
  if (first && HasAttribute(s, attrBeziehungen) && !p.links().Empty()) {
    page << "<tr><td></td><td>" << HtmlSpan("feldname", "Weitere Beziehungen") << ":<ul class=\"beziehungen\">\n";
    for (const auto& link : p.links())
      page << "<li>" << HtmlSpan("link", HtmlText(link->Text)) << ": " << PersonRef(link->Id2, true) << "</li>\n";
    page.Line("</ul></td></tr>");
  }
  if (first && c_.settings->fotosZeigen) Media(page, p);
  page.Line("</table>");
}
