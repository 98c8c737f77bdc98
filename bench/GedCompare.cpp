#include "bench/GedCompare.h"

#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "exchange/gedcom/GedcomReader.h"

namespace {

struct TPair {
  std::string path;
  std::string value;
};

std::string Upper(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
  return s;
}

// Blanks and line breaks folded to one space: writers break long texts at
// different places and some drop a trailing blank.
std::string Folded(std::string_view v) {
  std::string out;
  bool blank = false;
  for (char c : v) {
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
      blank = !out.empty();
      continue;
    }
    if (blank) out += ' ';
    blank = false;
    out += c;
  }
  return out;
}

bool IsPointer(const std::string& v) { return v.size() > 2 && v.front() == '@' && v.back() == '@'; }

void Collect(const TGedLine& line, const std::string& parent, std::vector<TPair>& out) {
  const std::string path = parent.empty() ? Upper(line.tag) : parent + "." + Upper(line.tag);
  std::string value = Folded(line.value);
  if (!value.empty() && !IsPointer(value)) out.push_back({path, std::move(value)});
  for (const TGedLine& child : line.children) Collect(child, path, out);
}

std::vector<TPair> Pairs(const std::string& file) {
  std::vector<TPair> out;
  TGedReader reader(file);
  TGedRecord record;
  while (reader.Next(record)) {
    if (record.Is("HEAD") || record.Is("TRLR")) continue;
    Collect(record, "", out);
  }
  return out;
}

}  // namespace

TGedComparison CompareGedcomFiles(const std::string& original, const std::string& exported,
                                  std::vector<std::string>* lost) {
  const std::vector<TPair> mine = Pairs(original);
  const std::vector<TPair> theirs = Pairs(exported);
  std::unordered_map<std::string, long> pairs;  // path + '\0' + value -> how often still unmatched
  std::unordered_set<std::string> values;
  std::string text;  // every value of the other file, one a line, for values kept inside a longer text
  for (const TPair& p : theirs) {
    ++pairs[p.path + '\0' + p.value];
    values.insert(p.value);
    text += p.value;
    text += '\n';
  }
  TGedComparison c;
  for (const TPair& p : mine) {
    ++c.values;
    auto it = pairs.find(p.path + '\0' + p.value);
    const bool placed = it != pairs.end() && it->second > 0;
    if (placed) {
      --it->second;
      ++c.inPlace;
    }
    const bool found = values.count(p.value) || text.find(p.value) != std::string::npos;
    if (found) ++c.anywhere;
    if (lost && !placed) lost->push_back((found ? "  " : "* ") + p.path + " " + p.value);
  }
  return c;
}
