#include "cli/HtmlCommand.h"

#include <map>

#include "cli/HtmlTreeArts.h"
#include "cli/ToolSession.h"
#include "core/Configuration.h"
#include "core/Paths.h"
#include "core/TextCase.h"
#include "html/LivingSettings.h"
#include "html/StyleSheet.h"

namespace {

// The arts by their option value.
const std::map<std::string, int (*)(const THtmlCommandArgs&)>& Arts() {
  static const std::map<std::string, int (*)(const THtmlCommandArgs&)> arts = {
      {"karteiblaetter", &SheetArt}, {"vorfahrenlisten", &AncestorListArt}, {"ofb", &FamilyBookArt}};
  return arts;
}

// The style of a "Formatierung" choice as the windows list them; -1 for
// any other text, so a typing error is not silently the standard style.
int StyleOfName(const std::string& name) {
  for (const char* choice : {"Standard", "Altmodisch", "Ortsfamilienbuch", "Ahnenliste"})
    if (AnsiCompareText(name, choice) == 0) return HtmlStyleNumber(choice);
  return -1;
}

// A whole decimal number, nothing else.
bool ParseNumber(const std::string& text, int& value) {
  if (text.empty() || text.size() > 6) return false;
  value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  return true;
}

}  // namespace

int HtmlCommand(const std::vector<std::string>& args) {
  if (args.size() < 2) return 2;
  THtmlCommandArgs a;
  std::string art = "karteiblaetter";
  bool showLiving = false, nameAsLiving = false;
  int years = 0, generationYears = -1;  // not given
  for (std::size_t i = 2; i < args.size(); ++i) {
    const bool hasValue = i + 1 < args.size();
    if (args[i] == "--selected") a.selected = true;
    else if (args[i] == "--lebende-zeigen") showLiving = true;
    else if (args[i] == "--lebende-anonym") nameAsLiving = true;
    else if (args[i] == "--lebend-jahre" && hasValue) {
      if (!ParseNumber(args[++i], years) || !ValidLivingYears(years)) return 2;
    } else if (args[i] == "--generation-jahre" && hasValue) {
      if (!ParseNumber(args[++i], generationYears) || !ValidGenerationYears(generationYears)) return 2;
    } else if (args[i] == "--ersetzen") a.replace = true;
    else if (args[i] == "--art" && hasValue) art = args[++i];
    else if (args[i] == "--stil" && hasValue) {
      if ((a.style = StyleOfName(args[++i])) < 0) return 2;
    } else if (args[i] == "--endung" && hasValue) {
      a.extension = args[++i];
      if (a.extension != "html" && a.extension != "htm") return 2;
    } else if (args[i] == "--homepage" && hasValue) a.homePage = args[++i];
    else if (args[i] == "--zeichensatz" && hasValue) {
      if (!CharsetOfName(args[++i], a.charset)) return 2;
      a.charsetGiven = true;
    } else if (args[i] == "--ort" && hasValue) a.placeFilter = args[++i];
    else if (args[i] == "--fotos-kopieren" && hasValue) {
      const std::string v = args[++i];
      if (v != "ja" && v != "nein") return 2;
      a.copyPhotos = v == "ja" ? 1 : 0;
    }
    else return 2;
  }
  const auto it = Arts().find(art);
  if (it == Arts().end()) return 2;
  if (!a.placeFilter.empty() && art != "ofb") return 2;
  a.dir = IncludeTrailingSeparator(ExpandFileName(args[1]));
  TToolSession session(args[0]);
  // The project's choice as the windows left it; an option only adds to it.
  a.living = ReadLivingOptions(Config->ConfigFileName);
  a.living.showLiving = a.living.showLiving || showLiving;
  a.living.nameAsLiving = a.living.nameAsLiving || nameAsLiving;
  if (years > 0) a.living.years = years;
  if (generationYears >= 0) a.living.generationYears = generationYears;
  return it->second(a);
}
