// Which persons the surname exports fold into their table, in the order the
// files count them: the whole database by id, or the start person with its
// ancestors (father's line before mother's) or its descendants (children in
// their order). A person reached on several lines is given once per line;
// a line stops at a person already on it, so inconsistent data (someone
// their own ancestor) cannot make the walk endless.
#pragma once

#include <functional>

class IRunProgress;
class TAhnenDB;
class TPersonDetail;

enum class TSurnameScope { WholeDatabase, Ancestors, Descendants };

// Gives each person to add; asks progress between persons and returns false
// when it was stopped. startId is used for ancestors and descendants.
bool WalkSurnamePersons(TAhnenDB& db, TSurnameScope scope, int startId, IRunProgress& progress,
                        const std::function<void(const TPersonDetail&)>& add);
