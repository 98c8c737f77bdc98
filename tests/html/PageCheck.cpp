#include "tests/html/PageCheck.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <regex>
#include <set>

#include "core/CodePage.h"
#include "core/TextFile.h"

namespace fs = std::filesystem;

namespace {

std::string PercentDecode(const std::string& s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '%' && i + 2 < s.size()) {
      out += static_cast<char>(std::stoi(s.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else {
      out += s[i];
    }
  }
  return out;
}

std::set<std::string> Ids(const std::string& text) {
  std::set<std::string> ids;
  static const std::regex id(R"re(\sid="([^"]*)")re");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), id); it != std::sregex_iterator(); ++it)
    ids.insert((*it)[1]);
  return ids;
}

}  // namespace

std::vector<std::string> PageNames(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir))
    if (e.path().extension() == ".html") names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

std::string PageText(const std::string& dir, const std::string& name) {
  std::string text = cp1252::ToUtf8(ReadFileBytes((fs::path(dir) / name).string()));
  std::erase(text, '\r');
  return text;
}

std::vector<std::string> BrokenLinks(const std::string& dir) {
  std::vector<std::string> faults;
  std::map<std::string, std::set<std::string>> ids;
  for (const std::string& name : PageNames(dir)) ids[name] = Ids(PageText(dir, name));
  static const std::regex link(R"re(\s(href|src)="([^"]*)")re");
  for (const std::string& name : PageNames(dir)) {
    const std::string text = PageText(dir, name);
    for (auto it = std::sregex_iterator(text.begin(), text.end(), link); it != std::sregex_iterator(); ++it) {
      const std::string target = (*it)[2];
      if (target.rfind("javascript:", 0) == 0 || target.rfind("http", 0) == 0 || target.rfind("mailto:", 0) == 0)
        continue;
      const std::size_t hash = target.find('#');
      const std::string file = PercentDecode(target.substr(0, hash));
      const std::string page = file.empty() ? name : file;
      if (!file.empty() && !fs::exists(fs::path(dir) / file)) {
        faults.push_back(name + ": " + target + " (keine Datei)");
        continue;
      }
      if (hash != std::string::npos) {
        const std::string fragment = target.substr(hash + 1);
        auto found = ids.find(page);
        if (found == ids.end() || !found->second.count(fragment))
          faults.push_back(name + ": " + target + " (kein Anker)");
      }
    }
  }
  return faults;
}

std::vector<std::string> MarkupFaults(const std::string& dir) {
  static const std::set<std::string> voids = {"meta", "link", "br", "hr", "img", "input", "col", "wbr"};
  static const std::regex tag(R"re(<(/?)([a-zA-Z][a-zA-Z0-9]*)([^>]*)>)re");
  std::vector<std::string> faults;
  for (const std::string& name : PageNames(dir)) {
    const std::string text = PageText(dir, name);
    if (text.rfind("<!DOCTYPE html>", 0) != 0) faults.push_back(name + ": kein <!DOCTYPE html>");
    std::vector<std::string> open;
    std::multiset<std::string> seen;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), tag); it != std::sregex_iterator(); ++it) {
      std::string element = (*it)[2];
      std::transform(element.begin(), element.end(), element.begin(), ::tolower);
      if (voids.count(element)) continue;
      if ((*it)[1] == "/") {
        if (open.empty() || open.back() != element) {
          faults.push_back(name + ": </" + element + "> schließt " + (open.empty() ? "nichts" : "<" + open.back() + ">"));
          return faults;
        }
        open.pop_back();
      } else {
        if ((element == "tr" && (open.empty() || open.back() != "table")) ||
            (element == "td" && (open.empty() || open.back() != "tr")) ||
            (element == "li" && (open.empty() || (open.back() != "ol" && open.back() != "ul"))))
          faults.push_back(name + ": <" + element + "> in <" + (open.empty() ? "" : open.back()) + ">");
        open.push_back(element);
      }
    }
    if (!open.empty()) faults.push_back(name + ": <" + open.back() + "> nicht geschlossen");
    std::map<std::string, int> count;
    for (const std::string& id : Ids(text)) ++count[id];
    static const std::regex id(R"re(\sid="([^"]*)")re");
    std::map<std::string, int> all;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), id); it != std::sregex_iterator(); ++it)
      if (++all[(*it)[1]] == 2) faults.push_back(name + ": id \"" + std::string((*it)[1]) + "\" doppelt");
  }
  return faults;
}
