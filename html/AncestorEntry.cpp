/*
 * Builds the HTML table row of one ancestor and the partner and marriage lines inside it.
 * WriteEntry writes the row's anchor and Kekulé cell, a head from EntryText with a sheet link, the
 * parent links, and a tail from WriteTail. Head and tail are kept in the context's
 * TAncestorEntryCache by person, form and co-parent, so a repeated ancestor is composed once.
 * EntryText, WriteEntry, PartnerLine and MarriageLine each start by calling ebd_.Forget.
 */
#include "html/AncestorEntry.h"

#include "core/DateFormat.h"
#include "core/Dates.h"
#include "core/Media.h"
#include "core/Sex.h"
#include "db/Person.h"
#include "html/HtmlEscape.h"
#include "html/HtmlFrame.h"
#include "html/HtmlPage.h"
#include "html/HtmlPersonLinks.h"
#include "html/PhotoCopier.h"
#include "html/PictureLink.h"

// Negative ids share slot 0. The first form asked for a person fills the slot's own entry; any
// other compact/co-parent pair is searched in more and appended when new, e.g. id 7 as full with
// co-parent 12, then compact with 12, gets first, then more[0]. The reference may dangle after the
// next call, since the table can resize and more can reallocate.
TAncestorEntryCache::TParts& TAncestorEntryCache::Of(int id, bool compact, int coParent) {
  TSlot& slot = slots_[std::max(id, 0)];
  if (!slot.used) {
    slot.used = true;
    slot.first.compact = compact;
    slot.first.coParent = coParent;
  }
  if (slot.first.compact == compact && slot.first.coParent == coParent) return slot.first.parts;
  for (TForm& f : slot.more)
    if (f.compact == compact && f.coParent == coParent) return f.parts;
  slot.more.push_back({compact, coParent, {}});
  return slot.more.back().parts;
}

// The count of I's equals i, so the third marriage gives "III"; zero or a negative number gives an
// empty string.
std::string MarriageNumeral(int i) { return std::string(static_cast<std::size_t>(std::max(i, 0)), 'I'); }

// Builds one event as ", " plus the EventPhrase of the event's sign, its qualified date and its
// place, each in the event's CSS class. The source follows in brackets only when the set holds
// attrQuelle and the person has a source.
std::string TAncestorEntryWriter::Event(const TLifeEventDef& e, const TPersonDetail& p, const TAttributeSet& set) {
  const char* cssClass = HtmlEventClass(e.event);
  const std::string& source = p.*e.source;
  std::string out =
      ", " + EventPhrase(HtmlEventSign(*c_.settings, e.event),
                         HtmlSpan(cssClass, NonBreaking(HtmlText(FormatQualifiedDate(p.*e.qualifier, p.*e.date)))),
                         HtmlSpan(cssClass, NonBreaking(HtmlText(ebd_.Place(p.*e.place)))), ebd_.On());
  if (HasAttribute(set, attrQuelle) && !source.empty())
    out += " " + HtmlSpan("feldname", "(Q:&nbsp;" + HtmlText(source) + ")");
  return out;
}

// An event counts as shown when it has a place, a date, or a source the set lets through. A church
// event is written with attrTaufeBestattung, or with alternativDatum when the civil event just
// before it was not shown, so a person without birth data but with a dated church event gets that
// event instead. This relies on LifeEvents listing each civil event before its church one.
std::string TAncestorEntryWriter::Events(const TPersonDetail& p, const TAttributeSet& set) {
  auto shown = [&](const TLifeEventDef& e) {
    return !(p.*e.place).empty() || (!(p.*e.source).empty() && HasAttribute(set, attrQuelle)) || DateGiven(p.*e.date);
  };
  std::string out;
  bool civilShown = false;  // the birth or death before a church event, which stands in for it
  for (const TLifeEventDef& e : LifeEvents()) {
    if (!e.church) civilShown = shown(e);
    const bool wanted = !e.church || HasAttribute(set, attrTaufeBestattung) || (c_.alternativDatum && !civilShown);
    if (wanted && shown(e)) out += Event(e, p, set);
  }
  return out;
}

