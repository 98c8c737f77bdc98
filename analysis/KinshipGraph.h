// TKinshipGraph: the persons of the database as the relationship search sees
// them, each with its links in the search's fixed order: father, mother,
// children (as getChildren orders them, by birth), partners (as getPartners
// orders them). A link names the other person, what that person is to this
// one and what this one is to it (TRelationCode). Each person is read once
// and kept for the life of the graph; ids of any size are taken, and a
// person that does not exist has no links.
#pragma once

#include <unordered_map>
#include <vector>

class TAhnenDB;
class TPerson;

struct TKinLink {
  int id;        // the other person
  int relation;  // what the other person is to this one
  int inverse;   // what this person is to the other one
};

class TKinshipGraph {
 public:
  // withPartners false: only blood links (father, mother, children).
  explicit TKinshipGraph(TAhnenDB& db, bool withPartners = true);

  const std::vector<TKinLink>& Links(int id);
  // Every person whose Links name id, in no particular order. The links of
  // the persons asked about are read to make sure, so odd data (a woman
  // entered as father) gives exactly the persons Links would lead to id.
  std::vector<int> LinkedFrom(int id);
  // How many persons are known so far (read, or met as a child or partner).
  std::size_t PersonsRead() const { return nodes_.size(); }

 private:
  struct TNode {
    bool exists = false;
    int sex = 2;
    int vater = 0;
    int mutter = 0;
    bool linked = false;  // links read
    std::vector<TKinLink> links;
  };
  // The person's own fields, read when it was not met before.
  TNode& Node(int id);
  // Keeps the fields of a person read as someone's child or partner, so
  // that it is not read again.
  void Know(const TPerson& person);
  bool LinksTo(int from, int to);

  TAhnenDB& db_;
  bool withPartners_;
  std::unordered_map<int, TNode> nodes_;
};
