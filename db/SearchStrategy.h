// The traversals of the person selection: all persons, the descendants or
// the ancestors of a start person within a number of generations, or one
// step from the persons already listed (partners, children, parents). Each
// hands the persons it reaches to its action (TAction), which it owns.
// A person reachable along several lines is handed over once; it is walked
// on again only when reached with more generations left than before, so
// pedigree collapse costs nothing and a person who is its own ancestor
// cannot make a walk endless. The persons reached are exactly those within
// the generation limit along some line.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "db/Person.h"
#include "db/SelectionActions.h"

class TAhnenDB;

class TSearchStrategy {
 public:
  explicit TSearchStrategy(TAhnenDB& db) : db_(db) {}
  virtual ~TSearchStrategy();
  TSearchStrategy(const TSearchStrategy&) = delete;
  TSearchStrategy& operator=(const TSearchStrategy&) = delete;

  void SetAction(std::unique_ptr<TAction> action) { action_ = std::move(action); }
  TAction* Action() const { return action_.get(); }
  // start: the start person, or nullptr; not every traversal needs one.
  // Does nothing without an action.
  virtual void Search(const TPerson* start) = 0;

 protected:
  TAhnenDB& db_;
  std::unique_ptr<TAction> action_;
};

// Every person of the table in id order; the start person is not used.
class TSearchAll : public TSearchStrategy {
 public:
  using TSearchStrategy::TSearchStrategy;
  void Search(const TPerson* start) override;
};

// Depth first, in preorder, from the start person (generation 0) down to
// generation `generations`; 0 reaches the start person alone.
class TSearchLines : public TSearchStrategy {
 public:
  TSearchLines(TAhnenDB& db, int generations) : TSearchStrategy(db), generations_(generations) {}
  void Search(const TPerson* start) override;

 protected:
  // The next generation of person, in the order they are walked.
  virtual std::vector<std::unique_ptr<TPerson>> Next(const TPerson& person) = 0;

 private:
  void Visit(const TPerson& person, int remaining);

  int generations_;
  // The most generations left with which a person was reached.
  std::unordered_map<int, int> reached_;
};

// The children of each person, ordered by birth or baptism date.
class TSearchNachkommen : public TSearchLines {
 public:
  using TSearchLines::TSearchLines;

 protected:
  std::vector<std::unique_ptr<TPerson>> Next(const TPerson& person) override;
};

// The father with his whole line first, then the mother.
class TSearchVorfahren : public TSearchLines {
 public:
  using TSearchLines::TSearchLines;

 protected:
  std::vector<std::unique_ptr<TPerson>> Next(const TPerson& person) override;
};

enum class TListRelation { Partners, Children, Parents };

// One step from the listed persons (the selection window's entries, walked
// from the last to the first) that are still selected: their partners,
// children or parents that are not selected yet. Persons added on the way
// are not walked from.
class TSearchSelectedList : public TSearchStrategy {
 public:
  TSearchSelectedList(TAhnenDB& db, TListRelation relation, std::vector<int> listed)
      : TSearchStrategy(db), relation_(relation), listed_(std::move(listed)) {}
  void Search(const TPerson* start) override;

 private:
  void Offer(int id);

  TListRelation relation_;
  std::vector<int> listed_;
};
