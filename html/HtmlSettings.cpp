/*
 * Turns the open project's configuration into the THtmlSettings one HTML run uses: chosen
 * attributes, numbered options with their defaults, display flags, title, footer and the character
 * set read from the project file. The character set can also be stored back there. The sign
 * functions then give the markup written before dates, choosing between a span with the symbol as
 * an entity and plain characters by specialFont and juedischeZeichen.
 */
#include "html/HtmlSettings.h"

#include <algorithm>
#include <cstdlib>
#include <unordered_map>

#include "core/ConfigRecords.h"
#include "core/Configuration.h"
#include "core/IniFile.h"
#include "html/HtmlEscape.h"

bool THtmlSettings::Has(std::string_view attributeName) const {
  // Asked for every field of every sheet: the names are looked up once (the
  // first number of a name counts), and asked without a string of their own.
  static const std::vector<std::string> names = [] {
    std::vector<std::string> v;
    for (int n = 0; n < kNamedAttributes; ++n) v.push_back(AttributeName(n));
    return v;
  }();
  static const std::unordered_map<std::string_view, int> numbers = [] {
    std::unordered_map<std::string_view, int> m;
    // emplace leaves an existing key alone, so when two numbers share a name, the lower one is the
    // one asked for.
    for (int n = 0; n < kNamedAttributes; ++n) m.emplace(names[static_cast<std::size_t>(n)], n);
    return m;
  }();
  const auto it = numbers.find(attributeName);
  return it != numbers.end() && attributes.test(static_cast<std::size_t>(it->second));
}

std::vector<std::string> HtmlAttributeNumbers(const TDruckListOptions& druckOfb) {
  if (AttributesChosen(druckOfb, "DruckOFB")) return druckOfb.Attribut;
  // Unchosen, the sheets name a person's partners besides parents and
  // children; the printed family book keeps the section's own default.
  std::vector<std::string> list = DefaultAttributes("DruckOFB");
  const auto mother = std::find(list.begin(), list.end(), std::to_string(attrMutter));
  // Without "Mutter" in the default list, attrEhen goes to its end.
  list.insert(mother == list.end() ? list.end() : mother + 1, std::to_string(attrEhen));
  return list;
}

THtmlSettings ReadHtmlSettings(const TConfiguration& config) {
  THtmlSettings s;
  TAttributeList list;
  for (const std::string& n : HtmlAttributeNumbers(config.DruckOFB)) {
    char* end = nullptr;
    // Entries that do not begin with digits are skipped, since end stays at the start; "12x" still
    // counts as 12.
    const long v = std::strtol(n.c_str(), &end, 10);
    if (end != n.c_str()) list.push_back(static_cast<int>(v));
  }
  s.attributes = AttributeSetOf(list);
  s.fotosZeigen = config.GetOptionBool(14, true);
  s.fotosKopieren = config.GetOptionBool(15, kFotosKopierenDefault);
  s.fotoHoehe = config.GetOptionInt(16, 150);
  s.alleMedia = config.GetOptionBool(17, true);
  s.fotoBreite = config.GetOptionInt(24, 150);
  s.fotoSpalten = config.GetOptionInt(25, 4);
  // Values below 1 are raised to 1, so a layout by columns always has at least one.
  if (s.fotoSpalten < 1) s.fotoSpalten = 1;
  s.zweispaltig = config.GetOptionBool(26, true);
  s.quellenEbene = config.GetOption(27, ":");
  // A stored empty value falls back to the default as well, so the separators are never blank.
  if (s.quellenEbene.empty()) s.quellenEbene = ":";
  s.quellenTrenner = config.GetOption(28, ";");
  if (s.quellenTrenner.empty()) s.quellenTrenner = ";";
  s.specialFont = config.SpecialFont;
  s.juedischeZeichen = config.JuedischeZeichen;
  s.titel = config.Titel;
  // The author of the pages is the user of [Benutzer]; the place is the
  // last non-empty line of the address.
  s.footer.author = config.Name;
  // Only the last non-empty line is kept, e.g. a city below the street; if every line is empty,
  // place keeps its default.
  for (const std::string& line : config.Adresse)
    if (!line.empty()) s.footer.place = line;
  s.footer.date = FooterDate();
  s.charset = ReadHtmlCharset(config.ConfigFileName);
  return s;
}

THtmlCharset ReadHtmlCharset(const std::string& projectFile) {
  THtmlCharset charset = THtmlCharset::Utf8;
  // Without a project file the pages use UTF-8.
  if (projectFile.empty()) return charset;
  const TIniFile ini(projectFile);
  CharsetOfName(ini.ReadString("HTML", "Zeichensatz", "utf-8"), charset);
  return charset;
}

void StoreHtmlCharset(THtmlCharset charset, const std::string& projectFile) {
  TIniFile ini(projectFile);
  ini.WriteString("HTML", "Zeichensatz", CharsetName(charset));
  // WriteString alone does not reach the file; UpdateFile writes it.
  ini.UpdateFile();
}

namespace {
std::string ArialSpan(const char* entity) {
  return std::string("<span class=\"genealogiezeichen\" style=\"font-family:Arial,sans-serif;\">") + entity + "</span>";
}
}  // namespace

std::string HtmlBirthSign(const THtmlSettings&) { return "*"; }
std::string HtmlBaptismSign(const THtmlSettings&) { return "~"; }
std::string HtmlDeathSign(const THtmlSettings& s) {
  // The symbol font puts an entity inside an Arial span; without it plain characters are used, and
  // juedischeZeichen picks the other sign in either case.
  if (s.specialFont) return ArialSpan(s.juedischeZeichen ? "&#x25B2;" : "&#x2020;");
  return s.juedischeZeichen ? "^" : "+";
}
std::string HtmlBurialSign(const THtmlSettings& s) {
  // The funeral urn of Unicode stands in for the symbol font's urn.
  return s.specialFont ? ArialSpan("&#x26B1;") : "=";
}
std::string HtmlEventSign(const THtmlSettings& s, TLifeEvent event) {
  switch (event) {
    case TLifeEvent::Geburt: return HtmlBirthSign(s);
    case TLifeEvent::Taufe: return HtmlBaptismSign(s);
    case TLifeEvent::Tod: return HtmlDeathSign(s);
    case TLifeEvent::Bestattung: return HtmlBurialSign(s);
  }
  // Reached only for a value outside the four events, which gets no sign.
  return {};
}
const char* HtmlEventClass(TLifeEvent event) {
  static const char* const kClasses[] = {"geburt", "taufe", "tod", "bestattung"};
  // Indexed by the event's numeric value, so this order must follow the enum; a value past the
  // fourth reads beyond the array.
  return kClasses[static_cast<int>(event)];
}
std::string HtmlMarriageSign(const THtmlSettings&) { return "oo"; }
std::string HtmlPartnershipSign(const THtmlSettings&) { return "o-o"; }
std::string HtmlDivorceSign(const THtmlSettings&) { return "o|o"; }
