/*
 * Prints a person's or a marriage's chosen attributes as flowing text into a print area, mirrored
 * into the area's text file when there is one. Attach stores the host, the area and the line
 * height and must come before any printing. PrintPerson, PrintReference and PrintMarriage call it,
 * while PrintAttribute reuses the last call and the person_ set before it. All text passes through
 * PrintWrapped, which cuts it into line pieces at blanks, and PrintFragment, which asks the host
 * for a new page when a line will not fit. set_ holds the chosen attributes and decides which
 * phrases and relations appear.
 */
#include "print/AttrPrinter.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "core/DateFormat.h"
#include "core/Dates.h"
#include "core/Sex.h"
#include "core/TextHelpers.h"
#include "core/Utf8.h"
#include "db/AhnenDB.h"
#include "db/LifeEvents.h"
#include "db/MarriageEntries.h"
#include "db/Pedigree.h"
#include "db/Person.h"
#include "print/PrintArea.h"
#include "print/PrintHost.h"
#include "print/PrintTextFile.h"

namespace {

// Id 17 gives " [17]", with the leading blank included.
std::string IdText(int id) { return " [" + std::to_string(id) + "]"; }

// Byte offsets of the code points of s, with s.size() at the end.
std::vector<std::size_t> CharStarts(const std::string& s) {
  // For "aä", where ä takes two bytes, the result is {0, 1, 3}.
  std::vector<std::size_t> starts;
  std::size_t pos = 0;
  while (pos < s.size()) {
    starts.push_back(pos);
    utf8::Next(s, pos);
  }
  starts.push_back(s.size());
  return starts;
}

}  // namespace

// --- text flow ---------------------------------------------------------------------

void TAttrPrinter::Attach(IPrintHost& host, TPrintArea& area) {
  host_ = &host;
  area_ = &area;
  // The line height is 1.2 times the font height's magnitude, rounded, so a height of -10 gives
  // 12.
  lineHeight_ = static_cast<int>(std::lround(std::abs(area.canvas->FontHeight()) * 1.2));
}

void TAttrPrinter::NewLine() {
  TPrintArea& a = *area_;
  // A page break is asked for as soon as the next line would pass the bottom, so a line never
  // starts where it cannot fit. The text file gets its line break either way.
  a.y += lineHeight_;
  if (a.y + lineHeight_ > a.bottom) host_->NewPage(a);
  else a.x = a.left;
  if (a.ToTextFile()) a.textFile->WriteLineBreak();
}

void TAttrPrinter::BreakLine() {
  // Nothing happens at the left edge, so repeated calls add no empty lines.
  if (area_->x != area_->left) NewLine();
}

void TAttrPrinter::PrintFragment(const std::string& text) {
  TPrintArea& a = *area_;
  if (text.empty()) return;
  // A lone blank or punctuation mark is dropped at the start of a line, so wrapped lines never
  // begin with one.
  if (a.x == a.left && (text == " " || text == ";" || text == "." || text == ",")) return;
  if (a.y + lineHeight_ > a.bottom) host_->NewPage(a);
  const int width = a.canvas->TextWidth(text);
  // At the left edge a new line gives no more room; breaking there would
  // only add empty lines.
  if (a.x + width > a.right && a.x != a.left) NewLine();
  if (a.ToTextFile()) a.textFile->WriteText(text);
  // The first line of an entry begins left of a hanging indent.
  a.canvas->TextClipped({std::min(a.left, a.x), a.y, a.right, a.bottom}, a.x, a.y, text);
  a.x += width;
}

std::string TAttrPrinter::FitPrefix(const std::string& text, int width) {
  ICanvas& c = *area_->canvas;
  if (c.TextWidth(text) <= width) return text;
  // A binary search over character counts keeps each cut on a code point boundary and relies on a
  // longer prefix never being narrower. With 10 characters the first test is at 5, then at 2 or 7,
  // taking about log2 of the length in width calls.
  const std::vector<std::size_t> starts = CharStarts(text);
  // Longest count of characters that fits: lo fits, hi does not.
  std::size_t lo = 0, hi = starts.size() - 1;
  while (hi - lo > 1) {
    const std::size_t mid = (lo + hi) / 2;
    if (c.TextWidth(text.substr(0, starts[mid])) <= width) lo = mid;
    else hi = mid;
  }
  return text.substr(0, starts[lo]);
}