// Empty when there is no lookup, no such person or no link writer.
std::string TAncestorEntryWriter::PersonRef(int id) {
  const TPersonDetail* p = c_.person ? c_.person(id) : nullptr;
  return p && c_.links ? c_.links->PersonRef(*p, true) : std::string();
}

// Non-image media come first, and only with alleMedia, as file links; images follow as pictures
// with the height fotoHoehe. A medium the photo copier gives no place is left out; without a
// copier place is always empty, so c_.photos is dereferenced only when set. No rows means no
// table.
void TAncestorEntryWriter::WriteMedia(THtmlPage& page, const TPersonDetail& a) {
  TMediae& media = const_cast<TPersonDetail&>(a).mediae();
  std::string rows;
  auto place = [&](const TMedia& m) { return c_.photos ? c_.photos->Place(MediaFullPath(m.File)) : std::string(); };
  if (c_.settings->alleMedia)
    for (const auto& m : media) {
      if (IsImageFile(m->File)) continue;
      const std::string path = place(*m);
      if (path.empty()) continue;
      rows += "<tr><td class=\"mediatitel\">" + HtmlSpan("mediatitel", HtmlText(m->Title)) + "</td><td><a href=\"" +
              UrlPath(path) + "\">" + HtmlSpan("filename", HtmlText(m->File)) + "</a></td></tr>\n";
    }
  for (const auto& m : media) {
    if (!IsImageFile(m->File)) continue;
    const std::string path = place(*m);
    if (path.empty()) continue;
    rows += "<tr><td class=\"mediatitel\">" + HtmlSpan("mediatitel", HtmlText(m->Title)) + "</td><td>" +
            PictureLink(*c_.photos, *m, "height=\"" + std::to_string(c_.settings->fotoHoehe) + "\"") + "</td></tr>\n";
  }
  if (!rows.empty()) page << "<table class=\"media\">\n" << rows << "</table>\n";
}

// The sign tells a marriage from a partnership. Joint stands between the sign and the numeral,
// which appears only among several partners: the second of three gives sign, joint, "II". The
// place follows after a blank, the date after a non-breaking space.
std::string TAncestorEntryWriter::MarriagePart(const TPartner& r, int i, int count, const std::string& joint) {
  std::string out = r.Verheiratet ? HtmlMarriageSign(*c_.settings) : HtmlPartnershipSign(*c_.settings);
  out += joint;
  if (count > 1) out += MarriageNumeral(i);
  const std::string place = ebd_.Place(r.HeiratOrt);
  if (!place.empty()) out += " " + HtmlText(place);
  const std::string date = FormatQualifiedDate(r.HeiratZusatz, r.Heirat);
  if (!date.empty()) out += "&nbsp;" + NonBreaking(HtmlText(date));
  return out;
}

// Empty without a divorce place or date; otherwise the sign, place and date form one non-breaking
// piece after a comma.
std::string TAncestorEntryWriter::DivorcePart(const TPartner& r) {
  if (r.ScheidungOrt.empty() && !DateGiven(r.Scheidung)) return {};
  std::string text = HtmlDivorceSign(*c_.settings);
  const std::string place = ebd_.Place(r.ScheidungOrt);
  if (!place.empty()) text += " " + HtmlText(place);
  const std::string date = FormatQualifiedDate(r.ScheidungZusatz, r.Scheidung);
  if (!date.empty()) text += " " + HtmlText(date);
  return ", " + NonBreaking(text);
}

