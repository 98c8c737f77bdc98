#include "cli/UsageText.h"

#include <algorithm>
#include <cctype>
#include <sstream>

namespace {

std::string Trimmed(const std::string& line) {
  const auto first = line.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return line.substr(first, line.find_last_not_of(' ') - first + 1);
}

}  // namespace

TUsageParts SplitUsage(const std::string& usage) {
  TUsageParts parts;
  std::istringstream in(usage);
  std::string line;
  bool inSynopsis = false;
  while (std::getline(in, line)) {
    const std::string text = Trimmed(line);
    if (text.empty()) continue;
    if (text.rfind("ovtool ", 0) == 0 || text == "ovtool") {
      parts.synopses.push_back({text});
      inSynopsis = true;
    } else if (inSynopsis && (text.front() == '[' || text.front() == '(')) {
      parts.synopses.back().push_back(text);
    } else {
      parts.description.push_back(text);
      inSynopsis = false;
    }
  }
  return parts;
}

std::string NormalizedSynopsis(const std::vector<std::string>& lines) {
  std::string joined;
  for (const std::string& line : lines) joined += line + ' ';
  std::string out;
  for (char c : joined) {
    if (c == ' ' || c == '\t') {
      if (!out.empty() && out.back() != ' ' && out.back() != '|') out += ' ';
    } else if (c == '|') {
      if (!out.empty() && out.back() == ' ') out.pop_back();
      out += '|';
    } else {
      out += c;
    }
  }
  if (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

std::vector<std::string> UsageOptions(const std::string& usage) {
  std::vector<std::string> options;
  for (std::size_t i = usage.find("--"); i != std::string::npos; i = usage.find("--", i + 2)) {
    if (i > 0 && usage[i - 1] != ' ' && usage[i - 1] != '[' && usage[i - 1] != '(' && usage[i - 1] != '|' &&
        usage[i - 1] != '/')
      continue;
    std::size_t end = i + 2;
    while (end < usage.size() && (std::islower(static_cast<unsigned char>(usage[end])) ||
                                  std::isdigit(static_cast<unsigned char>(usage[end])) || usage[end] == '-'))
      ++end;
    // "--KRITERIUM" stands for an option; a name must go on in lower case.
    if (end == i + 2 || (end < usage.size() && std::isupper(static_cast<unsigned char>(usage[end])))) continue;
    std::string option = usage.substr(i, end - i);
    while (option.back() == '-') option.pop_back();
    if (std::find(options.begin(), options.end(), option) == options.end()) options.push_back(option);
  }
  return options;
}
