// The values a helper list can be filled with from the database: each list
// file names the person fields it collects (the religion list none). Every
// person is read in id order; values come trimmed, empty ones are skipped,
// and a text occurs once (letter case counts), sorted without regard to case.
#pragma once

#include <string>
#include <vector>

class TAhnenDB;

// Whether the list of this file (letter case ignored, e.g. "Ort.lst") can
// be filled from the database.
bool HelperListFillable(const std::string& fileName);
// The values of the list's fields over all persons; none for a file that is
// not fillable.
std::vector<std::string> HelperListValues(TAhnenDB& db, const std::string& fileName);