// A partner that cannot be looked up is written as kUnknownPartner after the marriage part. A
// found partner is added to shownPartners_, which is set only while WriteEntry builds a tail, and
// is reported through partnerSeen. Occupation and training follow the HTML settings' attribute set
// rather than entrySet. The whole line becomes a link when the partner has a target.
std::string TAncestorEntryWriter::PartnerLine(const TPartner& r, int i, int count) {
  ebd_.Forget();
  const int partnerId = r.Partner ? r.Partner->Id : 0;
  std::string l = MarriagePart(r, i, count, " ") + DivorcePart(r);
  const TPersonDetail* q = partnerId > 0 && c_.person ? c_.person(partnerId) : nullptr;
  if (!q) return l + " " + HtmlText(kUnknownPartner);
  if (!q->Vorname.empty()) l += " " + HtmlText(q->Vorname);
  if (!q->Nachname.empty()) l += " " + HtmlSpan("nachname", HtmlText(q->Nachname));
  if (shownPartners_) shownPartners_->push_back(q);
  if (c_.partnerSeen) c_.partnerSeen(*q);
  const TAttributeSet& s = c_.entrySet;
  if (HasAttribute(s, attrId)) l += " [" + HtmlSpan("id", std::to_string(q->Id)) + "]";
  if (HasAttribute(s, attrBuergerort) && !q->Buergerort.empty())
    l += ", von " + HtmlSpan("buergerort", HtmlText(ebd_.Place(q->Buergerort)));
  if (HasAttribute(s, attrKarteiNr) && !q->KarteiNr.empty())
    l += HtmlSpan("feldname", ", Karteinr. ") + HtmlSpan("karteinr", HtmlText(q->KarteiNr));
  if (HasAttribute(s, attrOrt) && !q->Ort.empty()) l += ", in " + HtmlSpan("ort", HtmlText(ebd_.Place(q->Ort)));
  l += Events(*q, s);
  if (HasAttribute(c_.settings->attributes, attrBerufAusbildung)) {
    if (!q->Ausbildung.empty()) l += ", " + HtmlSpan("ausbildung", NonBreaking(HtmlText(q->Ausbildung)));
    if (!q->Beruf.empty()) l += ", " + HtmlSpan("beruf", NonBreaking(HtmlText(q->Beruf)));
  }
  const std::string target = c_.links ? c_.links->Target(q->Id) : std::string();
  return target.empty() ? l : "<a href=\"" + UrlPath(target) + "\">" + l + "</a>";
}

// The marriage with the co-parent: sign, numeral, place, date and divorce, with no partner name.
std::string TAncestorEntryWriter::MarriageLine(const TPartner& r, int i, int count) {
  ebd_.Forget();
  return MarriagePart(r, i, count, "&nbsp;") + DivorcePart(r);
}