std::string TAttrPrinter::CutAtBlank(const std::string& piece) {
  // The cut falls after the last blank, tab or other byte below 33. Without one, a word that fills
  // a whole line from the left edge is cut inside itself; elsewhere the empty result moves the
  // word to the next line.
  for (std::size_t i = piece.size(); i > 0; --i)
    if (static_cast<unsigned char>(piece[i - 1]) < 33) return piece.substr(0, i);
  return area_->x == area_->left ? piece : "";
}

std::string TAttrPrinter::TakeLinePiece(std::string& text, int width) {
  std::string piece = FitPrefix(text, width);
  // When there is room for "Hans Me" of "Hans Meier", the next byte is i, so the piece shrinks to
  // "Hans ". When the next byte is a blank, it is taken along so the next line does not begin with
  // it.
  if (piece.size() < text.size()) {
    const unsigned char next = static_cast<unsigned char>(text[piece.size()]);
    if (next > 32) piece = CutAtBlank(piece);
    else if (next == ' ') piece += ' ';
  }
  // When not even one character fits at the left edge, one code point is taken anyway, so the loop
  // in PrintWrapped always advances.
  if (piece.empty() && !text.empty() && area_->x == area_->left) {
    std::size_t end = 0;
    utf8::Next(text, end);
    piece = text.substr(0, end);
  }
  text.erase(0, piece.size());
  return piece;
}

void TAttrPrinter::PrintWrapped(std::string text) {
  while (!text.empty()) {
    const std::string piece = TakeLinePiece(text, area_->right - area_->x);
    PrintFragment(piece);
    // An empty piece away from the left edge prints nothing, and NewLine moves to the left edge,
    // where the next pass takes at least one character.
    if (!text.empty()) NewLine();
  }
}

void TAttrPrinter::PrintBold(const std::string& text) {
  // The former bold state comes back afterwards, not plain text.
  const bool was = host_->FontBold();
  host_->SetFontBold(true);
  PrintWrapped(text);
  host_->SetFontBold(was);
}

std::string TAttrPrinter::SourceText(const TCitationOwner& owner, const std::string& text) const {
  // Without a database, or for text made only of blanks, the text is returned as it stands;
  // otherwise the full text of its citations replaces it.
  if (!db_ || !Set(text)) return text;
  return CitationsFullText(CitationsOfText(*db_, owner, text));
}

std::string TAttrPrinter::PersonSourceText(TSourceField field, const std::string& text) const {
  return person_ ? SourceText(PersonSource(person_->Id, field), text) : text;
}

bool TAttrPrinter::Set(const std::string& s) { return !TrimBlanksTabsAndLineBreaks(s).empty(); }

// --- texts -------------------------------------------------------------------------

std::string TAttrPrinter::RelativeName(const TPerson& p) const {
  // The id and place attributes pick one of four name forms for relatives.
  const bool id = set_.test(attrId), place = set_.test(attrOrt);
  if (id && place) return p.listText();
  if (place) return p.nameDatesPlace();
  if (id) return p.nameDatesId();
  return p.nameDates();
}

std::string TAttrPrinter::AttributeLabel(int number) {
  // Numbers from attrDoppelpunkt to attrZeilenumbruch, the punctuation and the line break, take no
  // leading blank; every other attribute takes one.
  return number >= attrDoppelpunkt && number <= attrZeilenumbruch ? "" : " ";
}

