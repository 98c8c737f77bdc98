/*
 * Builds the markup a person gets on a page and the link to the person's sheet. AddSheet fills a
 * by-id bit vector, and HasSheet decides for each reference whether an anchor wraps the text, so
 * every target names a sheet of this run. The entry text comes in a compact form (name, years,
 * place, id) or a full one built from the life-event table. A hidden living person shows the name
 * alone. List captions are cached by id in fixed-capacity blocks, so the views handed out stay
 * valid until ForgetListRefs.
 */
#include "html/HtmlPersonLinks.h"

#include <algorithm>
#include <charconv>

#include "core/DateFormat.h"
#include "core/Dates.h"
#include "core/TextHelpers.h"
#include "db/Person.h"
#include "html/HtmlEscape.h"
#include "html/HtmlFrame.h"
#include "html/LivingPersons.h"
#include "html/SheetFiles.h"

namespace {
// A qualifier whose date is kept for sorting only: EventText and PartnerRef leave such a date out.
constexpr int kSortOnly = 5;

// Writes the digits without a temporary string; 16 bytes hold any int, sign included.
void AppendNumber(std::string& out, int n) {
  char buf[16];
  out.append(buf, std::to_chars(buf, buf + sizeof buf, n).ptr);
}

// A span around what is appended while it lives; one left empty goes
// again, as HtmlSpan writes no span around nothing.
class TSpan {
 public:
  // start_ is where the opening tag begins and content_ where the content begins; the destructor
  // compares the size with content_.
  TSpan(std::string& out, const char* cls) : out_(out), start_(out.size()) {
    out_ += "<span class=\"";
    out_ += cls;
    out_ += "\">";
    content_ = out_.size();
  }
  ~TSpan() {
    if (out_.size() == content_) out_.resize(start_);
    else out_ += "</span>";
  }
  TSpan(const TSpan&) = delete;
  TSpan& operator=(const TSpan&) = delete;

 private:
  std::string& out_;
  std::size_t start_, content_;
};

void AppendSpanText(std::string& out, const char* cls, std::string_view text) {
  TSpan span(out, cls);
  AppendHtmlText(out, text);
}
}  // namespace

THtmlPersonLinks::THtmlPersonLinks(const THtmlSettings& settings, bool compact, std::string extension)
    : settings_(settings),
      compact_(compact),
      extension_(std::move(extension)),
      withId_(settings.Has("Datenbank-Id")),
      withKarteiNr_(settings.Has("Kartei-Nr.")),
      withOccupation_(settings.Has("Beruf & Ausbildung")) {
  // Signs are looked up once per event here, indexed by the event's value, instead of for every
  // entry.
  for (const TLifeEventDef& e : LifeEvents()) eventSigns_[static_cast<int>(e.event)] = HtmlEventSign(settings, e.event);
}

// Ids of zero or below are ignored; the vector grows to id + 1, so AddSheet(7) on an empty one
// gives eight slots.
void THtmlPersonLinks::AddSheet(int id) {
  if (id <= 0) return;
  if (static_cast<std::size_t>(id) >= sheets_.size()) sheets_.resize(static_cast<std::size_t>(id) + 1);
  sheets_[static_cast<std::size_t>(id)] = true;
}

std::string THtmlPersonLinks::Target(int id) const {
  if (id <= 0 || !HasSheet(id)) return {};
  return SheetFile(id, extension_);
}

// The thread_local buffer gives each thread its own scratch string and spares an allocation per
// link.
void THtmlPersonLinks::AppendTarget(std::string& out, int id) const {
  thread_local std::string target;
  target.clear();
  AppendSheetFile(target, id, extension_);
  AppendUrlPath(out, target);
}

// Example: a sort-only qualifier with the place "Bern" gives " Bern", trimmed to "Bern"; no date
// and no place gives empty text, which callers skip.
std::string THtmlPersonLinks::EventText(int qualifier, const std::string& date, const std::string& place) {
  std::string s;
  if (qualifier != kSortOnly && DateGiven(date)) s = FormatQualifiedDate(qualifier, date);
  if (!place.empty()) s += " " + place;
  return TrimBlanksAndControls(s);
}

bool THtmlPersonLinks::Hidden(int id) const { return living_ && living_->Hidden(id); }

namespace {

void AppendName(std::string& out, const TPerson& p, bool withSurname) {
  const std::size_t start = out.size();
  AppendHtmlText(out, p.Vorname);
  if (withSurname && !p.Nachname.empty()) {
    if (out.size() > start) out += ' ';
    AppendHtmlText(out, p.Nachname);
  }
}

}  // namespace

// Called only after Hidden was true, which needs living_ to be set.
void THtmlPersonLinks::AppendNameOnly(std::string& out, const TPerson& p, bool withSurname) const {
  if (living_->NameAsLiving()) out += kLivingPersonName;
  else AppendName(out, p, withSurname);
}

