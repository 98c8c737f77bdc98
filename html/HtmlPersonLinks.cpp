#include "html/HtmlPersonLinks.h"

#include "core/DateFormat.h"
#include "core/TextHelpers.h"
#include "db/Person.h"
#include "html/HtmlEscape.h"
#include "html/HtmlFrame.h"
#include "html/LivingPersons.h"

namespace {
constexpr int kSortOnly = 5;

std::string Link(const std::string& target, const std::string& markup) {
  return "<a href=\"" + UrlPath(target) + "\">" + markup + "</a>";
}
}  // namespace

THtmlPersonLinks::THtmlPersonLinks(const THtmlSettings& settings, bool compact, std::string prefix,
                                   std::string extension)
    : settings_(settings), compact_(compact), prefix_(std::move(prefix)), extension_(std::move(extension)) {}

void THtmlPersonLinks::AddSheet(int id) {
  if (id <= 0) return;
  if (static_cast<std::size_t>(id) >= sheets_.size()) sheets_.resize(static_cast<std::size_t>(id) + 1);
  sheets_[static_cast<std::size_t>(id)] = true;
}

std::string THtmlPersonLinks::Target(int id) const {
  if (id <= 0 || !HasSheet(id)) return {};
  return prefix_ + std::to_string(id) + "." + extension_;
}

std::string THtmlPersonLinks::EventText(int qualifier, const std::string& date, const std::string& place) {
  std::string s;
  if (qualifier != kSortOnly && date != kNoDate && !date.empty()) s = FormatQualifiedDate(qualifier, date);
  if (!place.empty()) s += " " + place;
  return Trim(s);
}

bool THtmlPersonLinks::Hidden(int id) const { return living_ && living_->Hidden(id); }

std::string THtmlPersonLinks::NameOnly(const TPerson& p, bool withSurname) const {
  if (living_->NameAsLiving()) return kLivingPersonName;
  std::string s = HtmlText(p.Vorname);
  if (withSurname && !p.Nachname.empty()) s += (s.empty() ? "" : " ") + HtmlText(p.Nachname);
  return s;
}

std::string THtmlPersonLinks::EntryText(const TPerson& p, bool linkForm, bool withSurname) const {
  if (Hidden(p.Id)) return NameOnly(p, withSurname);
  std::string s = HtmlText(p.Vorname);
  if (withSurname && !p.Nachname.empty()) s += (s.empty() ? "" : " ") + HtmlText(p.Nachname);
  const bool withId = settings_.Has("Datenbank-Id");
  if (compact_) {
    s += " (" + HtmlText(p.birthText()) + "-" + HtmlText(p.deathText()) + ")";
    if (!p.Ort.empty()) s += ", " + HtmlText(p.Ort);
    if (withId) s += " [" + std::to_string(p.Id) + "]";
    return s;
  }
  const auto* d = dynamic_cast<const TPersonDetail*>(&p);
  const std::string none;
  for (const TLifeEventDef& e : LifeEvents()) {
    const std::string text = EventText(p.*e.qualifier, p.*e.date, d ? d->*e.place : none);
    if (!text.empty())
      s += ", " + HtmlEventSign(settings_, e.event) + " " + HtmlSpan(HtmlEventClass(e.event), HtmlText(text));
  }
  if (withId) s += ", " + HtmlSpan("id", "[" + std::to_string(p.Id) + "]");
  if (!linkForm && d) {
    if (settings_.Has("Kartei-Nr.") && !d->KarteiNr.empty()) s += ", Nr." + HtmlSpan("karteinr", HtmlText(d->KarteiNr));
    if (settings_.Has("Beruf & Ausbildung")) {
      if (!d->Ausbildung.empty()) s += ", " + HtmlSpan("ausbildung", HtmlText(d->Ausbildung));
      if (!d->Beruf.empty()) s += ", " + HtmlSpan("beruf", HtmlText(d->Beruf));
    }
  }
  return s;
}

std::string THtmlPersonLinks::PersonRef(const TPerson& p, bool withSurname) const {
  const std::string target = Target(p.Id);
  if (target.empty()) return HtmlSpan("personref", EntryText(p, false, withSurname));
  return Link(target, HtmlSpan("personref", EntryText(p, true, withSurname)));
}

std::string THtmlPersonLinks::PersonListRef(const TPerson& p) const {
  const std::string text =
      HtmlSpan("personref", Hidden(p.Id) ? NameOnly(p, true)
                                         : HtmlText(settings_.Has("Datenbank-Id") ? p.listText() : p.nameDatesPlace()));
  const std::string target = Target(p.Id);
  return target.empty() ? text : Link(target, text);
}

std::string THtmlPersonLinks::PartnerRef(const TPartner& partner) const {
  std::string date;
  if (partner.Heirat != kNoDate && partner.HeiratZusatz != kSortOnly && !(living_ && living_->MarriageHidden(partner)))
    date = FormatQualifiedDate(partner.HeiratZusatz, partner.Heirat);
  const std::string sign = partner.Verheiratet ? HtmlMarriageSign(settings_) : HtmlPartnershipSign(settings_);
  const std::string prefix = HtmlSpan("heirat", HtmlText(Trim(sign + " " + date)) + " ");
  if (!partner.Partner || partner.Partner->Id == 0) return prefix + HtmlSpan("personref", kUnknownPartner);
  const std::string target = Target(partner.Partner->Id);
  if (target.empty()) return prefix + HtmlSpan("personref", EntryText(*partner.Partner, false, true));
  return prefix + Link(target, HtmlSpan("personref", EntryText(*partner.Partner, true, true)));
}