// The surname leads, then a comma and the first name; without a surname only the first name
// stands. A compact entry leaves out religion, training and occupation, source, cause of death and
// the diverse fields.
std::string TAncestorEntryWriter::EntryText(const TPersonDetail& a, bool compact) {
  ebd_.Forget();
  const TAttributeSet& s = c_.entrySet;
  std::string line;
  if (!a.Nachname.empty()) {
    line += HtmlSpan("nachname", HtmlText(a.Nachname));
    if (!a.Vorname.empty()) line += ", " + HtmlSpan("vorname", HtmlText(a.Vorname));
  } else {
    line += HtmlSpan("vorname", HtmlText(a.Vorname));
  }
  if (HasAttribute(s, attrId)) line += " [" + HtmlSpan("id", std::to_string(a.Id)) + "]";
  if (HasAttribute(s, attrBuergerort) && !a.Buergerort.empty())
    line += ", von " + HtmlSpan("buergerort", HtmlText(ebd_.Place(a.Buergerort)));
  if (HasAttribute(s, attrFamname) && !a.Famname.empty())
    line += HtmlSpan("feldname", ", Name durch Heirat:&nbsp;") + HtmlSpan("famname", HtmlText(a.Famname));
  if (HasAttribute(s, attrKarteiNr) && !a.KarteiNr.empty())
    line += HtmlSpan("feldname", ", Karteinr.&nbsp;") + HtmlSpan("karteinr", HtmlText(a.KarteiNr));
  if (HasAttribute(s, attrOrt) && !a.Ort.empty()) line += ", in&nbsp;" + HtmlSpan("ort", HtmlText(ebd_.Place(a.Ort)));
  if (!compact && HasAttribute(s, attrReligion) && !a.Religion.empty())
    line += ", " + HtmlSpan("religion", NonBreaking(HtmlText(a.Religion)));
  line += Events(a, s);
  if (!compact && HasAttribute(s, attrBerufAusbildung)) {
    if (!a.Ausbildung.empty()) line += ", " + HtmlSpan("ausbildung", NonBreaking(HtmlText(a.Ausbildung)));
    if (!a.Beruf.empty()) line += ", " + HtmlSpan("beruf", NonBreaking(HtmlText(a.Beruf)));
  }
  if (!compact && HasAttribute(s, attrQuelle) && !a.Quelle.empty())
    line += HtmlSpan("feldname", ", Quelle:&nbsp;") + HtmlSpan("quelle", NonBreaking(HtmlText(a.Quelle)));
  if (!compact && HasAttribute(s, attrTodesursache) && !a.Todesursache.empty())
    line +=
        HtmlSpan("feldname", ", Todesursache:&nbsp;") + HtmlSpan("todesursache", NonBreaking(HtmlText(a.Todesursache)));
  if (!compact && HasAttribute(s, attrDiverses)) {
    TDiverse& diverse = const_cast<TPersonDetail&>(a).diverse();
    // Walks the diverse fields from last to first: with 3 fields the order is 2, 1, 0.
    for (std::size_t j = diverse.Count(); j-- > 0;)
      line += ", " + HtmlSpan("feldname",
                              HtmlText(diverse[j].Title) + ":&nbsp;" + HtmlSpan("diverses", HtmlText(diverse[j].Text)));
  }
  return line;
}

void TAncestorEntryWriter::WriteEntry(THtmlPage& page, const TAncestorNode& node, bool compact) {
  const TPersonDetail& a = *node.person;
  const std::int64_t kekule = node.kekule;
  ebd_.Forget();
  const std::string k = std::to_string(kekule);
  // The row id is the Kekulé number, the anchor the parent links point to.
  page << "<tr id=\"" << k << "\"><td class=\"kekule\">" << k << "</td><td class=\"eintrag\">";
  TAncestorEntryCache::TParts local;
  // The proband's own entry stands on its page alone.
  TAncestorEntryCache::TParts& parts =
      c_.cache && node.generation > 0 ? c_.cache->Of(a.Id, compact, node.coParent) : local;
  if (!parts.headMade) {
    // The form is part of the key: a compact entry leaves fields out.
    parts.head = EntryText(a, compact);
    const std::string sheet = c_.links ? c_.links->Target(a.Id) : std::string();
    if (!sheet.empty()) parts.head += " <a href=\"" + UrlPath(sheet) + "\">&gt;Karteiblatt</a>";
    parts.headMade = true;
  }
  page << parts.head;
  // The father is 2k and the mother 2k+1, so entry 5 links to 10 and 11.
  if (c_.parentLink) {
    // Only parents that have a node: a line stopped at the generation limit
    // or at a repeated person has no entry to link to.
    if (node.father)
      page << " <a href=\"#" << std::to_string(2 * kekule) << "\">&gt;Vater " << std::to_string(2 * kekule) << "</a>";
    if (node.mother)
      page << " <a href=\"#" << std::to_string(2 * kekule + 1) << "\">&gt;Mutter " << std::to_string(2 * kekule + 1)
           << "</a>";
  }
  // A tail made earlier for the same person, form and co-parent is copied unchanged.
  if (parts.tailMade) {
    page << parts.tail;
    // The partners' lines were written before: they are on this page too.
    if (c_.partnerSeen)
      for (const TPersonDetail* q : parts.partners) c_.partnerSeen(*q);
    return;
  }
  THtmlPage tail;
  std::vector<const TPersonDetail*> partners;
  // shownPartners_ collects the partners PartnerLine writes, so a later reuse of this tail can
  // report them again.
  shownPartners_ = &partners;
  WriteTail(tail, a, node.coParent, compact);
  shownPartners_ = nullptr;
  page << tail.Text();
  // Links to other persons link only to sheets written so far when sheets
  // are written: such a tail is made again each time.
  const bool linksToSheets = c_.sheets && !compact && HasAttribute(c_.entrySet, attrBeziehungen) &&
                             !const_cast<TPersonDetail&>(a).links().Empty();
  // Without a cache, or with such links, tailMade stays false, so the next entry builds the tail
  // anew.
  if (c_.cache && !linksToSheets) {
    parts.tail = tail.Text();
    parts.partners = std::move(partners);
    parts.tailMade = true;
  }
}