std::string TAttrPrinter::AttributeText(int number) {
  // Numbers in this range give their name, not a value of the person.
  if (number >= attrKommentar && number <= attrLastRelativeColumn) return AttributeName(number);
  switch (number) {
    case attrDoppelpunkt: return ":";
    case attrSemikolon: return ";";
    case attrPunkt: return ".";
    case attrKomma: return ",";
    case attrZeilenumbruch: return "Zeilenumbruch";
    default: break;
  }
  // Without a person, only the punctuation above gives text and everything else is empty.
  if (!person_) return "";
  const TPersonDetail& p = *person_;
  for (const TLifeEventDef& e : LifeEvents()) {
    // Each life event yields four attributes: the whole event, its date, its place and its source.
    // The source's citations are looked up only when one of the two numbers that use it is asked
    // for.
    const auto source = [&] { return PersonSourceText(SourceFieldOfColumn(e.sourceColumn), p.*e.source); };
    if (number == e.attribute) return FormatEvent(e.printLead, p.*e.qualifier, p.*e.date, source(), p.*e.place);
    if (number == e.dateAttribute) return FormatQualifiedDate(p.*e.qualifier, p.*e.date);
    if (number == e.placeAttribute) return p.*e.place;
    if (number == e.sourceAttribute) return source();
  }
  switch (number) {
    case attrId: return "[" + std::to_string(p.Id) + "]";
    case attrNachname: return p.surnameText();
    case attrVorname: return p.Vorname;
    case attrFamname: return "(" + p.Famname + ")";
    case attrGeschlecht: return SexLetter(p.Geschlecht);
    case attrBuergerort: return p.Buergerort.empty() ? "" : "von " + p.Buergerort;
    case attrKarteiNr: return "[" + p.KarteiNr + "]";
    case attrAusbildung: return p.Ausbildung;
    case attrBeruf: return p.Beruf;
    case attrStrasse: return p.Strasse;
    case attrPlz: return p.PLZ;
    case attrOrt: return p.Ort;
    case attrLand: return p.Land;
    case attrTelefon: return p.Telefon;
    case attrReligion: return p.Religion;
    case attrQuelle: return PersonSourceText(TSourceField::Quelle, p.Quelle);
    case attrTodesursache: return p.Todesursache;
    // Any number not matched above gives "unbekannt".
    default: return "unbekannt";
  }
}

// --- persons -------------------------------------------------------------------------

int TAttrPrinter::PrintPerson(TPersonDetail& person, const std::string& heading, IPrintHost& host, TPrintArea& area,
                              const TAttributeList& list) {
  Attach(host, area);
  person_ = &person;
  set_ = AttributeSetOf(list);
  // The bold state is taken before the heading turns bold, so the name and the phrases up to the
  // life dates print bold and the rest prints as before.
  const bool wasBold = host.FontBold();
  PrintHeadedName(heading);
  PrintPhrases(wasBold);
  PrintRelations({});
  // The result is one line below the last printed line.
  return area.y + lineHeight_;
}

void TAttrPrinter::PrintPhrases(bool wasBold) {
  TPersonDetail& person = *person_;
  IPrintHost& host = *host_;
  if (set_.test(attrFamname) && Set(person.Famname)) PrintWrapped(", verh. " + person.Famname);
  if (set_.test(attrOrt) && Set(person.Ort)) PrintWrapped(", " + person.Ort);
  if (set_.test(attrBuergerort) && Set(person.Buergerort)) PrintWrapped(", von " + person.Buergerort);
  if (set_.test(attrId)) PrintWrapped(IdText(person.Id));
  if (set_.test(attrBerufAusbildung)) {
    // Training and profession are each cut with utf8::Truncate at 72.
    if (Set(person.Ausbildung)) PrintWrapped(", " + utf8::Truncate(person.Ausbildung, 72));
    if (Set(person.Beruf)) PrintWrapped(", " + utf8::Truncate(person.Beruf, 72));
  }
  PrintLifeDates();
  host.SetFontBold(wasBold);

  if (set_.test(attrKarteiNr) && Set(person.KarteiNr)) PrintWrapped(", Kartei-Nr.: " + person.KarteiNr);
  if (set_.test(attrQuelle) && Set(person.Quelle)) PrintWrapped(", Q: " + PersonSourceText(TSourceField::Quelle, person.Quelle));
  if (set_.test(attrReligion) && Set(person.Religion)) PrintWrapped(", Religion: " + person.Religion);
  if (set_.test(attrTodesursache) && Set(person.Todesursache)) PrintWrapped(", Todesursache: " + person.Todesursache);
  if (set_.test(attrDiverses)) {
    TDiverse& entries = person.diverse();
    // The further entries print from the last to the first.
    for (std::size_t i = entries.Count(); i > 0; --i)
      PrintWrapped(", " + entries[i - 1].Title + ": " + entries[i - 1].Text);
  }
  if (set_.test(attrAdresse)) PrintAddress();
  if (set_.test(attrKommentar) && !person.Kommentar.empty()) {
    BreakLine();
    // Each comment line starts on a line of its own.
    for (std::size_t i = 0; i < person.Kommentar.size(); ++i) {
      if (i > 0) BreakLine();
      PrintWrapped(person.Kommentar[i]);
    }
  }
}

