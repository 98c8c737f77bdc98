#include "cli/SourcesCommand.h"

#include <cstdio>
#include <iostream>
#include <map>

#include "cli/ToolSession.h"
#include "core/Configuration.h"
#include "db/AhnenDB.h"
#include "db/SourceRegister.h"

namespace {

// A JSON string: quotes, backslashes and control characters escaped; the
// UTF-8 of the tables passes as it is.
std::string JsonString(const std::string& text) {
  std::string out = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char code[8];
      std::snprintf(code, sizeof code, "\\u%04x", static_cast<unsigned>(c));
      out += code;
    } else {
      out += c;
    }
  }
  return out + '"';
}

std::string CitationCountText(int count) { return std::to_string(count) + (count == 1 ? " Zitat" : " Zitate"); }

void PrintLines(const std::vector<TSourceRecord>& sources, const std::map<int, int>& counts) {
  if (sources.empty()) {
    std::cout << "Das Quellenverzeichnis ist leer.\n";
    return;
  }
  for (const TSourceRecord& s : sources) {
    const auto count = counts.find(s.id);
    std::cout << s.title << (s.author.empty() ? "" : " — " + s.author) << " — "
              << CitationCountText(count == counts.end() ? 0 : count->second) << '\n';
  }
}

void PrintJson(const std::vector<TSourceRecord>& sources, const std::map<int, int>& counts) {
  std::cout << '[';
  for (std::size_t i = 0; i < sources.size(); ++i) {
    const TSourceRecord& s = sources[i];
    const auto count = counts.find(s.id);
    std::cout << (i ? ",\n " : "\n ") << "{\"id\": " << s.id << ", \"title\": " << JsonString(s.title)
              << ", \"fullTitle\": " << JsonString(s.fullTitle) << ", \"author\": " << JsonString(s.author)
              << ", \"publication\": " << JsonString(s.publication)
              << ", \"repository\": " << JsonString(s.repository)
              << ", \"callNumber\": " << JsonString(s.callNumber)
              << ", \"citations\": " << (count == counts.end() ? 0 : count->second) << '}';
  }
  std::cout << (sources.empty() ? "]\n" : "\n]\n");
}

}  // namespace

int SourcesCommand(const std::vector<std::string>& args) {
  if (args.empty() || args.size() > 2) return 2;
  const bool json = args.size() == 2;
  if (json && args[1] != "--json") return 2;
  TToolSession session(args[0]);
  const std::vector<TSourceRecord> sources = AllSources(*AhnenDB);
  const std::map<int, int> counts = CitationCounts(*AhnenDB);
  if (json) PrintJson(sources, counts);
  else PrintLines(sources, counts);
  return 0;
}
