// The person selection: one program-wide set of person ids, kept per database
// in "selpers.lst", that every "Nur ausgewählte Personen" output asks. A bit
// array over the ids 0 to 500000 from the start; selecting a larger id grows
// it, so no person is ever left out. IsSelected takes constant time for any id.
// Selection files hold one decimal id per line, CR LF, in ascending order;
// reading takes every positive integer an id can hold (other lines are skipped).
#pragma once

#include <string>
#include <vector>

inline constexpr int MaxSelectablePersonId = 500000;

// Negative ids are never selected, and selecting one does nothing.
bool IsSelected(int id);
// Set or clear one id; both raise the changed flag.
void SelectPerson(int id);
void DeselectPerson(int id);
// Clears every id and raises the changed flag.
void ClearSelection();
int SelectionCount();
// Every selected id, ascending.
std::vector<int> SelectedIds();

// Raised by every change; lowered by SaveDatabaseSelection.
bool SelectionChanged();
void SetSelectionChanged(bool changed);

// Writes the file (atomically: a failure leaves the old one). Throws
// EInOutError.
void WriteSelectionFile(const std::string& path);
// Selects (Read) or clears (Subtract) every valid id of the file. Throws
// EInOutError when the file cannot be read.
void ReadSelectionFile(const std::string& path);
void SubtractSelectionFile(const std::string& path);
// The file's ids in place of the selection; a file that cannot be read
// leaves the selection as it was.
void ReplaceSelectionFromFile(const std::string& path);

// Clears the set, then selects every valid id of "selpers.lst" in the open
// database's directory (Config->DBPath); a missing file leaves it empty.
void LoadDatabaseSelection();
// The same for the selection file of a database directory (ending in '/').
void LoadDatabaseSelection(const std::string& dbPath);
// When the set changed: writes "selpers.lst" of the directory and lowers
// the flag. Throws EInOutError (the flag stays raised, the old file stays).
void SaveDatabaseSelection(const std::string& dbPath);
