// Making and undoing parent and child relations: whether a person may
// become the father, mother or child of another (the refusal with its
// German message, empty when allowed), which partners may be offered as a
// new child's other parent, and the writes that follow a confirmation.
// Nothing here asks; the window asks and then calls the writing functions.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "db/Person.h"

class TAhnenDB;

// The parent field of a child that a person of this sex fills (Mutter for
// a woman, Vater otherwise).
int& ParentField(TPerson& child, int parentSex);

// Dropping parent onto the father (father true) or mother list of child.
std::string ParentRefusal(TAhnenDB& db, const TPerson& parent, const TPerson& child, bool father);
// Sets the father or mother of child and writes child at once.
void AssignParent(TAhnenDB& db, TPerson& child, int parentId, bool father);
// Clears the father or mother of child, as the table holds the other one,
// and writes child at once. False when there was none.
bool ReleaseParent(TAhnenDB& db, TPersonDetail& child, bool father);
// Takes Vater and Mutter from the table, clearing an id whose person is
// gone, so that writing child never brings back a parent set or cleared
// elsewhere meanwhile.
void SyncParentsFromTable(TPersonDetail& child);

// Dropping child onto the children list of parent.
std::string ChildRefusal(TAhnenDB& db, const TPerson& parent, const TPerson& child);
// The partners of parent that may become child's other parent: none when
// child has that parent already; of the other sex and not refused.
std::unique_ptr<TPersons> OtherParentsToOffer(TAhnenDB& db, TPersonDetail& parent, const TPerson& child);
// Makes parent (and otherParentId, when above 0) parents of child and
// writes child.
void AssignChild(TAhnenDB& db, const TPerson& parent, TPerson& child, int otherParentId);
// Makes parent a parent of each child, in one transaction; the ids of the
// children written (missing persons are passed over).
std::vector<int> AssignChildren(TAhnenDB& db, const TPerson& parent, const std::vector<int>& childIds);
// Removes parent from the stored child; of unknown sex parent may stand on
// either side. False when the child does not exist.
bool ReleaseChild(TAhnenDB& db, const TPerson& parent, int childId);
