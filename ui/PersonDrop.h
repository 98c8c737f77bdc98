// Persons dropped onto a window that collects them (the selection window's
// list, the print windows' lists): taken from any person list (TSuchenDlg)
// or view (TAhnenView), or as the ids a drag of this program carries.
#pragma once

#include <vector>

class QMimeData;
class QWidget;

// Whether the drop brings persons: a database is open and the drag comes
// from a person list or view, or carries ids of this program.
bool AcceptsPersonDrop(const QMimeData* data, QWidget* source);
// The ids the drag carries (a parent dragged out of a person view, say);
// without them, the marked persons of the list or the person of the view
// the drag comes from. onlyOne: the first (or the focused marked) one.
std::vector<int> DroppedPersonIds(const QMimeData* data, QWidget* source, bool onlyOne);
