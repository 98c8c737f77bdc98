#include "db/PersonSelection.h"

#include <bit>
#include <cstdint>

#include "core/Configuration.h"
#include "core/HelperLists.h"
#include "core/Paths.h"
#include "core/TextFile.h"

namespace {

constexpr std::size_t kWordBits = 64;

struct TSelectionSet {
  // Ids 0 to 500000 from the start; larger ids add words.
  std::vector<std::uint64_t> words = std::vector<std::uint64_t>(MaxSelectablePersonId / kWordBits + 1);
  int count = 0;
  bool changed = false;
};

TSelectionSet& Set() {
  static TSelectionSet set;
  return set;
}

const char* const kSelectionFile = "selpers.lst";

}  // namespace

bool IsSelected(int id) {
  if (id < 0) return false;
  const std::size_t word = static_cast<std::size_t>(id) / kWordBits;
  const auto& words = Set().words;
  return word < words.size() && (words[word] >> (static_cast<std::size_t>(id) % kWordBits) & 1u) != 0;
}

void SelectPerson(int id) {
  if (id < 0) return;
  TSelectionSet& s = Set();
  s.changed = true;
  const std::size_t word = static_cast<std::size_t>(id) / kWordBits;
  if (word >= s.words.size()) s.words.resize(word + 1);
  const std::uint64_t bit = std::uint64_t{1} << (static_cast<std::size_t>(id) % kWordBits);
  if ((s.words[word] & bit) == 0) {
    s.words[word] |= bit;
    ++s.count;
  }
}

void DeselectPerson(int id) {
  if (id < 0) return;
  TSelectionSet& s = Set();
  s.changed = true;
  const std::size_t word = static_cast<std::size_t>(id) / kWordBits;
  if (word >= s.words.size()) return;
  const std::uint64_t bit = std::uint64_t{1} << (static_cast<std::size_t>(id) % kWordBits);
  if ((s.words[word] & bit) != 0) {
    s.words[word] &= ~bit;
    --s.count;
  }
}

void ClearSelection() {
  TSelectionSet& s = Set();
  // Back to the fixed size: a large id of one database says nothing of the next.
  s.words.assign(MaxSelectablePersonId / kWordBits + 1, 0);
  s.count = 0;
  s.changed = true;
}

int SelectionCount() { return Set().count; }

std::vector<int> SelectedIds() {
  std::vector<int> ids;
  ids.reserve(static_cast<std::size_t>(Set().count));
  const auto& words = Set().words;
  for (std::size_t w = 0; w < words.size(); ++w) {
    for (std::uint64_t bits = words[w]; bits != 0; bits &= bits - 1)
      ids.push_back(static_cast<int>(w * kWordBits + static_cast<std::size_t>(std::countr_zero(bits))));
  }
  return ids;
}

bool SelectionChanged() { return Set().changed; }
void SetSelectionChanged(bool changed) { Set().changed = changed; }

void WriteSelectionFile(const std::string& path) {
  std::string bytes;
  for (int id : SelectedIds()) {
    bytes += std::to_string(id);
    bytes += "\r\n";
  }
  WriteFileBytesAtomic(path, bytes);
}

void ReadSelectionFile(const std::string& path) {
  for (int id : SelectionIdsOf(ReadTextLines(path))) SelectPerson(id);
}

void SubtractSelectionFile(const std::string& path) {
  for (int id : SelectionIdsOf(ReadTextLines(path))) DeselectPerson(id);
}

void ReplaceSelectionFromFile(const std::string& path) {
  const std::vector<int> ids = SelectionIdsOf(ReadTextLines(path));
  ClearSelection();
  for (int id : ids) SelectPerson(id);
}

void LoadDatabaseSelection(const std::string& dbPath) {
  ClearSelection();
  if (dbPath.empty()) return;
  for (int id : ReadSelectionIds(FindFileNoCase(dbPath, kSelectionFile))) SelectPerson(id);
}

void LoadDatabaseSelection() { LoadDatabaseSelection(Config ? Config->DBPath : std::string()); }

void SaveDatabaseSelection(const std::string& dbPath) {
  if (!SelectionChanged() || dbPath.empty()) return;
  WriteSelectionFile(FindFileNoCase(dbPath, kSelectionFile));
  SetSelectionChanged(false);
}
