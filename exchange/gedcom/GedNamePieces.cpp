#include "exchange/gedcom/GedNamePieces.h"

#include "core/TextHelpers.h"

namespace {

std::string Part(const std::vector<TGedFactPart>& parts, const char* tag) {
  for (const TGedFactPart& p : parts)
    if (p.tag == tag) return TrimBlanksAndTabs(p.value);
  return {};
}

// Blanks at the ends cut, runs of blanks made one.
std::string Tidy(const std::string& text) {
  std::string out;
  for (char c : text)
    if (c != ' ' || (!out.empty() && out.back() != ' ')) out += c;
  return TrimBlanksAndTabs(out);
}

bool IsWordEdge(const std::string& text, std::size_t at) {
  return at == 0 || at >= text.size() || text[at] == ' ' || text[at - 1] == ' ';
}

}  // namespace

std::string GedFirstNameOf(const std::string& value) {
  const std::size_t slash = value.find('/');
  if (slash == std::string::npos) return TrimBlanksAndTabs(value);
  const std::string before = TrimBlanksAndTabs(value.substr(0, slash));
  const std::size_t second = value.find('/', slash + 1);
  const std::string after =
      TrimBlanksAndTabs(second == std::string::npos ? value.substr(slash + 1) : value.substr(second + 1));
  if (before.empty()) return after;
  return after.empty() ? before : before + " " + after;
}

std::string GedSurnameOf(const std::string& value) {
  const std::size_t slash = value.find('/');
  if (slash == std::string::npos) return {};
  const std::size_t second = value.find('/', slash + 1);
  if (second == std::string::npos) return {};
  return TrimBlanksAndTabs(value.substr(slash + 1, second - slash - 1));
}

std::string GedGivenName(const std::string& firstName, const std::vector<TGedFactPart>& parts) {
  const std::string given = Part(parts, "GIVN");
  if (!given.empty()) return given;
  std::string name = firstName;
  const std::string prefix = Part(parts, "NPFX"), suffix = Part(parts, "NSFX"), nick = Part(parts, "NICK");
  if (!prefix.empty() && name.rfind(prefix, 0) == 0 && IsWordEdge(name, prefix.size())) name.erase(0, prefix.size());
  if (!suffix.empty() && name.size() >= suffix.size() &&
      name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0 &&
      IsWordEdge(name, name.size() - suffix.size()))
    name.erase(name.size() - suffix.size());
  if (!nick.empty()) {
    for (const std::string& form : {"\"" + nick + "\"", "(" + nick + ")", "'" + nick + "'", nick}) {
      const std::size_t at = name.find(form);
      if (at == std::string::npos || !IsWordEdge(name, at) || !IsWordEdge(name, at + form.size())) continue;
      // The nickname alone is the whole name: then it is the given name.
      if (Tidy(name.substr(0, at) + name.substr(at + form.size())).empty()) break;
      name.erase(at, form.size());
      break;
    }
  }
  // Blanks are tidied only where a piece was taken out.
  const std::string tidy = name == firstName ? name : Tidy(name);
  return tidy.empty() ? firstName : tidy;
}
