// Checks on family relations before they are written: whether one person is
// an ancestor of another (walking Vater and Mutter), which sex a person's
// marriages and children demand, and whether a sex may change. All read the
// tables as they are; the walk is guarded against cycles already in the data.
#pragma once

#include <string>

class TAhnenDB;

// True when ancestorId is reached from personId by following Vater and
// Mutter any number of times (not counting personId itself).
bool IsAncestor(TAhnenDB& db, int ancestorId, int personId);

// The sex that the stored relations of a person demand: as husband or
// father male (0), as wife or mother female (1). 2 when nothing demands a
// sex; -1 when relations of both kinds exist.
int SexDemandedByRelations(TAhnenDB& db, int personId);

// Empty when the person shown with sex shownSex may be given newSex;
// otherwise the German status text that says why not.
std::string SexChangeRefusal(TAhnenDB& db, int personId, int shownSex, int newSex);

// Empty when parentId may become a parent of childId; otherwise the German
// message that says why not (the same person, or the child is already an
// ancestor of the parent).
std::string ParentAssignmentRefusal(TAhnenDB& db, int parentId, int childId);
