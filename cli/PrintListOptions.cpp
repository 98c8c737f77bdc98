/*
 * Holds a table of which searching list takes which named option and whether a value follows, and
 * applies an option to a printer by testing its class with dynamic_cast: register, frequency list,
 * calendar, family book. Values are checked here; a German message comes back when one does not
 * fit, an empty text on success. The calendar's event and jubilee options write to the running
 * configuration's photo-album print settings rather than to the printer.
 */
#include "cli/PrintListOptions.h"

#include <array>
#include <cstring>
#include <optional>

#include "core/Configuration.h"
#include "print/CalendarPrinter.h"
#include "print/FrequencyListPrinter.h"
#include "print/OfbPrinter.h"
#include "print/RegisterPrinter.h"

namespace {

// Each entry pairs a list name as PrintCommand uses it with an option; lookups compare both, so
// one option such as --vergleichen can belong to several lists.
constexpr std::array kOptions = {
    TListOption{"geburtsregister", "--suchtext", true},
    TListOption{"geburtsregister", "--vergleichen", true},
    TListOption{"sterberegister", "--suchtext", true},
    TListOption{"sterberegister", "--vergleichen", true},
    TListOption{"heiratsregister", "--suchtext", true},
    TListOption{"heiratsregister", "--vergleichen", true},
    TListOption{"ortsliste", "--ohne-buergerort", false},
    TListOption{"ortsliste", "--ohne-wohnort", false},
    TListOption{"ortsliste", "--andere-orte", false},
    TListOption{"ortsliste", "--haeufigkeit", false},
    TListOption{"namensliste", "--ohne-nachname", false},
    TListOption{"namensliste", "--ohne-heiratsname", false},
    TListOption{"namensliste", "--vorname", false},
    TListOption{"namensliste", "--haeufigkeit", false},
    TListOption{"kalender", "--jahr", true},
    TListOption{"kalender", "--von-jahr", true},
    TListOption{"kalender", "--bis-jahr", true},
    TListOption{"kalender", "--ereignis", true},
    TListOption{"kalender", "--jubilaeen", true},
    TListOption{"ofb", "--name", true},
    TListOption{"ofb", "--ort", true},
    TListOption{"ofb", "--buergerort", true},
    TListOption{"ofb", "--vergleichen", true},
    TListOption{"ofb", "--geburt-nach", true},
    TListOption{"ofb", "--geburt-vor", true},
    TListOption{"ofb", "--sortierung", true},
    TListOption{"ofb", "--zuerst", true},
};

std::optional<TMatchMode> ModeOf(const std::string& v) {
  if (v == "ganz") return mmEqual;
  if (v == "anfang") return mmBegins;
  if (v == "teil") return mmContains;
  return std::nullopt;
}

std::optional<int> YearOf(const std::string& v) {
  // Up to four digits, so 0 to 9999; no further range check, e.g. "0" passes as year 0.
  if (v.empty() || v.size() > 4 || v.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
  return std::stoi(v);
}

// "JJJJ-MM-TT" as the family book's bounds take it.
bool IsDayKey(const std::string& v) {
  // Only the shape is checked: digits at the eight places and dashes at 4 and 7, so month 13 or
  // day 00 pass.
  if (v.size() != 10 || v[4] != '-' || v[7] != '-') return false;
  for (int i : {0, 1, 2, 3, 5, 6, 8, 9})
    if (v[i] < '0' || v[i] > '9') return false;
  return true;
}

std::string Bad(const std::string& option, const std::string& value) {
  return "Ungültiger Wert \"" + value + "\" für " + option + ".";
}

}  // namespace

const TListOption* FindListOption(const std::string& list, const std::string& option) {
  for (const TListOption& o : kOptions)
    if (list == o.list && option == o.option) return &o;
  return nullptr;
}

std::vector<const TListOption*> ListOptionsOf(const std::string& list) {
  std::vector<const TListOption*> out;
  for (const TListOption& o : kOptions)
    if (list == o.list) out.push_back(&o);
  return out;
}

std::string ApplyListOption(TListPrinter& printer, const std::string& option, const std::string& value) {
  // The first cast that matches decides; a printer of none of these classes gets the Bad message.
  if (auto* r = dynamic_cast<TRegisterPrinter*>(&printer)) {
    // For a register any option other than --suchtext is taken as --vergleichen, whose value must
    // be ganz, anfang or teil.
    if (option == "--suchtext") r->SetSearchText(value);
    else if (auto mode = ModeOf(value)) r->SetMatchMode(*mode);
    else return Bad(option, value);
    return "";
  }
  if (auto* f = dynamic_cast<TFrequencyListPrinter*>(&printer)) {
    // The fields are read, one changed and written back whole, so options accumulate:
    // --ohne-wohnort then --vorname leaves slot 1 false and slot 2 true over the current slot 0.
    std::array<bool, 3> fields = f->Fields();
    if (option == "--haeufigkeit") f->SetSortByFrequency(true);
    else if (option == "--ohne-buergerort" || option == "--ohne-nachname") fields[0] = false;
    else if (option == "--ohne-wohnort" || option == "--ohne-heiratsname") fields[1] = false;
    else fields[2] = true;
    f->SetFields(fields[0], fields[1], fields[2]);
    return "";
  }
  if (auto* c = dynamic_cast<TCalendarPrinter*>(&printer)) {
    if (option == "--ereignis") {
      if (value != "geburt" && value != "tod") return Bad(option, value);
      Config->DruckFotoalbum.SetDeathDays(value == "tod");
    } else if (option == "--jubilaeen") {
      const int j = value == "alle" ? jubAlle : value == "5er" ? jub5er : value == "50er" ? jub50er : -1;
      if (j < 0) return Bad(option, value);
      Config->DruckFotoalbum.SetJubilees(j);
    } else {
      const auto year = YearOf(value);
      if (!year) return Bad(option, value);
      // Each year option changes one of the three years and passes the printer's current other
      // two, so --von-jahr and --bis-jahr set both bounds in turn.
      if (option == "--jahr") c->SetYears(*year, c->FromYear(), c->ToYear());
      else if (option == "--von-jahr") c->SetYears(c->CalendarYear(), *year, c->ToYear());
      else c->SetYears(c->CalendarYear(), c->FromYear(), *year);
    }
    return "";
  }
  if (auto* o = dynamic_cast<TOfbPrinter*>(&printer)) {
    TOfbCriteria& c = o->criteria;
    if (option == "--name") c.name = value;
    else if (option == "--ort") c.place = value;
    else if (option == "--buergerort") c.citizenship = value;
    else if (option == "--vergleichen") {
      const auto mode = ModeOf(value);
      if (!mode) return Bad(option, value);
      // One compare mode is set for name, place and citizenship together.
      c.nameMode = c.placeMode = c.citizenshipMode = *mode;
    } else if (option == "--geburt-nach" || option == "--geburt-vor") {
      if (!IsDayKey(value)) return Bad(option, value);
      (option == "--geburt-nach" ? c.bornAfter : c.bornBefore) = value;
    } else if (option == "--sortierung") {
      if (value != "datum" && value != "name") return Bad(option, value);
      c.byName = value == "name";
    } else {
      // The last branch is --zuerst: nachname sets surname first, vorname clears it.
      if (value != "vorname" && value != "nachname") return Bad(option, value);
      o->surnameFirst = value == "nachname";
    }
    return "";
  }
  // Reached for a printer that is none of the four kinds above.
  return Bad(option, value);
}
