// A new relative made from a person's view: a new father, mother, child or
// partner, stored at once with its surname, sex and the link to the person
// it was made for, so that its own view can open on it. Until that view
// saves it, it may go again with exactly that link (DiscardUnsavedNewRelative):
// declining leaves nothing behind. The refusals are the editing rules of
// the drops, in their German words.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "db/Person.h"

class TAhnenDB;

enum class TRelativeKind { None, Child, Father, Mother, Partner };

// What making the new relative wrote, kept by its view until it is saved.
struct TNewRelative {
  TRelativeKind kind = TRelativeKind::None;
  int id = 0;                 // the new person
  int relativeOf = 0;         // the person it was made for (0 for a plain new person)
  int otherParent = 0;        // a new child's second parent, a partner of relativeOf
  int marriage = 0;           // a new partner's marriage with relativeOf, or a
                              // new parent's with relativeOf's other parent
  std::vector<int> children;  // children of relativeOf given to a new partner
  // The change date each existing person row had before the link was
  // written into it, by id: letting go of the link puts it back.
  std::map<int, std::string> changedBefore;
};

// Empty when shown may get a new relative of this kind; otherwise the
// German warning. shown carries the sex as its view shows it and its
// parents as stored.
std::string NewRelativeRefusal(const TPerson& shown, TRelativeKind kind);

// The new person before it is stored: its sex and names, taken from shown
// (and from otherParent, a new child's second parent, when not null):
// a father the birth surname of shown, a mother and a new wife that surname
// as their name by marriage (their own birth names are not known), a new
// husband the wife's name by marriage, a child the father's surname, else
// the mother's name by marriage or her birth surname.
TPerson NewRelativeProposal(const TPerson& shown, TRelativeKind kind, const TPerson* otherParent = nullptr);

// The new persons made one from another (by "Neu" or as relatives) while
// any of them is not saved yet, saved ones included: a chain of them.
// Declining one of them lets go of its links to every other; the others
// stay as they are.
using TNewPersonChain = std::vector<TNewRelative>;

// Stores the proposal with its link in one transaction: a father or mother
// becomes shown's parent; a child gets shown (and otherParentId, a partner
// of the other sex, when above 0) as parents; a partner is married to shown
// and becomes the second parent of those of childIds that may have it.
// A row a person of chain changed already keeps, as the change date to go
// back to, the one it had before the first of them.
// Throws EOrvelin with the refusal when the kind is not allowed.
TNewRelative CreateNewRelative(TAhnenDB& db, const TPerson& shown, TRelativeKind kind, int otherParentId = 0,
                               const std::vector<int>& childIds = {}, const TNewPersonChain& chain = {});

// Deletes the unsaved new person together with the links made with it, as
// long as they still stand as made, and its links to the other persons of
// chain, in one transaction: declining each of a chain in any order leaves
// the tables as they were, and a saved one keeps what it saved and its
// links to persons that stay. A row's change date goes back only when no
// other person of chain changed it too (that one puts it back as it goes,
// or keeps it, saved). When anything else refers to the person by now (a
// relation made in its own view with a person outside the chain), nothing
// is changed and the person stays with its links. True when it went.
bool DiscardUnsavedNewRelative(TAhnenDB& db, const TNewRelative& made, const TNewPersonChain& chain = {});