void TAttrPrinter::PrintHeadedName(const std::string& heading) {
  if (area_->ToTextFile()) {
    // Two line breaks set each entry apart in the text file.
    area_->textFile->WriteLineBreak();
    area_->textFile->WriteLineBreak();
  }
  host_->SetFontBold(true);
  std::string name = person_->fullName();
  if (!heading.empty()) {
    const std::string h = TrimBlanksTabsAndLineBreaks(heading);
    // A heading that ends in a colon, blanks aside, is joined directly, and any other heading
    // takes ") ": heading 3 gives "3) Name", and "Kind: " gives "Kind: Name".
    name = (!h.empty() && h.back() == ':') ? heading + name : heading + ") " + name;
  }
  PrintFragment(name);
}

int TAttrPrinter::PrintReference(TPersonDetail& person, const std::string& heading, const std::string& remark,
                                 IPrintHost& host, TPrintArea& area) {
  Attach(host, area);
  person_ = &person;
  const bool wasBold = host.FontBold();
  PrintHeadedName(heading);
  // Only the name prints bold, and the remark follows in the former state.
  host.SetFontBold(wasBold);
  PrintWrapped(remark);
  return area.y + lineHeight_;
}

void TAttrPrinter::PrintLifeDates() {
  const TPersonDetail& p = *person_;
  const bool withSources = set_.test(attrQuelle);
  // The events of one kind, each as ", geb. " + text when its date or place is there at all.
  auto events = [&](bool church) {
    for (const TLifeEventDef& e : LifeEvents()) {
      const std::string &date = p.*e.date, &place = p.*e.place;
      if (e.church != church || (!DateGiven(date) && place.empty())) continue;
      const std::string source =
          withSources ? PersonSourceText(SourceFieldOfColumn(e.sourceColumn), p.*e.source) : std::string();
      PrintWrapped(FormatEvent(std::string(", ") + e.printLead, p.*e.qualifier, date, source, place));
    }
  };
  // With places or sources chosen, every civil event with a date or place prints in full;
  // otherwise only birth and death dates print, as in "  (1850-1910)". Church events print in full
  // only when attrTaufeBestattung is chosen.
  if (set_.test(attrOrtsangaben) || withSources) {
    events(false);
  } else {
    PrintWrapped("  (" + FormatQualifiedDate(p.GeburtZusatz, p.Geburt) + "-" + FormatQualifiedDate(p.TodZusatz, p.Tod) +
                 ")");
  }
  if (set_.test(attrTaufeBestattung)) events(true);
}

void TAttrPrinter::PrintAddress() {
  const TPersonDetail& p = *person_;
  // Nothing prints when no part of the address is given.
  if (!Set(p.Strasse) && !Set(p.PLZ) && !Set(p.AdressOrt) && !Set(p.Land) && !Set(p.Telefon)) return;
  std::string text;
  auto add = [&](const std::string& part, const char* separator) {
    if (!Set(part)) return;
    if (!text.empty()) text += separator;
    text += part;
  };
  add(p.Strasse, ", ");
  add(p.PLZ, ", ");
  // The place follows a postcode after a blank and otherwise after a comma, as in "Hauptstr. 1,
  // 8000 Zürich, Schweiz".
  add(p.AdressOrt, Set(p.PLZ) ? " " : ", ");
  add(p.Land, ", ");
  if (Set(p.Telefon)) add("Tel. " + p.Telefon, ", ");
  BreakLine();
  PrintWrapped("Adresse: " + text);
}