void THtmlPersonLinks::AppendEntryText(std::string& out, const TPerson& p, bool linkForm, bool withSurname) const {
  if (Hidden(p.Id)) {
    AppendNameOnly(out, p, withSurname);
    return;
  }
  AppendName(out, p, withSurname);
  if (compact_) {
    out += " (";
    AppendHtmlText(out, p.birthText());
    out += '-';
    AppendHtmlText(out, p.deathText());
    out += ')';
    if (!p.Ort.empty()) {
      out += ", ";
      AppendHtmlText(out, p.Ort);
    }
    if (withId_) {
      out += " [";
      AppendNumber(out, p.Id);
      out += ']';
    }
    return;
  }
  // Places, card number and occupation exist on TPersonDetail only; a plain TPerson gets its
  // events without places and none of those pieces.
  const auto* d = dynamic_cast<const TPersonDetail*>(&p);
  const std::string none;
  for (const TLifeEventDef& e : LifeEvents()) {
    const std::string text = EventText(p.*e.qualifier, p.*e.date, d ? d->*e.place : none);
    if (text.empty()) continue;
    out += ", ";
    out += eventSigns_[static_cast<int>(e.event)];
    out += ' ';
    AppendSpanText(out, HtmlEventClass(e.event), text);
  }
  if (withId_) {
    out += ", <span class=\"id\">[";
    AppendNumber(out, p.Id);
    out += "]</span>";
  }
  if (!linkForm && d) {
    auto piece = [&](const char* lead, const char* cls, const std::string& value) {
      if (value.empty()) return;
      out += lead;
      AppendSpanText(out, cls, value);
    };
    if (withKarteiNr_) piece(", Nr.", "karteinr", d->KarteiNr);
    if (withOccupation_) {
      piece(", ", "ausbildung", d->Ausbildung);
      piece(", ", "beruf", d->Beruf);
    }
  }
}

std::string THtmlPersonLinks::EntryText(const TPerson& p, bool linkForm, bool withSurname) const {
  std::string s;
  AppendEntryText(s, p, linkForm, withSurname);
  return s;
}

template <typename AppendText>
void THtmlPersonLinks::AppendRef(std::string& out, int id, AppendText appendText) const {
  const bool linked = HasSheet(id);
  if (linked) {
    out += "<a href=\"";
    AppendTarget(out, id);
    out += "\">";
  }
  {
    TSpan span(out, "personref");
    appendText(linked);
  }
  if (linked) out += "</a>";
}

std::string THtmlPersonLinks::PersonRef(const TPerson& p, bool withSurname) const {
  std::string out;
  // The linked flag doubles as linkForm: inside a link the card number and occupation are left
  // out, while an unlinked entry shows them.
  AppendRef(out, p.Id, [&](bool linked) { AppendEntryText(out, p, linked, withSurname); });
  return out;
}

void THtmlPersonLinks::AppendListRef(std::string& out, const TPerson& p) const {
  AppendRef(out, p.Id, [&](bool) {
    if (Hidden(p.Id)) AppendNameOnly(out, p, true);
    else AppendHtmlText(out, withId_ ? p.listText() : p.nameDatesPlace());
  });
}

// Ids of zero or below are not cached: their caption lives in the thread_local buffer until this
// thread's next call.
std::string_view THtmlPersonLinks::PersonListRef(const TPerson& p) const {
  thread_local std::string made;
  made.clear();
  if (p.Id <= 0) {
    AppendListRef(made, p);
    return made;
  }
  const auto id = static_cast<std::size_t>(p.Id);
  if (id >= listRefAt_.size()) listRefAt_.resize(id + 1);
  TRefAt& at = listRefAt_[id];
  if (at.length == 0) {
    AppendListRef(made, p);
    constexpr std::size_t kBlockBytes = 1 << 20;
    // A new block starts when the caption would push the last one past its reserved capacity, so
    // no block reallocates and earlier views stay put. For example, 100 bytes going into a 1 MiB
    // block that holds 1,048,500 bytes open a new block. A caption over 1 MiB gets a block of its
    // own size.
    if (listRefBlocks_.empty() || listRefBlocks_.back().size() + made.size() > listRefBlocks_.back().capacity()) {
      listRefBlocks_.emplace_back().reserve(std::max(kBlockBytes, made.size()));
    }
    std::string& block = listRefBlocks_.back();
    at = {static_cast<std::uint32_t>(listRefBlocks_.size() - 1), static_cast<std::uint32_t>(block.size()),
          static_cast<std::uint32_t>(made.size())};
    block += made;
  }
  return std::string_view(listRefBlocks_[at.block]).substr(at.offset, at.length);
}

std::string THtmlPersonLinks::PartnerRef(const TPartner& partner) const {
  std::string date;
  // The date is shown only when set, not sort-only and not withheld for a living couple.
  if (partner.Heirat != kNoDate && partner.HeiratZusatz != kSortOnly && !(living_ && living_->MarriageHidden(partner)))
    date = FormatQualifiedDate(partner.HeiratZusatz, partner.Heirat);
  const std::string sign = partner.Verheiratet ? HtmlMarriageSign(settings_) : HtmlPartnershipSign(settings_);
  std::string out;
  {
    TSpan span(out, "heirat");
    AppendHtmlText(out, TrimBlanksAndControls(sign + " " + date));
    out += ' ';
  }
  // A missing partner, or one with id 0, gets the fixed unknown-partner text and never a link.
  if (!partner.Partner || partner.Partner->Id == 0) {
    out += "<span class=\"personref\">";
    out += kUnknownPartner;
    out += "</span>";
    return out;
  }
  const bool linked = HasSheet(partner.Partner->Id);
  if (linked) {
    out += "<a href=\"";
    AppendTarget(out, partner.Partner->Id);
    out += "\">";
  }
  {
    TSpan span(out, "personref");
    AppendEntryText(out, *partner.Partner, linked, true);
  }
  if (linked) out += "</a>";
  return out;
}
