#include "html/HtmlSheetOptions.h"

#include "html/HtmlCitations.h"
#include "html/HtmlSearchPage.h"
#include "html/OutputDirectory.h"
#include "html/PagedPage.h"

namespace {
const char* kFiles[kSheetPageCount] = {"vornamen",
                                       "nachnamen",
                                       "orte",
                                       "buergerorte",
                                       "quellen",
                                       "fotos",
                                       "berufe",
                                       "personenlisteNachGeburt",
                                       "personenlisteNachVorname",
                                       "personenlisteNachName",
                                       "personenlisteNachTod",
                                       "personenlisteNachBuergerort",
                                       "personenlisteNachQuelle",
                                       "personenlisteNachBeruf",
                                       "personenlisteNachOrt",
                                       kSheetPrefix};
}  // namespace

std::string SheetPageFile(THtmlSheetPage page, const std::string& extension) {
  if (page == hpSheets) return kSheetPrefix;
  return std::string(kFiles[page]) + "." + extension;
}

std::string StartPageFile(const std::string& extension) { return "index." + extension; }

bool IsSheetGeneratorFile(const std::string& name, const std::string& extension) {
  if (name == StartPageFile(extension) || IsSheetFile(name, extension) ||
      IsNumberedPage(name, kSheetPrefix, extension) ||
      IsNumberedPage(name, kSourcePagePrefix, extension) || IsSearchFile(name, extension))
    return true;
  // A further part of a source's page: "quelle12-2.html".
  if (const std::size_t dash = name.rfind('-'); dash != std::string::npos) {
    const std::string first = name.substr(0, dash) + "." + extension;
    if (IsNumberedPage(first, kSourcePagePrefix, extension) && IsPagePart(name, first)) return true;
  }
  for (int p = 0; p < hpSheets; ++p)
    if (IsPagePart(name, SheetPageFile(static_cast<THtmlSheetPage>(p), extension))) return true;
  return false;
}

std::vector<std::pair<std::string, std::string>> HtmlMenu(const std::array<bool, kSheetPageCount>& pages,
                                                           const std::string& extension, const std::string& bookText,
                                                           const std::string& bookFile) {
  std::vector<std::pair<std::string, std::string>> menu{{"Startseite", StartPageFile(extension)}};
  if (!bookFile.empty()) menu.emplace_back(bookText, bookFile);
  auto first = [&](const char* text, std::initializer_list<THtmlSheetPage> kinds) {
    for (THtmlSheetPage k : kinds)
      if (pages[k]) {
        menu.emplace_back(text, SheetPageFile(k, extension));
        return;
      }
  };
  first("Familiennamen", {hpLastNames, hpListLastName});
  first("Orte", {hpPlaces, hpListPlace});
  first("Daten", {hpListBirth, hpListDeath});
  first("Fotoalbum", {hpAlbum});
  return menu;
}