void TAttrPrinter::PrintRelations(const TRelationsStyle& style) {
  TPersonDetail& p = *person_;
  // style can add text after each relative's name, make the group heads bold and add the details
  // of each marriage.
  const auto relative = [&](const TPerson& r) {
    return RelativeName(r) + (style.afterName ? style.afterName(r) : std::string());
  };
  const auto head = [&](const std::string& text) {
    if (style.boldHeads) PrintBold(text);
    else PrintWrapped(text);
  };
  if (set_.test(attrVater) && p.Vater > 0) {
    BreakLine();
    PrintWrapped("Vater: " + relative(p.father()) + PedigreeAside(StoredPedigreeOf(p), true));
  }
  if (set_.test(attrMutter) && p.Mutter > 0) {
    BreakLine();
    PrintWrapped("Mutter: " + relative(p.mother()) + PedigreeAside(StoredPedigreeOf(p), false));
  }
  if (set_.test(attrEhen) && !p.partners().Empty()) {
    BreakLine();
    head("Ehen/Partnerschaften: ");
    int n = 0;
    for (const auto& m : p.partners()) {
      BreakLine();
      PrintWrapped(std::to_string(++n) + ": " + FormatQualifiedDate(m->HeiratZusatz, m->Heirat) + " " +
                   (m->Partner && m->Partner->Id > 0 ? relative(*m->Partner) : kUnknownPartner));
      if (!style.marriageDetails) continue;
      auto placeAndSource = [&](const char* placeLead, const std::string& place, const char* sourceLead,
                                TSourceField field, const std::string& source) {
        // A marriage's place and source get a line only when one of them is given.
        if (!Set(place) && !Set(source)) return;
        NewLine();
        if (Set(place)) PrintWrapped(placeLead + place + " ");
        if (Set(source)) PrintWrapped(sourceLead + SourceText(MarriageSource(m->Id, field), source));
      };
      placeAndSource("Heirat-Ort: ", m->HeiratOrt, "Heirat-Quelle: ", TSourceField::HeiratQuelle, m->HeiratQuelle);
      placeAndSource("Scheidung-Ort: ", m->ScheidungOrt, "Scheidung-Quelle: ", TSourceField::ScheidungQuelle,
                     m->ScheidungQuelle);
      // Its further events (an engagement, a contract ...), each with its citations whole.
      const auto entries = db_ ? db_->getMarriageEntries(m->Id) : std::make_unique<TDiverse>();
      for (const auto& e : *entries) {
        NewLine();
        PrintWrapped(DatedEntryText(*e));
        if (Set(e->Quelle)) PrintWrapped(", Q: " + SourceText(EntrySource(e->Id, e->AutoInc), e->Quelle));
      }
      for (const std::string& line : m->Kommentar) {
        NewLine();
        PrintWrapped(line);
      }
    }
  }
  if (set_.test(attrKinder) && !p.children().Empty()) {
    BreakLine();
    head("Kinder: ");
    int n = 0;
    for (const auto& child : p.children()) {
      BreakLine();
      PrintWrapped(std::to_string(++n) + ": " + relative(*child));
    }
  }
  if (set_.test(attrBeziehungen) && !p.links().Empty()) {
    BreakLine();
    head("Weitere Beziehungen: ");
    for (const auto& link : p.links()) {
      BreakLine();
      PrintWrapped(link->Text + ": " + (link->Person ? relative(*link->Person) : ""));
    }
  }
}

// --- marriages and single attributes -------------------------------------------------

int TAttrPrinter::PrintMarriage(TAhnenDB& db, const TEheRec& marriage, const std::string& /*heading*/, IPrintHost& host,
                                TPrintArea& area, const TAttributeList& list) {
  Attach(host, area);
  set_ = AttributeSetOf(list);
  PrintWrapped(FormatEvent("", marriage.HeiratZusatz, marriage.Heirat, "", marriage.HeiratOrt) + ":");
  BreakLine();
  std::unique_ptr<TPersonDetail> husband, wife;
  auto spouse = [&](int id, const char* lead, std::unique_ptr<TPersonDetail>& holder) {
    if (id <= 0) return;
    holder = db.getPersonDetail(id);
    // person_ points at the spouse being printed, so the attributes below read that spouse.
    person_ = holder.get();
    PrintBold(lead + holder->fullName() + IdText(holder->Id));
    // Only the comment, further entries, relations and parents print per spouse, in the list's
    // order.
    for (int n : list)
      if (n == attrKommentar || n == attrDiverses || n == attrBeziehungen || n == attrVater || n == attrMutter)
        PrintAttribute(n, area, host);
    BreakLine();
  };
  spouse(marriage.Mann, "Ehemann: ", husband);
  spouse(marriage.Frau, "Ehefrau: ", wife);
  // Children print once, for the husband. Without a husband person_ is null, and PrintAttribute
  // skips them.
  person_ = husband.get();
  for (int n : list)
    if (n == attrKinder) PrintAttribute(attrKinder, area, host);
  person_ = nullptr;  // the persons read here are freed on return
  return area.y + lineHeight_;
}

