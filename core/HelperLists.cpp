#include "core/HelperLists.h"

#include <algorithm>
#include <cstdio>
#include <unordered_set>
#include <limits>
#include <string_view>

#include "core/Errors.h"
#include "core/Paths.h"
#include "core/TextCase.h"
#include "core/TextFile.h"
#include "core/TextHelpers.h"

const std::array<const char*, 8> kHelperListFiles = {"ort.lst",      "quelle.lst", "name.lst", "vorname.lst",
                                                     "religion.lst", "beruf.lst",  "land.lst", "selpers.lst"};

void EnsureListFiles(const std::string& dbPath) {
  for (const char* name : kHelperListFiles) {
    const std::string path = FindFileNoCase(dbPath, name);
    if (FileExists(path)) continue;
    if (std::FILE* f = std::fopen(path.c_str(), "wb")) std::fclose(f);
  }
}

std::vector<std::string> LoadListFile(const std::string& path) {
  try {
    return ReadTextLines(path);
  } catch (const EInOutError&) {
    return {};
  }
}

bool AddToListFile(const std::string& path, const std::vector<std::string>& values) {
  std::vector<std::string> lines = LoadListFile(path);
  std::unordered_set<std::string> present(lines.begin(), lines.end());
  const auto inOrder = [](const std::string& a, const std::string& b) { return AnsiCompareText(a, b) < 0; };
  const bool sorted = std::is_sorted(lines.begin(), lines.end(), inOrder);
  const std::size_t before = lines.size();
  for (const std::string& value : values) {
    std::string v = TrimBlanksAndControls(value);
    if (!v.empty() && present.insert(v).second) lines.push_back(std::move(v));
  }
  if (lines.size() == before) return false;
  // Values that come sorted after a sorted list (a first filling) need no sort.
  if (sorted && !std::is_sorted(lines.begin(), lines.end(), inOrder))
    std::stable_sort(lines.begin(), lines.end(), inOrder);
  WriteTextLines(path, lines);
  return true;
}

std::vector<int> ReadSelectionIds(const std::string& path) { return SelectionIdsOf(LoadListFile(path)); }

std::vector<int> SelectionIdsOf(const std::vector<std::string>& lines) {
  std::vector<int> ids;
  for (const std::string& line : lines) {
    // Blanks, tabs and other control characters around the number go.
    std::size_t b = 0, e = line.size();
    while (b < e && static_cast<unsigned char>(line[b]) <= ' ') ++b;
    while (e > b && static_cast<unsigned char>(line[e - 1]) <= ' ') --e;
    std::string_view t(line.data() + b, e - b);
    if (!t.empty() && t.front() == '+') t.remove_prefix(1);
    if (t.empty() || t.find_first_not_of("0123456789") != std::string_view::npos) continue;
    while (t.size() > 1 && t.front() == '0') t.remove_prefix(1);
    // Every id the tables can hold: a selection of a large database keeps its persons.
    if (t.size() > 10) continue;
    const long long id = std::stoll(std::string(t));
    if (id >= 1 && id <= std::numeric_limits<int>::max()) ids.push_back(static_cast<int>(id));
  }
  return ids;
}
