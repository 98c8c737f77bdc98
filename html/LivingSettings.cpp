#include "html/LivingSettings.h"

#include "core/IniFile.h"

namespace {
constexpr const char* kSection = "HTML";
}

TLivingOptions ReadLivingOptions(const std::string& projectFile) {
  const TIniFile ini(projectFile);
  TLivingOptions o;
  o.showLiving = ini.ReadBool(kSection, "LebendeZeigen", false);
  o.nameAsLiving = ini.ReadBool(kSection, "LebendeAnonym", false);
  return o;
}

void StoreLivingOptions(const TLivingOptions& options, const std::string& projectFile) {
  TIniFile ini(projectFile);
  ini.WriteBool(kSection, "LebendeZeigen", options.showLiving);
  ini.WriteBool(kSection, "LebendeAnonym", options.nameAsLiving);
  ini.UpdateFile();
}
