// What a drop of persons carries for a window that takes persons: the
// dragged ids, or else the person of the view or the marked persons of the
// list the drag comes from (the two window bases of AhnenView.h).
#pragma once

#include <vector>

class QMimeData;
class QWidget;

// The view or person list a dragged control belongs to, or else its window.
QWidget* DragOwnerOf(QWidget* control);
// Whether a drop carries a person for a field that takes one: it comes
// from a person list or a person view, or carries persons of this process.
bool CarriesPerson(const QMimeData* data, QWidget* source);
// The persons it carries: the dragged ids, else the marked persons of the
// list (onlyOne: its focused one) or the person of the view it comes from.
std::vector<int> DroppedPersons(const QMimeData* data, QWidget* source, bool onlyOne);
// The first of them for a field that takes one person; 0 when there is none.
int DroppedPerson(const QMimeData* data, QWidget* source);
