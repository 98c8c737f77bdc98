// A one-line question ("Kurztitel der neuen Quelle:") in a small dialog of
// its own, run through the dialog hook so that tests type the answer.
#pragma once

#include <QString>
#include <optional>

class QWidget;

// The text typed, blanks at either end taken off; none when cancelled.
// The dialog is named name, its edit "Antwort", its buttons "OkBtn" and
// "AbbrechenBtn"; maxLength limits the edit (0: no limit).
std::optional<QString> AskText(QWidget* parent, const char* name, const QString& title, const QString& label,
                               int maxLength = 0);
