// The number below which no new person is numbered. Where a repair lost
// persons, their ids stay named in the rows set aside beside the safety copy
// (and may be named elsewhere still): a person made later must not take one.
// The floor is kept in Person.DB's own header (its user version), which
// nothing else uses, so that it needs no table of its own.
#pragma once

#include <string>

class TSqliteConnection;

// The statement that reads the floor of the attached Person table.
std::string PersonIdFloorSql();
// The floor of the Person table attached to c (0 when none was kept).
long long PersonIdFloor(TSqliteConnection& c);
// Raises the floor kept in the Person.DB file at path to at least floor.
void RaisePersonIdFloor(const std::string& path, long long floor);
// The id a new person takes: after the highest one there and the floor.
long long NextPersonId(TSqliteConnection& c, long long highest);
