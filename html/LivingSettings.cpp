/*
 * Reads and writes the four living-person keys of the project file's HTML section. Missing keys,
 * and year counts outside the accepted ranges, fall back to the defaults.
 */
#include "html/LivingSettings.h"

#include "core/IniFile.h"

namespace {
constexpr const char* kSection = "HTML";
}

bool ValidLivingYears(int years) { return years >= kLivingMinYears && years <= kLivingMaxYears; }
// The generation margin may be 0, which makes a parent count by the living years alone. It shares
// the upper bound of the living years.
bool ValidGenerationYears(int years) { return years >= 0 && years <= kLivingMaxYears; }

TLivingOptions ReadLivingOptions(const std::string& projectFile) {
  const TIniFile ini(projectFile);
  TLivingOptions o;
  o.showLiving = ini.ReadBool(kSection, "LebendeZeigen", false);
  o.nameAsLiving = ini.ReadBool(kSection, "LebendeAnonym", false);
  o.years = ini.ReadInteger(kSection, "LebendJahre", kLivingYears);
  o.generationYears = ini.ReadInteger(kSection, "GenerationJahre", kLivingGenerationYears);
  // A year count out of reason would publish everybody.
  if (!ValidLivingYears(o.years)) o.years = kLivingYears;
  if (!ValidGenerationYears(o.generationYears)) o.generationYears = kLivingGenerationYears;
  return o;
}

void StoreLivingOptions(const TLivingOptions& options, const std::string& projectFile) {
  // Values are written as given, without the range checks; reading them back applies those checks.
  TIniFile ini(projectFile);
  ini.WriteBool(kSection, "LebendeZeigen", options.showLiving);
  ini.WriteBool(kSection, "LebendeAnonym", options.nameAsLiving);
  ini.WriteInteger(kSection, "LebendJahre", options.years);
  ini.WriteInteger(kSection, "GenerationJahre", options.generationYears);
  ini.UpdateFile();
}