// The tail closes the sentence begun by the head. Address pieces are joined with commas; postal
// code and town are joined with a blank only when both exist. With sheets, the media are left to
// the sheets.
void TAncestorEntryWriter::WriteTail(THtmlPage& page, const TPersonDetail& a, int coParent, bool compact) {
  const TAttributeSet& s = c_.entrySet;
  page << ".<br>\n";
  if (!compact && HasAttribute(s, attrKommentar))
    for (const std::string& c : a.Kommentar) page << HtmlSpan("kommentar", HtmlText(c)) << "<br>\n";
  if (!compact && HasAttribute(s, attrAdresse) &&
      !(a.Strasse.empty() && a.PLZ.empty() && a.AdressOrt.empty() && a.Land.empty() && a.Telefon.empty())) {
    std::string address = HtmlSpan("strasse", HtmlText(a.Strasse));
    auto add = [&address](const std::string& piece) {
      if (piece.empty()) return;
      if (!address.empty()) address += ", ";
      address += piece;
    };
    if (!a.PLZ.empty() && !a.AdressOrt.empty())
      add(HtmlSpan("plz", HtmlText(a.PLZ)) + " " + HtmlSpan("adressort", HtmlText(a.AdressOrt)));
    else add(HtmlSpan("plz", HtmlText(a.PLZ)) + HtmlSpan("adressort", HtmlText(a.AdressOrt)));
    add(HtmlSpan("land", HtmlText(a.Land)));
    add(HtmlSpan("telefon", HtmlText(a.Telefon)));
    page << address << ".<br>\n";
  }
  if (!compact && HasAttribute(s, attrBeziehungen)) {
    for (const auto& link : const_cast<TPersonDetail&>(a).links())
      page << HtmlSpan("link", NonBreaking(HtmlText(link->Text)) + " " + PersonRef(link->Id2)) << "<br>\n";
  }
  if (!compact && c_.settings->fotosZeigen && !c_.sheets) WriteMedia(page, a);
  // Partner lines go to every partner but the co-parent, and only in the full form. The marriage
  // line with the co-parent is written only in a male's entry. Numbers count all partners, so the
  // co-parent keeps its position, e.g. 2 of 3.
  if (HasAttribute(s, attrEhen)) {
    TPartners& partners = const_cast<TPersonDetail&>(a).partners();
    const int count = static_cast<int>(partners.Count());
    auto partnerOf = [](const TPartner& r) { return r.Partner ? r.Partner->Id : 0; };
    if (!compact)
      for (int i = 0; i < count; ++i)
        if (partnerOf(partners[static_cast<std::size_t>(i)]) != coParent)
          page << PartnerLine(partners[static_cast<std::size_t>(i)], i + 1, count) << "<br>\n";
    if (a.Geschlecht == sexMale)
      for (int i = 0; i < count; ++i)
        if (partnerOf(partners[static_cast<std::size_t>(i)]) == coParent)
          page << MarriageLine(partners[static_cast<std::size_t>(i)], i + 1, count) << "<br>\n";
  }
  page << "</td></tr>\n";
}
