// The person data view's input fields take no more than their columns hold:
// the user sees where a text ends while typing, instead of a save that cuts
// it without a word. The widths come from the tables' own definitions.
#pragma once

class QString;
class QWidget;

// Limits every field of the view found by its object name: line edits and
// the edit line of combo boxes to their column's width, the "Quellen" box
// by cutting what is typed or pasted beyond it.
void LimitToFieldWidths(QWidget* view);
// The width of the column behind the field of that object name; 0 when it
// stands for none (no limit).
int FieldWidth(const QString& controlName);