void TAttrPrinter::PrintAttribute(int number, TPrintArea& area, IPrintHost& host) {
  // lineHeight_ stays as the last Attach set it, so an Attach must have come before this call.
  host_ = &host;
  area_ = &area;
  switch (number) {
    case attrSemikolon: PrintFragment(";"); return;
    case attrPunkt: PrintFragment("."); return;
    case attrKomma: PrintFragment(","); return;
    case attrZeilenumbruch: BreakLine(); return;
    default: break;
  }
  // These attributes read person_ and print nothing when it is null.
  const bool aboutRelatives =
      number == attrKommentar || number == attrDiverses || (number >= attrBeziehungen && number <= attrKinder);
  if (aboutRelatives && !person_) return;
  switch (number) {
    case attrKommentar: {
      TPersonDetail& p = *person_;
      if (p.Kommentar.empty()) return;
      BreakLine();
      PrintWrapped("Kommentar: ");
      for (std::size_t i = 0; i < p.Kommentar.size(); ++i) {
        if (i > 0) BreakLine();
        PrintWrapped(p.Kommentar[i]);
      }
      return;
    }
    case attrDiverses: {
      TDiverse& entries = person_->diverse();
      for (std::size_t i = entries.Count(); i > 0; --i) {
        BreakLine();
        PrintWrapped(entries[i - 1].Title + ": " + entries[i - 1].Text);
      }
      return;
    }
    case attrBeziehungen: {
      TPersonDetail& p = *person_;
      if (p.links().Empty()) return;
      BreakLine();
      PrintWrapped("Weitere Beziehungen: ");
      for (const auto& link : p.links()) {
        BreakLine();
        // Here relatives always show in list form, whatever the id and place attributes say.
        PrintWrapped(link->Text + ": " + (link->Person ? link->Person->listText() : ""));
      }
      return;
    }
    case attrEhen: {
      TPersonDetail& p = *person_;
      if (p.partners().Empty()) return;
      BreakLine();
      PrintWrapped("Ehen/Partnerschaften: ");
      int n = 0;
      for (const auto& m : p.partners()) {
        BreakLine();
        PrintWrapped(std::to_string(++n) + ": " + FormatQualifiedDate(m->HeiratZusatz, m->Heirat) + " " +
                     (m->Partner && m->Partner->Id > 0 ? m->Partner->listText() : kUnknownPartner));
      }
      return;
    }
    case attrVater:
    case attrMutter: {
      TPersonDetail& p = *person_;
      const bool father = number == attrVater;
      if ((father ? p.Vater : p.Mutter) <= 0) return;
      BreakLine();
      PrintWrapped((father ? "Vater: " : "Mutter: ") + (father ? p.father() : p.mother()).listText() +
                   PedigreeAside(StoredPedigreeOf(p), father));
      return;
    }
    case attrKinder: {
      TPersonDetail& p = *person_;
      if (p.children().Empty()) return;
      BreakLine();
      PrintWrapped("Kinder: ");
      int n = 0;
      for (const auto& child : p.children()) {
        BreakLine();
        PrintWrapped(std::to_string(++n) + ": " + child->listText());
      }
      return;
    }
    default: {
      const std::string text = AttributeText(number);
      if (text.empty()) return;
      // When the text starts a line, PrintFragment drops the label's blank.
      PrintWrapped(AttributeLabel(number));
      PrintWrapped(text);
    }
  }
}
