// TKinshipGraph: the persons of the database as the relationship search sees
// them, each with its links in the search's fixed order: father, mother,
// children (as getChildren orders them, by birth), partners (as getPartners
// orders them). A link names the other person, what that person is to this
// one and what this one is to it (TRelationCode). Persons are read one by
// one and kept for the life of the graph; ids of any size are taken, and a
// person that does not exist has no links.
// A search measures distances over many persons but follows the order of
// links only along the chain it finally takes: Neighbours gives the linked
// persons in no particular order, and once several thousand persons have
// been met, it reads every person at once (LoadAll: two plain passes
// over the tables), which costs less than reading the rest one by one.
// Links always reads in order, one by one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "core/Sex.h"

class TAhnenDB;
class TPerson;

struct TKinLink {
  int id;        // the other person
  int relation;  // what the other person is to this one
  int inverse;   // what this person is to the other one
};

class TKinshipGraph {
 public:
  // Reading one by one costs about 12 µs a person, reading all of 100,000
  // at once about 35 ms, the search over them little (relation_bench): a
  // search that has met this many will cost less reading the rest at once,
  // while the longest chains of that database (a few thousand persons met)
  // stay with the one-by-one reading that is cheaper for them.
  static constexpr std::size_t kLoadAllAfter = 6000;

  // withPartners false: only blood links (father, mother, children).
  // loadAllAfter: how many persons Neighbours reads one by one before it
  // reads all.
  explicit TKinshipGraph(TAhnenDB& db, bool withPartners = true, std::size_t loadAllAfter = kLoadAllAfter);
  ~TKinshipGraph();

  // The links of id in order. Stays valid while the graph lives.
  std::span<const TKinLink> Links(int id);
  // The persons Links(id) leads to, each as often, in no particular order.
  // Stays valid while the graph lives.
  std::span<const int> Neighbours(int id);
  // Every person whose Links name id, ascending. The links of the persons
  // asked about are read to make sure, so odd data (a woman entered as
  // father) gives exactly the persons Links would lead to id.
  std::vector<int> LinkedFrom(int id);
  // How many persons are known so far (read, or met as a child or partner).
  std::size_t PersonsRead() const;
  // Reads every person and marriage of the database for Neighbours and
  // LinkedFrom.
  void LoadAll();
  bool LoadedWhole() const { return whole_ != nullptr; }

 private:
  struct TNode {
    bool exists = false;
    int sex = sexUnknown;
    int vater = 0;
    int mutter = 0;
    bool linked = false;  // links read
    std::vector<TKinLink> links;
    std::vector<int> ids;  // of links
  };
  // Everything, read at once: the neighbours of the person in slot s are
  // neighbours[start[s]] to neighbours[start[s + 1]], the persons linking
  // to it from[fromStart[s]] on likewise.
  struct TWhole {
    // The slot of an id, -1 for none: by the id itself where the ids are
    // dense (as they are given), else looked up.
    long Find(int id) const;
    std::vector<std::int32_t> dense;
    std::unordered_map<int, std::uint32_t> sparse;
    std::size_t persons = 0;
    std::vector<std::uint32_t> start;
    std::vector<int> neighbours;
    std::vector<std::uint32_t> fromStart;
    std::vector<int> from;
  };
  // The person's own fields, read when it was not met before.
  TNode& Node(int id);
  // The node with its links read.
  TNode& Linked(int id);
  // Keeps the fields of a person read as someone's child or partner, so
  // that it is not read again.
  void Know(const TPerson& person);
  bool LinksTo(int from, int to);
  void LoadAllWhenLarge();
  std::vector<int> LinkedFromOneByOne(int id);

  TAhnenDB& db_;
  bool withPartners_;
  std::size_t loadAllAfter_;
  std::unordered_map<int, TNode> nodes_;
  std::unique_ptr<TWhole> whole_;
};
