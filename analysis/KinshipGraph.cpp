#include "analysis/KinshipGraph.h"

#include <algorithm>

#include "analysis/RelationCodes.h"
#include "core/Sex.h"
#include "db/AhnenDB.h"

TKinshipGraph::TKinshipGraph(TAhnenDB& db, bool withPartners) : db_(db), withPartners_(withPartners) {}

TKinshipGraph::TNode& TKinshipGraph::Node(int id) {
  if (const auto it = nodes_.find(id); it != nodes_.end()) return it->second;
  TNode& node = nodes_[id];
  const auto person = db_.getPerson(id);
  if (person->Id <= 0) return node;
  node.sex = person->Geschlecht;
  node.vater = person->Vater;
  node.mutter = person->Mutter;
  const int asChild = ChildCode(person->Geschlecht);
  if (person->Vater > 0) node.links.push_back({person->Vater, rcVater, asChild});
  if (person->Mutter > 0) node.links.push_back({person->Mutter, rcMutter, asChild});
  const int asParent = person->Geschlecht == sexMale ? rcVater : rcMutter;
  // Held here: a range-for does not keep the temporary owner alive.
  const auto children = db_.getChildren(*person);
  for (const auto& child : *children)
    if (child->Id > 0) node.links.push_back({child->Id, ChildCode(child->Geschlecht), asParent});
  if (withPartners_) {
    const int asPartner = PartnerCode(person->Geschlecht);
    const auto partners = db_.getPartners(*person);
    for (const auto& partner : *partners)
      if (partner->Partner && partner->Partner->Id > 0)
        node.links.push_back({partner->Partner->Id, PartnerCode(partner->Partner->Geschlecht), asPartner});
  }
  return node;
}

const std::vector<TKinLink>& TKinshipGraph::Links(int id) { return Node(id).links; }

bool TKinshipGraph::LinksTo(int from, int to) {
  const auto& links = Links(from);
  return std::any_of(links.begin(), links.end(), [to](const TKinLink& l) { return l.id == to; });
}

std::vector<int> TKinshipGraph::LinkedFrom(int id) {
  std::vector<int> candidates;
  const TNode& node = Node(id);
  if (node.vater > 0) candidates.push_back(node.vater);
  if (node.mutter > 0) candidates.push_back(node.mutter);
  // Read as a person of unknown sex, the person's children and partners are
  // those on either side, whatever sex the record gives.
  TPerson either;
  either.Id = id;
  either.Geschlecht = sexUnknown;
  const auto children = db_.getChildren(either);
  for (const auto& child : *children) candidates.push_back(child->Id);
  if (withPartners_) {
    const auto partners = db_.getPartners(either);
    for (const auto& partner : *partners)
      if (partner->Partner) candidates.push_back(partner->Partner->Id);
  }
  std::sort(candidates.begin(), candidates.end());
  candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
  std::vector<int> from;
  for (int c : candidates)
    if (c > 0 && LinksTo(c, id)) from.push_back(c);
  return from;
}
