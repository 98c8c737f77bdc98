// The values a helper list can be filled with from the database: each list
// file names the person fields it collects (the religion list none). Every
// person is read in id order; values come trimmed, empty ones are skipped,
// and a text occurs once (letter case counts), sorted without regard to case.
#pragma once

#include <string>
#include <vector>

class IRunProgress;
class TAhnenDB;
class TPersonDetail;

// Whether the list of this file (letter case ignored, e.g. "Ort.lst") can
// be filled from the database.
bool HelperListFillable(const std::string& fileName);
// The values of the list's fields over all persons; none for a file that is
// not fillable.
std::vector<std::string> HelperListValues(TAhnenDB& db, const std::string& fileName);

// The lists follow the database by themselves, so that the drop-down fields
// offer what was typed or imported: every list of the person fields and the
// religions. Each helper list file of dbPath gets the values the persons hold
// that it lacks (AddToListFile); onlyEmpty leaves files with entries alone.
// A file that cannot be written is passed over. The walk over the persons
// reports its progress.
void FillHelperListsFromDatabase(TAhnenDB& db, const std::string& dbPath, bool onlyEmpty);
void FillHelperListsFromDatabase(TAhnenDB& db, const std::string& dbPath, bool onlyEmpty, IRunProgress& progress);
// The same for the values of one person, after it was saved, with the places
// and sources of its marriages where they are loaded.
void AddPersonToHelperLists(const std::string& dbPath, TPersonDetail& person);
