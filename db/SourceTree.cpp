/*
 * Builds the nested tree of the sources window in two passes. The first pass reads the persons, or
 * only the selected ones, and splits their source texts into single sources. It files each person
 * in a directory under every source it cites. The second pass walks the directory's keys, reusing
 * the level nodes shared with the previous key, and appends new level nodes and then the citing
 * persons to a flat list with parent indices. Nest then turns that flat list into sorted nested
 * nodes.
 */
#include "db/SourceTree.h"

#include <algorithm>
#include <memory>

#include "core/SourceParts.h"
#include "core/TextCase.h"
#include "core/Verzeichnis.h"
#include "db/Iterators.h"
#include "db/PersonSelection.h"

namespace {

// A node while the tree grows: its parent by index, -1 for a root.
struct TFlatNode {
  std::string text;
  int personId;
  int parent;
};

using TChildIndex = std::vector<std::vector<std::size_t>>;  // per node, root list last

// Builds the children of node of recursively; the stable sort keeps equal texts in the order they
// were appended, so persons with the same caption stay in directory order.
std::vector<TSourceNode> Nest(const std::vector<TFlatNode>& flat, const TChildIndex& children, std::size_t of) {
  std::vector<TSourceNode> nodes;
  nodes.reserve(children[of].size());
  for (std::size_t i : children[of]) nodes.push_back({flat[i].text, flat[i].personId, Nest(flat, children, i)});
  std::stable_sort(nodes.begin(), nodes.end(),
                   [](const TSourceNode& a, const TSourceNode& b) { return AnsiCompareText(a.text, b.text) < 0; });
  return nodes;
}

std::vector<TSourceNode> Nest(const std::vector<TFlatNode>& flat) {
  // One extra slot at index flat.size() collects the roots, the nodes with parent -1.
  TChildIndex children(flat.size() + 1);
  for (std::size_t i = 0; i < flat.size(); ++i)
    children[flat[i].parent < 0 ? flat.size() : static_cast<std::size_t>(flat[i].parent)].push_back(i);
  return Nest(flat, children, flat.size());
}

}  // namespace

std::vector<std::string> PersonSourceTexts(const TPersonDetail& p) {
  // Quelle is always taken, even when empty; the other fields are compared exactly, with case
  // counting.
  std::vector<std::string> texts{p.Quelle};
  for (const std::string* field : {&p.GeburtQuelle, &p.TodQuelle, &p.TaufeQuelle, &p.BestattungQuelle})
    if (std::find(texts.begin(), texts.end(), *field) == texts.end()) texts.push_back(*field);
  return texts;
}

std::vector<TSourceNode> BuildSourceTree(TAhnenDB& db, const TSourceQuery& query) {
  std::string sourceSeparator, levelSeparator;
  // The directory points into the persons read; only those citing a source stay.
  std::vector<std::unique_ptr<TPersonDetail>> persons;
  TVerzeichnis<TPersonDetail> directory;
  TPersonIterator it(db, "id");
  for (auto p = it.first(); p; p = it.next()) {
    if (query.onlySelected && !IsSelected(p->Id)) continue;
    bool cites = false;
    for (const std::string& text : PersonSourceTexts(*p)) {
      const int count = SourceCount(text, sourceSeparator);
      for (int n = 1; n <= count; ++n) {
        const std::string source = SourceAt(text, n, sourceSeparator);
        if (source.empty()) continue;
        if (!query.filter.empty() && source.find(query.filter) == std::string::npos) continue;
        directory.AddEntry(source, *p);
        cites = true;
      }
    }
    // Persons citing nothing are freed here; the ones kept must live as long as the directory,
    // which refers to them.
    if (cites) persons.push_back(std::move(p));
  }

  std::vector<TFlatNode> flat;
  std::vector<int> levelNodes;  // the node of each level of the source before
  std::string previous;
  for (int i = 0; i < directory.Count(); ++i) {
    const std::string& source = directory.Key(i);
    const int levels = LevelCount(source, levelSeparator);
    // Only the previous key is compared, so nodes are shared between adjacent keys: with ":"
    // between levels, after "A:B:C" the key "A:B:D" has two common levels, keeps the nodes of A
    // and B, and adds only D under B.
    const int common = i == 0 ? 0 : CommonLevels(previous, source, levelSeparator);
    levelNodes.resize(static_cast<std::size_t>(std::min<int>(common, static_cast<int>(levelNodes.size()))));
    for (int level = static_cast<int>(levelNodes.size()) + 1; level <= levels; ++level) {
      const int parent = levelNodes.empty() ? -1 : levelNodes.back();
      flat.push_back({LevelAt(source, level, levelSeparator), 0, parent});
      levelNodes.push_back(static_cast<int>(flat.size()) - 1);
    }
    // Persons hang under the deepest level node of their source; a source with no levels puts them
    // at the root.
    const int owner = levelNodes.empty() ? -1 : levelNodes.back();
    const auto& cited = directory.Persons(i);
    for (int j = 0; j < cited.Count(); ++j) flat.push_back({cited.Person(j)->listText(), cited.Person(j)->Id, owner});
    previous = source;
  }
  return Nest(flat);
}
