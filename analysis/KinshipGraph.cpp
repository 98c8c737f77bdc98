#include "analysis/KinshipGraph.h"

#include <algorithm>

#include "analysis/RelationCodes.h"
#include "core/Sex.h"
#include "db/AhnenDB.h"

TKinshipGraph::TKinshipGraph(TAhnenDB& db, bool withPartners, std::size_t loadAllAfter)
    : db_(db), withPartners_(withPartners), loadAllAfter_(loadAllAfter) {}

TKinshipGraph::~TKinshipGraph() = default;

std::size_t TKinshipGraph::PersonsRead() const { return whole_ ? whole_->persons : nodes_.size(); }

void TKinshipGraph::LoadAllWhenLarge() {
  if (!whole_ && nodes_.size() >= loadAllAfter_) LoadAll();
}

void TKinshipGraph::Know(const TPerson& person) {
  if (person.Id <= 0) return;
  TNode& node = nodes_[person.Id];
  if (node.exists) return;
  node.exists = true;
  node.sex = person.Geschlecht;
  node.vater = person.Vater;
  node.mutter = person.Mutter;
}

TKinshipGraph::TNode& TKinshipGraph::Node(int id) {
  if (const auto it = nodes_.find(id); it != nodes_.end()) return it->second;
  const auto person = db_.getPerson(id);
  if (person->Id > 0) Know(*person);
  // A person that does not exist stays known as such: it has no links.
  return nodes_[id];
}

std::span<const TKinLink> TKinshipGraph::Links(int id) { return Linked(id).links; }

std::span<const int> TKinshipGraph::Neighbours(int id) {
  LoadAllWhenLarge();
  if (!whole_) return Linked(id).ids;
  const long s = whole_->Find(id);
  if (s < 0) return {};
  const auto at = static_cast<std::size_t>(s);
  return std::span<const int>(whole_->neighbours).subspan(whole_->start[at], whole_->start[at + 1] - whole_->start[at]);
}

TKinshipGraph::TNode& TKinshipGraph::Linked(int id) {
  // Node references stay valid while others are added (unordered_map).
  TNode& node = Node(id);
  if (node.linked || !node.exists) return node;
  node.linked = true;
  TPerson person;
  person.Id = id;
  person.Geschlecht = node.sex;
  const int asChild = ChildCode(node.sex);
  if (node.vater > 0) node.links.push_back({node.vater, rcVater, asChild});
  if (node.mutter > 0) node.links.push_back({node.mutter, rcMutter, asChild});
  const int asParent = node.sex == sexMale ? rcVater : rcMutter;
  // Held here: a range-for does not keep the temporary owner alive.
  const auto children = db_.getChildren(person);
  for (const auto& child : *children) {
    if (child->Id <= 0) continue;
    Know(*child);
    node.links.push_back({child->Id, ChildCode(child->Geschlecht), asParent});
  }
  if (withPartners_) {
    const int asPartner = PartnerCode(node.sex);
    const auto partners = db_.getPartners(person);
    for (const auto& partner : *partners) {
      if (!partner->Partner || partner->Partner->Id <= 0) continue;
      Know(*partner->Partner);
      node.links.push_back({partner->Partner->Id, PartnerCode(partner->Partner->Geschlecht), asPartner});
    }
  }
  for (const TKinLink& l : node.links) node.ids.push_back(l.id);
  return node;
}

bool TKinshipGraph::LinksTo(int from, int to) {
  const auto links = Links(from);
  return std::any_of(links.begin(), links.end(), [to](const TKinLink& l) { return l.id == to; });
}

std::vector<int> TKinshipGraph::LinkedFrom(int id) {
  LoadAllWhenLarge();
  if (whole_) {
    // A person that does not exist may still be named as a parent.
    const long s = whole_->Find(id);
    if (s < 0) return LinkedFromOneByOne(id);
    const auto at = static_cast<std::size_t>(s);
    const auto begin = whole_->from.begin();
    std::vector<int> from(begin + whole_->fromStart[at], begin + whole_->fromStart[at + 1]);
    std::sort(from.begin(), from.end());
    from.erase(std::unique(from.begin(), from.end()), from.end());
    return from;
  }
  return LinkedFromOneByOne(id);
}

std::vector<int> TKinshipGraph::LinkedFromOneByOne(int id) {
  std::vector<int> from;
  const TNode& node = Node(id);
  const int vater = node.vater, mutter = node.mutter;
  // Read as a person of unknown sex, the person's children and partners are
  // those on either side, whatever sex the record gives. Each child names
  // the person as its father or mother, so it links to the person.
  TPerson either;
  either.Id = id;
  either.Geschlecht = sexUnknown;
  const auto children = db_.getChildren(either);
  for (const auto& child : *children) {
    Know(*child);
    from.push_back(child->Id);
  }
  // Parents and partners link back only as their own sex has it.
  std::vector<int> candidates;
  if (vater > 0) candidates.push_back(vater);
  if (mutter > 0) candidates.push_back(mutter);
  if (withPartners_) {
    const auto partners = db_.getPartners(either);
    for (const auto& partner : *partners)
      if (partner->Partner && partner->Partner->Id > 0) {
        Know(*partner->Partner);
        candidates.push_back(partner->Partner->Id);
      }
  }
  for (int c : candidates)
    if (LinksTo(c, id)) from.push_back(c);
  std::sort(from.begin(), from.end());
  from.erase(std::unique(from.begin(), from.end()), from.end());
  return from;
}
